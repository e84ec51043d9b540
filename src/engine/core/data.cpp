/*
 * Parses YAML into an immutable tree that remembers the file and line of its values, and reads
 * typed values out of it. parse() and read() go through DataBuilder; readers such as number() and
 * items() check the kind first and throw a DataError that names the place. Since nodes are shared
 * and const, withText(), underKey() and substituted() make new nodes instead of changing old ones.
 */
#include "engine/core/data.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

namespace kordo {

struct Data::Node {
  enum class Kind { Nothing, Scalar, List, Map };

  Kind kind = Kind::Nothing;
  Name file;
  int line = 0;
  // Whether a `$` stands in this value or below it, so that substituted() can hand back a tree
  // without any as it is.
  bool hasParameters = false;
  std::string text;
  std::vector<Data> items;
  std::vector<Entry> entries;
};

/// Copies yaml-cpp's tree, which is slow to read, into ours.
class DataBuilder {
public:
  // yaml-cpp counts lines from 0, hence the + 1. The depth limit stops an alias that contains
  // itself, which would recurse without end.
  static Data build(const YAML::Node& yaml, Name file, int depth = 0) {
    using Kind = Data::Node::Kind;
    Data::Node node{.file = file, .line = yaml.Mark().line + 1};
    if (depth > kDeepest) Data(node).fail("nested too deeply; does an alias contain itself?");
    if (yaml.IsScalar()) {
      node.kind = Kind::Scalar;
      node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
      node.kind = Kind::List;
      for (const auto& item : yaml) node.items.push_back(build(item, file, depth + 1));
    } else if (yaml.IsMap()) {
      node.kind = Kind::Map;
      for (const auto& entry : yaml) addEntry(node, build(entry.first, file, depth + 1), entry.second, depth);
    }
    return Data(std::move(node));
  }

private:
  static constexpr int kDeepest = 100;

