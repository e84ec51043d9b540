#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/sound_device.h"

namespace kordo {

/// The default loudspeakers, playing the clips of the assets folder. Null if the machine has none.
std::unique_ptr<SoundDevice> openSoundDevice(const std::filesystem::path& assets);

}  // namespace kordo
