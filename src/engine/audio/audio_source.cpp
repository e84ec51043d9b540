/*
 * Tracks how far a clip has played. play() sets recording_, which counts as playing until stop()
 * clears it, and signs on with Audio, whose FrameEnd stage sends the voices out and then moves the
 * sources on through advanceOneFrame().
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"

namespace kordo {

KORDO_COMPONENT(AudioSource);

void AudioSource::describe(Type<AudioSource>& type) {
  type.field("clip", &AudioSource::clip_, optional);
  type.field("volume", &AudioSource::volume_);
  type.field("pitch", &AudioSource::pitch_);
  type.field("loop", &AudioSource::loop_);
  type.field("playOnEnable", &AudioSource::playOnEnable_);
  type.field("fadesWithDistance", &AudioSource::fadesWithDistance_);
  type.shorthand("clip");
  type.message("PlaySound", [](AudioSource& source) { source.play(); });
  type.message("StopSound", &AudioSource::stop);
}

void AudioSource::play() {
  // Not `isRunning`: a neighbour's onCreate comes before this source's onEnable.
  if (!clip_ || !isEnabled() || !object().isActive()) return;
  recording_ = &clip_.recording();
  seconds_ = 0;
  paused_ = false;
  // A restart gets a new id too, so the device can tell it from the playing before.
  voice_ = audio().admit(*this);
}

void AudioSource::play(Sound clip) {
  setClip(clip);
  play();
}

void AudioSource::playUnlessPlaying() {
  if (!isPlaying()) play();
}

void AudioSource::setClip(Sound clip) {
  if (clip != clip_) stop();
  clip_ = clip;
}

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSource::onEnable() {
  if (playOnEnable_) play();
}

// Needs a playing source, as it reads recording_; Audio drops the silent ones first.
void AudioSource::advanceOneFrame() {
  if (paused_) return;
  const double length = recording_->length.count();
  seconds_ += static_cast<double>(std::max(pitch_, 0.f)) / kFramesPerSecond;
  if (seconds_ < length) return;
  if (loop_) {
    // Carries the overshoot into the next round, so the loop keeps time.
    seconds_ = std::fmod(seconds_, length);
  } else {
    stop();
  }
}

}  // namespace kordo
