/*
 * Holds typed values in memory and mirrors them in one JSON file. Loading hands `take` to
 * `UserFiles::readKept` as the judge of a text, so it may run twice, first on the file and then on
 * its backup. Changes only raise `unsaved_`; `save` then writes the whole map, unless a batch is
 * open, and the flag stays up when the write fails, so that a later save tries again.
 */
#include "engine/storage/key_value_store.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/stored_json.h"
#include "engine/storage/user_files.h"

namespace kordo {
namespace {

using Json = nlohmann::json;

constexpr const char* kFileName = "progress.json";
constexpr int kIndent = 2;

/// Numbers out of range are brought to the nearest that fits; what has no place in the store reads as nothing.
std::optional<KeyValueStore::Value> readValue(const Json& value) {
  // This must come before the test for integers, which the library also answers with yes for
  // unsigned numbers. A stored 3000000000 becomes 2147483647.
  if (value.is_number_unsigned()) {
    return static_cast<int>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT_MAX));
  }
  if (value.is_number_integer()) {
    return static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), INT_MIN, INT_MAX));
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    return static_cast<float>(std::clamp<double>(number, -FLT_MAX, FLT_MAX));
  }
  if (value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

}  // namespace

// Types are not converted: a key that holds the int 3 gives `getFloat` its fallback.
template <typename T>
T KeyValueStore::get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

bool KeyValueStore::hasString(std::string_view key) const {
  const auto found = values_.find(key);
  return found != values_.end() && std::holds_alternative<std::string>(found->second);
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
  // Variants compare by type as well as value, so the int 1 replaces the float 1.0, while an equal
  // value causes no write.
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
  // Emptied up front, so that when neither the file nor its copy is of use the store is empty with
  // nothing to save.
  values_.clear();
  unsaved_ = batch_ = false;
  files_.readKept(kFileName, [this](const std::string& text) { return take(text); });
}

bool KeyValueStore::take(const std::string& text) {
  std::string problem;
  const std::optional<Json> json = parseStoredJson(text, problem);
  if (!json || !json->is_object()) {
    logError("{}: {}", files_.pathOf(kFileName), json ? "this is no list of settings" : problem);
    return false;
  }
  values_.clear();
  unsaved_ = false;
  for (const auto& [key, value] : json->items()) {
    if (std::optional<Value> read = readValue(value)) {
      values_[key] = std::move(*read);
    } else {
      // One odd entry, edited by hand or from some other build, must not cost the player the rest.
      logWarning("{}: \"{}\" holds {}, and is left out", files_.pathOf(kFileName), key, value.dump());
      unsaved_ = true;
    }
  }
  return true;
}

void KeyValueStore::beginBatch() {
  // Must precede the flag, as `save` does nothing during a batch. Batches do not nest: a second
  // begin changes nothing, and the first `endBatch` closes the batch.
  save();
  batch_ = true;
}

void KeyValueStore::endBatch() {
  if (!std::exchange(batch_, false)) return;
  save();
}

void KeyValueStore::save() {
  if (!unsaved_ || batch_) return;
  Json json = Json::object();
  for (const auto& entry : values_) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  // With `replace`, bytes that are not valid UTF-8 become replacement characters; the default
  // handler would throw and nothing would be saved.
  unsaved_ = !files_.write(kFileName, json.dump(kIndent, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace kordo
