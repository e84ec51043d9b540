#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/name.h"
#include "engine/core/seconds.h"

namespace kordo {

/// A fault in a data file. Its text starts with "file:line: ".
class DataError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// A node of a parsed YAML file that knows its file and line. Immutable and cheap to copy. Reading it as what it is
/// not throws a DataError that says what was expected.
class Data {
public:
  using Entry = std::pair<Name, Data>;

  /// An absent node: it reads as false, and as an empty list or map.
  Data() = default;
  static Data parse(const std::string& yaml, Name file);
  /// `shownAs` is the file's name in errors.
  static Data read(const std::filesystem::path& file, Name shownAs);

  explicit operator bool() const { return node_ != nullptr; }
  bool isScalar() const;
  bool isList() const;
  bool isMap() const;
  /// Absent, or written as nothing (`key:` or `~`).
  bool isNothing() const { return !isScalar() && !isList() && !isMap(); }

  const std::string& text() const;
  Name name() const;
  bool boolean() const;
  int integer() const;
  float number() const;
  bool isInteger() const;
  bool isNumber() const;
  Seconds seconds() const { return Seconds(number()); }
  /// `[x, y]`
  Vec2 vector() const;
  /// `"#rrggbb"`, `"#rrggbbaa"` or `[r, g, b, a]`
  Color color() const;

  const std::vector<Data>& items() const;
  /// The items of a list, or a lone value as a list of one, with `run_{0..7}` and `play_{es,en}` spelt out.
  std::vector<Data> expandedItems() const;

  /// A map's entries in the file's order.
  const std::vector<Entry>& entries() const;
  /// A map's value, absent if it has no such key.
  const Data& operator[](Name key) const;
  const Data& required(Name key) const;
  /// Fails on any other key, so that a misspelling is never ignored.
  void allowKeys(std::initializer_list<Name> keys) const;

  /// A scalar that blames this node's file and line.
  Data withText(std::string text) const;
  /// A map of one entry, this node, for spelling out a shorthand.
  Data underKey(Name key) const;
  /// This tree with `$name` replaced by that value, and `${name}` within a text by its text. Later entries win.
  Data substituted(const std::vector<Entry>& values) const;

  Name file() const;
  /// "file:line"
  std::string where() const;
  [[noreturn]] void fail(std::string_view what) const;
  /// The same for two copies of one node: a key under which to cache what was built from it.
  const void* identity() const { return node_.get(); }

private:
  struct Node;
  friend class DataBuilder;

  explicit Data(Node node);
  Data substitutedScalar(const std::vector<Entry>& values) const;
  [[noreturn]] void failExpecting(std::string_view expected) const;

  std::shared_ptr<const Node> node_;
};

}  // namespace kordo
