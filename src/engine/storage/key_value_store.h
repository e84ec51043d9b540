#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace kordo {

class UserFiles;

/// The player's progress and settings. A key that is missing, or holds another type, reads as the fallback.
class KeyValueStore {
public:
  explicit KeyValueStore(UserFiles& files) : files_(files) {}

  bool has(std::string_view key) const { return values_.contains(key); }
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = "") const;

  void setInt(std::string_view key, int value) { set(key, value); }
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
  void erase(std::string_view key);
  void clear();

  /// Replaces the values with those of the file. An unreadable file is set aside.
  void load();
  /// Writes the changes now. They are also written by themselves within a second, and at exit.
  void save();
  bool hasUnsavedChanges() const { return unsaved_; }

  using Value = std::variant<int, float, std::string>;

private:
  template <typename T>
  T get(std::string_view key, T fallback) const;
  void set(std::string_view key, Value value);

  UserFiles& files_;
  std::map<std::string, Value, std::less<>> values_;
  bool unsaved_ = false;
};

}  // namespace kordo
