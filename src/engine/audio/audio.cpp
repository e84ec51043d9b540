#include "engine/audio/audio.h"

#include <algorithm>
#include <tuple>

#include "engine/audio/audio_source.h"

namespace kordo {
namespace {

// In world units from the main camera: all of the view is heard well, and the next screen not at all.
constexpr float kFullVolumeDistance = 3.5f;
constexpr float kSilentDistance = 9.f;
constexpr float kFullPanDistance = 9.f;
constexpr float kInaudibleGain = 0.002f;

void placeAt(Voice& voice, Vec2 offset) {
  const float nearness = (kSilentDistance - glm::length(offset)) / (kSilentDistance - kFullVolumeDistance);
  voice.gain *= std::clamp(nearness, 0.f, 1.f);
  voice.pan = std::clamp(offset.x / kFullPanDistance, -1.f, 1.f);
}

/// Loops come first, as a gap in the music is worse than a missed shot; then the loudest, then the newest.
std::vector<Voice> mostImportant(std::vector<Voice> voices) {
  std::ranges::sort(voices, std::greater{}, [](const Voice& each) { return std::tie(each.loop, each.gain, each.id); });
  std::vector<Voice> chosen;
  for (const Voice& voice : voices) {
    if (chosen.size() == SoundDevice::kMaxVoices) break;
    if (std::ranges::count(chosen, voice.file, &Voice::file) < Audio::kMaxCopiesOfClip) chosen.push_back(voice);
  }
  return chosen;
}

/// Copies of a clip that start together would add up to one many times as loud, so they share its loudness.
void shareLoudnessOfTwins(std::vector<Voice>& voices) {
  for (Voice& voice : voices) {
    const auto twins = std::ranges::count_if(
        voices, [&](const Voice& other) { return other.file == voice.file && other.seconds == voice.seconds; });
    voice.gain /= std::sqrt(static_cast<float>(twins));
  }
}

}  // namespace

void Audio::setListenerVolume(float volume) { listenerVolume_ = std::clamp(volume, 0.f, 1.f); }

void Audio::onStage(Stage stage) {
  if (stage != Stage::FrameEnd) return;
  forgetSilentSources();
  if (device_) device_->play(audibleVoices());
  for (const Ref<AudioSource>& source : playing_) source->advanceOneFrame();
}

void Audio::addTo(StateHash& hash) const {
  hash.add(listenerVolume_);
  hash.add(voicesStarted_);
}

std::uint64_t Audio::admit(AudioSource& source) {
  if (std::ranges::find(playing_, Ref<AudioSource>(source)) == playing_.end()) playing_.emplace_back(source);
  return ++voicesStarted_;
}

void Audio::forgetSilentSources() {
  std::erase_if(playing_, [](const Ref<AudioSource>& source) { return !source || !source->isPlaying(); });
}

std::vector<Voice> Audio::audibleVoices() const {
  const ObjectRef camera = findByTag("MainCamera");
  std::vector<Voice> voices;
  for (const Ref<AudioSource>& source : playing_) {
    if (source->paused_) continue;
    Voice voice{.id = source->voice_,
                .file = source->recording_->file,
                .seconds = source->seconds_,
                .gain = std::min(source->volume_, 1.f) * listenerVolume_,
                .pitch = source->pitch_,
                .loop = source->loop_};
    if (!source->clip_.name().str().starts_with("music/")) voice.gain *= effectsVolume_;
    if (source->fadesWithDistance_ && camera) placeAt(voice, source->object().position() - camera.position());
    if (voice.gain > kInaudibleGain && voice.pitch > 0) voices.push_back(voice);
  }
  voices = mostImportant(std::move(voices));
  shareLoudnessOfTwins(voices);
  return voices;
}

}  // namespace kordo
