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
  bool hasString(std::string_view key) const;
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = "") const;

  void setInt(std::string_view key, int value) { set(key, value); }
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
  void erase(std::string_view key);
  void clear();

  /// Replaces the values with those of the file. An unreadable file is set aside, and the copy kept from the last
  /// load that went well takes its place.
  void load();
  /// Writes the changes now. They are also written by themselves within a second, and at exit.
  void save();
  bool hasUnsavedChanges() const { return unsaved_; }

  /// The changes from here to `endBatch` reach the disk together, or not at all: a mission's end stores its outcome
  /// over some seconds, and a save in between would keep half of it. What was changed before is saved first.
  void beginBatch();
  /// Saves the batch at once.
  void endBatch();
  bool inBatch() const { return batch_; }

  using Value = std::variant<int, float, std::string>;

private:
  template <typename T>
  T get(std::string_view key, T fallback) const;
  void set(std::string_view key, Value value);
  bool take(const std::string& text);

  UserFiles& files_;
  std::map<std::string, Value, std::less<>> values_;
  bool unsaved_ = false;
  bool batch_ = false;
};

}  // namespace kordo
