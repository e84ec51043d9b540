#pragma once

#include <cstdint>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace kordo {

/// Plays one sound at a time, in real time: a pause does not hold it. It falls silent with its object.
class AudioSource : public Component {
public:
  static void describe(Type<AudioSource>& type);

  /// Starts the clip from its beginning. Nothing happens without a clip, or while switched off.
  void play();
  /// Puts that clip on the source and plays it.
  void play(Sound clip);
  void playUnlessPlaying();
  void stop() {
    recording_ = nullptr;
    paused_ = false;
  }
  bool isPlaying() const { return recording_ != nullptr; }
  /// Holds the clip where it has got to, unheard, until `resume`. A paused clip still counts as playing.
  void pause() { paused_ = isPlaying(); }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  Sound clip() const { return clip_; }
  /// Another clip stops the one that is playing.
  void setClip(Sound clip);
  float volume() const { return volume_; }
  /// Kept between 0 and 1.
  void setVolume(float volume);
  /// Multiplies the volume, as by the player's setting.
  void scaleVolume(float factor) { setVolume(volume_ * factor); }
  float pitch() const { return pitch_; }
  /// 2 plays twice as fast and an octave higher. At 0 or less the sound stands still, unheard.
  void setPitch(float pitch) { pitch_ = pitch; }
  bool loops() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  /// Whether it is a thing in the level, heard less the farther it is from the main camera.
  void setFadesWithDistance(bool fades) { fadesWithDistance_ = fades; }

  void onEnable() override;
  void onDisable() override { stop(); }
  void onDeactivate() override { stop(); }

private:
  friend class Audio;

  void advanceOneFrame();

  Sound clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnEnable_ = false;
  bool fadesWithDistance_ = false;

  const Recording* recording_ = nullptr;  // While it plays.
  bool paused_ = false;
  std::uint64_t voice_ = 0;
  double seconds_ = 0;
};

}  // namespace kordo
