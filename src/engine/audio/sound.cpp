/*
 * Looks sounds up by name in the index of the asset folder. clips() reads that index once for each
 * folder and keeps it, decode() links a Sound to a clip in it, and recording() picks the file for
 * the player's language at the time of the call.
 */
#include "engine/audio/sound.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/failed_call.h"
#include "engine/core/log.h"
#include "engine/scene/service.h"
#include "engine/ui/texts.h"

namespace kordo {
namespace {

// The place in this list is the index of the language in Clip::recordings.
constexpr std::array<std::string_view, 3> kLanguageSuffixes{"_es", "_en", "_fr"};

using Clips = std::unordered_map<Name, Clip>;

/// Lets `hero/lets_go` stand for `hero/lets_go_es` and its translations.
void addTranslation(Clips& clips, const std::string& name, const Recording& recording) {
  for (int language = 0; const std::string_view suffix : kLanguageSuffixes) {
    if (name.ends_with(suffix)) {
      const Name line(name.substr(0, name.size() - suffix.size()));
      Clip& clip = clips.try_emplace(line, Clip{line, {}}).first->second;
      // New places are filled with this recording, so none of them is empty: with `_en` alone,
      // both 0 and 1 hold the English one, until a Spanish one replaces 0.
      clip.recordings.resize(static_cast<std::size_t>(std::max(clip.recordings.count(), language + 1)), recording);
      clip.recordings[language] = recording;
    }
    ++language;
  }
}

Clips readIndex(const std::filesystem::path& path) {
  Clips clips;
  try {
    const auto index = nlohmann::json::parse(std::ifstream(path));
    for (const auto& [name, entry] : index.at("sounds").items()) {
      const Recording recording{entry.at("file").get<std::string>(), Seconds(entry.at("seconds").get<float>())};
      clips[Name(name)] = {Name(name), {recording}};
      addTranslation(clips, name, recording);
    }
  } catch (const nlohmann::json::exception& failure) {
    // What was read before the fault is kept, and a missing file gives no sounds at all.
    logError("Cannot read {}: {}", path.string(), failure.what());
  }
  return clips;
}

/// Read once for the program, so that a `Sound` stays good in whatever outlives a world.
const Clips& clips() {
  static std::map<std::filesystem::path, Clips> byFolder;
  const auto [entry, isNew] = byFolder.try_emplace(assetFolder());
  if (isNew) entry->second = readIndex(assetFolder() / "sound/index.json");
  return entry->second;
}

}  // namespace

const Recording& Sound::recording() const {
  if (!clip_) failBrokenLink(true);
  const List<Recording>& recordings = clip_->recordings;
  if (recordings.count() == 1) return recordings[0];
  // A list of two has no place for French, so it falls back to English.
  return recordings[recordings.hasIndex(Texts::language) ? Texts::language : Texts::kEnglish];
}

void decode(const Data& data, Loader&, Sound& out) {
  const auto found = clips().find(data.name());
  if (found == clips().end()) data.fail("there is no sound \"" + data.text() + "\" in data/sound");
  out = Sound(found->second);
}

}  // namespace kordo
