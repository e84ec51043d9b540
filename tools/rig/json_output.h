/*
 * Prints a report on one line, with keys in insertion order and invalid UTF-8 replaced.
 */
#pragma once

#include <iostream>
#include <nlohmann/json.hpp>

namespace kordo::rig {

using Json = nlohmann::ordered_json;

inline void print(const Json& report) {
  std::cout << report.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace kordo::rig