  static void addEntry(Data::Node& map, const Data& key, const YAML::Node& value, int depth) {
    const Name name = key.name();
    for (const auto& entry : map.entries) {
      if (entry.first == name) key.fail(fmt::format("\"{}\" is given twice", name));
    }
    // An empty value has no place of its own in the file, so it takes its key's.
    map.entries.emplace_back(name, value.IsNull() ? Data(Data::Node{.file = map.file, .line = key.node_->line})
                                                  : build(value, map.file, depth + 1));
  }
};

namespace {

// Gives nothing when text is left over or the number does not fit: from_chars reads all of `12`
// but stops early in `12px`, and it refuses a leading space or plus.
template <class T, class... Base>
std::optional<T> parseWhole(std::string_view text, Base... base) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// What stands between braces: `0..7`, which may count down, or `a,b,c`.
std::vector<std::string> alternatives(const std::string& inner, const Data& blame) {
  constexpr int kLongestRange = 10'000;
  std::vector<std::string> result;
  if (const auto dots = inner.find(".."); dots != std::string::npos) {
    const int first = blame.withText(inner.substr(0, dots)).integer();
    const int last = blame.withText(inner.substr(dots + 2)).integer();
    // Counted in 64 bits, as the distance between two far ints could overflow an int.
    if (std::abs(std::int64_t{last} - first) > kLongestRange) blame.fail("this range is too long");
    // Stops short of the last number, which is added after the loop, so `3..1` gives 3, 2, 1 and
    // `5..5` gives 5 once.
    for (int i = first; i != last; i += first < last ? 1 : -1) result.push_back(std::to_string(i));
    result.push_back(std::to_string(last));
    return result;
  }
  std::istringstream words(inner);
  for (std::string word; std::getline(words, word, ',');) result.push_back(word);
  return result;
}

// Replaces the first braces and calls itself for the next, so `{a,b}_{0..1}` gives a_0, a_1, b_0,
// b_1. Lists, maps and texts without braces pass unchanged.
void expandBraces(const Data& item, std::vector<Data>& out) {
  const auto open = item.isScalar() ? item.text().find('{') : std::string::npos;
  const auto close = open == std::string::npos ? open : item.text().find('}', open);
  if (close == std::string::npos) return out.push_back(item);
  const std::string& text = item.text();
  for (const std::string& word : alternatives(text.substr(open + 1, close - open - 1), item)) {
    expandBraces(item.withText(text.substr(0, open) + word + text.substr(close + 1)), out);
  }
}

// Searches from the back, so a later value wins over an earlier one of the same name.
const Data* lastValue(const std::vector<Data::Entry>& values, Name name) {
  const auto found =
      std::find_if(values.rbegin(), values.rend(), [&](const auto& entry) { return entry.first == name; });
  return found == values.rend() ? nullptr : &found->second;
}

}  // namespace

// The flag is gathered from the children, which must have nodes; the builder therefore stores an
// empty value as a node of kind Nothing. A key counts if it begins with `$`, as substituted()
// replaces no others.
Data::Data(Node node) {
  node.hasParameters = node.text.find('$') != std::string::npos;
  for (const Data& item : node.items) node.hasParameters |= item.node_->hasParameters;
  for (const auto& [key, value] : node.entries) {
    node.hasParameters |= key.view().starts_with('$') || value.node_->hasParameters;
  }
  node_ = std::make_shared<const Node>(std::move(node));
}

Data Data::parse(const std::string& yaml, Name file) {
  try {
    return DataBuilder::build(YAML::Load(yaml), file);
  } catch (const YAML::Exception& error) {
    throw DataError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

Data Data::read(const std::filesystem::path& file, Name shownAs) {
  const std::ifstream in(file);
  if (!in) throw DataError(fmt::format("{}:1: cannot read this file", shownAs));
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str(), shownAs);
}

bool Data::isScalar() const { return node_ && node_->kind == Node::Kind::Scalar; }
bool Data::isList() const { return node_ && node_->kind == Node::Kind::List; }
bool Data::isMap() const { return node_ && node_->kind == Node::Kind::Map; }
bool Data::isInteger() const { return isScalar() && parseWhole<int>(node_->text); }

// from_chars accepts `inf` and `nan`, which are refused here; text that is no number becomes NAN
// and fails the same test.
bool Data::isNumber() const { return isScalar() && std::isfinite(parseWhole<float>(node_->text).value_or(NAN)); }

const std::string& Data::text() const {
  if (!isScalar()) failExpecting("a text");
  return node_->text;
}

Name Data::name() const { return text(); }

bool Data::boolean() const {
  if (!isScalar() || (node_->text != "true" && node_->text != "false")) failExpecting("true or false");
  return node_->text == "true";
}

int Data::integer() const {
  if (!isInteger()) failExpecting("a whole number");
  return *parseWhole<int>(node_->text);
}

float Data::number() const {
  if (!isNumber()) failExpecting("a number");
  return *parseWhole<float>(node_->text);
}

Vec2 Data::vector() const {
  if (!isList() || items().size() != 2) failExpecting("[x, y]");
  return {items()[0].number(), items()[1].number()};
}

// List parts are taken as they stand, while hex pairs are divided by 255. `#ff8000` gets an opaque
// ff added and becomes about (1, 0.5, 0, 1).
Color Data::color() const {
  if (isList() && (items().size() == 3 || items().size() == 4)) {
    const auto& parts = items();
    return {parts[0].number(), parts[1].number(), parts[2].number(), parts.size() == 4 ? parts[3].number() : 1};
  }
  std::string hex = isScalar() ? text() : "";
  if (hex.size() == 7) hex += "ff";
  const auto bits = hex.size() == 9 && hex[0] == '#' ? parseWhole<std::uint32_t>(hex.substr(1), 16) : std::nullopt;
  if (!bits) failExpecting("a colour: \"#rrggbb\" in quotes, or [r, g, b, a]");
  const auto channel = [&](int shift) { return static_cast<float>(*bits >> shift & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

const std::vector<Data>& Data::items() const {
  static const std::vector<Data> none;
  if (!isList() && !isNothing()) failExpecting("a list");
  return node_ ? node_->items : none;
}

// A single value counts as a list of one, so `a{1..2}` need not stand in a list.
std::vector<Data> Data::expandedItems() const {
  std::vector<Data> result;
  if (isScalar() || isMap()) {
    expandBraces(*this, result);
  } else {
    for (const Data& item : items()) expandBraces(item, result);
  }
  return result;
}

const std::vector<Data::Entry>& Data::entries() const {
  static const std::vector<Entry> none;
  if (!isMap() && !isNothing()) failExpecting("a map of keys and values");
  return node_ ? node_->entries : none;
}

// A missing key gives one shared absent value instead of a failure, so lookups can be chained;
// asking a scalar or a list does fail.
const Data& Data::operator[](Name key) const {
  static const Data absent;
  const Data* value = lastValue(entries(), key);
  return value ? *value : absent;
}

const Data& Data::required(Name key) const {
  const Data& value = (*this)[key];
  if (!value) fail(fmt::format("\"{}\" is missing", key));
  return value;
}

void Data::allowKeys(std::initializer_list<Name> keys) const {
  for (const auto& [key, value] : entries()) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
    // The value is blamed because keys are stored without a line.
    value.fail(fmt::format("unknown key \"{}\"; expected one of: {}", key, fmt::join(keys, ", ")));
  }
}

// Keeps the file and line, so errors in text made from this value still lead to its source.
Data Data::withText(std::string text) const {
  return Data(
      Node{.kind = Node::Kind::Scalar, .file = file(), .line = node_ ? node_->line : 0, .text = std::move(text)});
}

Data Data::underKey(Name key) const {
  return Data(
      Node{.kind = Node::Kind::Map, .file = file(), .line = node_ ? node_->line : 0, .entries = {{key, *this}}});
}

Data Data::substituted(const std::vector<Entry>& values) const {
  if (!node_ || !node_->hasParameters || values.empty()) return *this;
  if (isScalar()) return substitutedScalar(values);
  // The copy shares its children until they are replaced. Building a Data from it sets
  // hasParameters anew, so names that are not in these values can be filled in by a later call.
  Node copy = *node_;
  for (Data& item : copy.items) item = item.substituted(values);
  for (auto& [key, value] : copy.entries) {
    if (key.view().starts_with('$')) key = withText(key.str()).substitutedScalar(values).name();
    value = value.substituted(values);
  }
  return Data(std::move(copy));
}

Data Data::substitutedScalar(const std::vector<Entry>& values) const {
  std::string result = text();
  // A text that is all one parameter becomes the value itself, so `$speeds` can stand for a list
  // or a map.
  if (result[0] == '$') {
    if (const Data* whole = lastValue(values, result.substr(1))) return *whole;
  }
  for (auto open = result.find("${"); open != std::string::npos;) {
    const auto close = result.find('}', open);
    if (close == std::string::npos) break;
    const Data* value = lastValue(values, result.substr(open + 2, close - open - 2));
    if (value) result.replace(open, close - open + 1, value->text());
    // The search goes on behind the inserted text, so a value that contains `${` is not expanded
    // again. With size = 3, `box_${size}_${other}` becomes `box_3_${other}`, the unknown name left
    // as it is.
    open = result.find("${", value ? open + value->text().size() : close);
  }
  return withText(std::move(result));
}

Name Data::file() const { return node_ ? node_->file : Name("(no file)"); }

std::string Data::where() const { return fmt::format("{}:{}", file(), node_ ? std::max(node_->line, 1) : 1); }

// Never returns, and callers rely on that: integer() unpacks its result right after the check.
void Data::fail(std::string_view what) const { throw DataError(fmt::format("{}: {}", where(), what)); }

void Data::failExpecting(std::string_view expected) const {
  const std::string found = isScalar() ? '"' + node_->text + '"' : isList() ? "a list" : isMap() ? "a map" : "nothing";
  fail(fmt::format("expected {}, found {}", expected, found));
}

}  // namespace kordo
