#include "engine/storage/key_value_store.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/user_files.h"

namespace kordo {
namespace {

using Json = nlohmann::json;

constexpr const char* kFileName = "progress.json";
constexpr int kIndent = 2;

}  // namespace

template <typename T>
T KeyValueStore::get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const { return get(key, fallback); }

float KeyValueStore::getFloat(std::string_view key, float fallback) const { return get(key, fallback); }

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
  return get(key, std::string(fallback));
}

void KeyValueStore::setFloat(std::string_view key, float value) {
  // JSON has no way to write these, and one of them would make the whole file unreadable.
  if (!std::isfinite(value)) return logError("Cannot store {} as \"{}\"", value, key);
  set(key, value);
}

void KeyValueStore::set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  unsaved_ = true;
}

void KeyValueStore::erase(std::string_view key) { unsaved_ |= values_.erase(std::string(key)) > 0; }

void KeyValueStore::clear() {
  unsaved_ |= !values_.empty();
  values_.clear();
}

void KeyValueStore::load() {
  values_.clear();
  unsaved_ = false;
  const std::optional<std::string> text = files_.read(kFileName);
  if (!text) return;

  try {
    for (const auto& [key, value] : Json::parse(*text).get<Json::object_t>()) {
      if (value.is_number_integer()) {
        values_[key] = value.get<int>();
      } else if (value.is_number_float()) {
        values_[key] = value.get<float>();
      } else {
        values_[key] = value.get<std::string>();
      }
    }
  } catch (const Json::exception& error) {
    logError("{}: {}", files_.pathOf(kFileName), error.what());
    files_.setAside(kFileName);
    values_.clear();
  }
}

void KeyValueStore::save() {
  if (!unsaved_) return;
  Json json = Json::object();
  for (const auto& entry : values_) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  unsaved_ = !files_.write(kFileName, json.dump(kIndent, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace kordo
