/*
 * Looks up lines of text by key, in the current language. Both textOf() and the decoding of a key
 * go through LineIndex, which remembers each entry, so a key is checked when data is loaded and is
 * cheap to read in every frame.
 */
#include "engine/ui/texts.h"

#include <unordered_map>

#include "engine/scene/service.h"

namespace kordo {
namespace {

/// Finds each line's entry in its file once.
class LineIndex : public Service {
public:
  /// Absent for an unknown key.
  const Data& entryOf(Name key) {
    const auto [place, isNew] = entries_.try_emplace(key);
    // An unknown key is remembered too, as an empty entry, so its file is not looked for again.
    if (!isNew) return place->second;
    const std::string_view words = key.view();
    const auto dot = words.find('.');
    const std::string file = fmt::format("text/{}.yaml", words.substr(0, dot));
    // Only the first dot divides: "menu.play.title" is the entry "play.title" of text/menu.yaml. A
    // key without a dot stays empty.
    if (dot != std::string_view::npos && dataFileExists(file)) place->second = dataFile(file)[words.substr(dot + 1)];
    return place->second;
  }

private:
  std::unordered_map<Name, Data> entries_;
};

}  // namespace

const std::string& textOf(Name key) {
  static const List<Name> kCodes{"es", "en", "fr"};
  const Data& entry = service<LineIndex>().entryOf(key);
  if (!entry) throw FailedCall(fmt::format("there is no text \"{}\"", key));
  const Data& line = entry[inCurrentLanguage(kCodes)];
  // A line not yet translated shows in English.
  return (line ? line : entry.required("en")).text();
}

void decode(const Data& data, Loader&, TextKey& out) {
  out = data.name();
  const Data& entry = service<LineIndex>().entryOf(out);
  if (!entry) data.fail(fmt::format("there is no text \"{}\" in data/text/", data.text()));
  // Asks for the English line at loading, since textOf() falls back on it.
  entry.required("en").text();
}

}  // namespace kordo
