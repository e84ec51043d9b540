#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kordo {

/// One playing of a clip, as it should be heard now.
struct Voice {
  std::uint64_t id = 0;   ///< The same for as long as this playing lasts.
  std::string_view file;  ///< Inside the sound folder of the assets.
  double seconds = 0;     ///< How far into the clip it is.
  float gain = 1;
  float pitch = 1;
  float pan = 0;  ///< From -1, left, to 1.
  bool loop = false;
};

/// The port to the loudspeakers. It is only ever told things, so play is the same with and without one.
class SoundDevice {
public:
  static constexpr std::size_t kMaxVoices = 32;

  virtual ~SoundDevice() = default;

  /// Called each frame with all that is to be heard: starts the new voices and stops those no longer listed.
  virtual void play(std::span<const Voice> voices) = 0;
};

}  // namespace kordo
