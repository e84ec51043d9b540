#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound_device.h"
#include "engine/core/handle.h"
#include "engine/scene/service.h"

namespace kordo {

class AudioSource;

/// The listener: keeps time for the sources that play, and tells the device which of them are worth hearing.
class Audio : public Service {
public:
  /// More copies of one clip than this only add noise.
  static constexpr int kMaxCopiesOfClip = 4;

  /// The master volume. It outlives the scene.
  float listenerVolume() const { return listenerVolume_; }
  /// Kept between 0 and 1.
  void setListenerVolume(float volume);

  /// Scales every sound that is not music, until the scene ends.
  void setEffectsVolume(float volume) { effectsVolume_ = volume; }

  /// The device must outlive the world. Without one, play is silent and otherwise the same.
  void setDevice(SoundDevice* device) { device_ = device; }

  void onStage(Stage stage) override;
  void onSceneUnloaded() override { effectsVolume_ = 1; }
  void addTo(StateHash& hash) const override;

private:
  friend class AudioSource;

  /// Takes on a source that starts to play, and returns the id of its voice.
  std::uint64_t admit(AudioSource& source);
  void forgetSilentSources();
  std::vector<Voice> audibleVoices() const;

  SoundDevice* device_ = nullptr;
  std::vector<Ref<AudioSource>> playing_;
  std::uint64_t voicesStarted_ = 0;
  float listenerVolume_ = 1;
  float effectsVolume_ = 1;
};

inline Audio& audio() { return service<Audio>(); }

}  // namespace kordo
