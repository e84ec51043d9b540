#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What the game's code waits for by name, held against what its data and code give. A tag that code compares with,
// an object it looks up, a layer it asks for or a message it sends is useless, and usually a fault, when no scene,
// template or code ever gives an object that tag, name or layer, or when no component answers that message.

namespace kordo::rig {

enum class NameKind { Tag, Layer, Object, Message };

struct NameUse {
  NameKind kind;
  std::string name;
  std::string file;
  int line;
};

/// The uses in the code: what it waits for, and what it gives objects itself.
struct CodeNames {
  std::vector<NameUse> wanted;
  std::vector<NameUse> given;
};

/// A function that takes a name: the engine's look-ups and `send`, and any function of the game's with a parameter
/// `Name message` or `Name tag`, which passes it on.
struct Helper {
  std::string call;
  NameKind kind;
  int argument;  // -1 for all of them.
  bool gives = false;
};

/// What the code's words mean: its `Name` constants (`constexpr Name Id = "text";`) and its helpers.
struct Vocabulary {
  std::map<std::string, std::string, std::less<>> constants;
  std::vector<Helper> helpers;
};

/// Starts with the engine's helpers.
Vocabulary engineVocabulary();
/// Adds the constants and helpers that a source file declares.
void learnFrom(std::string_view source, Vocabulary& vocabulary);
/// Reads the calls that a source file makes to the helpers, and its comparisons of names and tags, taking the names
/// written in them as text or as constants (the file's own first).
void readCodeNames(std::string_view file, std::string_view source, const Vocabulary& vocabulary, CodeNames& out);

/// What the data and the components give: tags, layer numbers, object names, messages answered.
struct GivenNames {
  std::set<std::string, std::less<>> tags;
  std::set<int> layers;
  std::set<std::string, std::less<>> objects;
  std::set<std::string, std::less<>> messages;
};

/// A name that code waits for although nothing gives it, on purpose.
struct KeptName {
  NameKind kind;
  std::string_view name;
  std::string_view reason;
};

struct NameCheck {
  /// Each as "file:line: what".
  std::vector<std::string> problems;
  /// The names of each kind that the code waits for, each once, in order.
  std::map<std::string, std::set<std::string>> waitedFor;
  /// The kept names that were met, with their reasons.
  std::vector<std::string> kept;
};

/// `layerNumber` gives -1 for a layer that does not exist.
NameCheck checkCodeNames(const CodeNames& code, const GivenNames& given, const std::vector<KeptName>& keep,
                         int (*layerNumber)(std::string_view));

/// The whole game: the sources under `sources`, against every scene and template of the running world.
NameCheck checkGameNames(const std::filesystem::path& sources);

}  // namespace kordo::rig
