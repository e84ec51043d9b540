#pragma once

#include <map>
#include <string>
#include <vector>

namespace kordo {

struct DataReport {
  /// Each as "file:line: what".
  std::vector<std::string> problems;
  std::vector<std::string> scenes;
  /// Every registered component, with the scenes that hold it or link a template that does.
  std::map<std::string, std::vector<std::string>> components;
};

/// How many faults in the data have been met so far in this world, the same one again included.
int dataFaultsMet();

/// Reads every scene, template and other data file in the running world, without running any of it.
DataReport checkData();

}  // namespace kordo
