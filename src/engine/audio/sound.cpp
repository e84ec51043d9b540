#include "engine/audio/sound.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/audio/audio.h"
#include "engine/core/failed_call.h"
#include "engine/core/log.h"

namespace kordo {
namespace {

const std::string kFallbackLanguage = "en";

using Clips = std::unordered_map<Name, Clip>;

void addRecording(Clips& clips, Name name, const std::string& language, const Recording& recording) {
  Clip& clip = clips[name];
  clip.name = name;
  clip.recordings[language] = recording;
}

Clips readIndex(const std::filesystem::path& path) {
  Clips clips;
  try {
    const auto index = nlohmann::json::parse(std::ifstream(path));
    for (const auto& [name, entry] : index.at("sounds").items()) {
      const Recording recording{entry.at("file").get<std::string>(), Seconds(entry.at("seconds").get<float>())};
      addRecording(clips, Name(name), "", recording);
      const std::size_t suffix = name.rfind('_');
      if (suffix == std::string::npos) continue;
      const std::string language = name.substr(suffix + 1);
      if (language == "es" || language == "en" || language == "fr") {
        addRecording(clips, Name(name.substr(0, suffix)), language, recording);
      }
    }
  } catch (const nlohmann::json::exception& failure) {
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
  for (const std::string* language : {&audio().language(), &kFallbackLanguage}) {
    if (const auto found = clip_->recordings.find(*language); found != clip_->recordings.end()) return found->second;
  }
  return clip_->recordings.begin()->second;
}

void decode(const Data& data, Loader&, Sound& out) {
  const auto found = clips().find(data.name());
  if (found == clips().end()) data.fail("there is no sound \"" + data.text() + "\" in data/sound");
  out = Sound(found->second);
}

}  // namespace kordo
