#include "platform/sound/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/sound/sound_file.h"

namespace kordo {
namespace {

// Two seconds are kept queued, which outlasts the loading of any scene.
constexpr int kStreamBuffers = 8;
constexpr double kStreamBufferSeconds = 0.25;
constexpr float kWidestPanRadians = 0.5f;  // Where OpenAL takes the loudspeakers to stand.
constexpr float kMonoGain = 1.65f;         // Makes up for the 4.4 dB that OpenAL takes from whatever it pans.

/// An OpenAL buffer.
struct Buffer {
  Buffer() { alGenBuffers(1, &name); }
  ~Buffer() { alDeleteBuffers(1, &name); }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  ALuint name = 0;
};

/// An OpenAL source that plays one voice from start to stop.
class Channel {
public:
  /// Plays a clip that is wholly in memory.
  Channel(const Buffer& clip, const Voice& voice) : Channel() {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip.name));
    alSourcef(source_, AL_SEC_OFFSET, static_cast<float>(voice.seconds));
    follow(voice);
    alSourcePlay(source_);
  }

  /// Streams a clip from its file.
  Channel(const std::filesystem::path& file, const Voice& voice) : Channel() {
    stream_ = std::make_unique<Stream>(file);
    stream_->file.seek(voice.seconds);
    for (const Buffer& buffer : stream_->buffers) stream_->idle.push_back(buffer.name);
    follow(voice);
  }

  ~Channel() { alDeleteSources(1, &source_); }
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  void follow(const Voice& voice) {
    const float angle = voice.pan * kWidestPanRadians;
    alSourcef(source_, AL_GAIN, voice.gain * (stream_ ? 1 : kMonoGain));
    alSourcef(source_, AL_PITCH, voice.pitch);
    alSource3f(source_, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    if (stream_) {
      feed(voice.loop);
    } else {
      alSourcei(source_, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    }
  }

private:
  struct Stream {
    explicit Stream(const std::filesystem::path& path) : file(path) {}

    SoundFile file;
    std::array<Buffer, kStreamBuffers> buffers;
    std::vector<ALuint> idle;
  };

  Channel() {
    alGenSources(1, &source_);
    alSourcef(source_, AL_MAX_GAIN, kMonoGain);
  }

  ALint query(ALenum what) const {
    ALint value = 0;
    alGetSourcei(source_, what, &value);
    return value;
  }

  /// Decodes one buffer a frame at most, so that starting a tune causes no hitch.
  void feed(bool loop) {
    const bool ranDry = query(AL_SOURCE_STATE) != AL_PLAYING;
    for (ALint played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
      alSourceUnqueueBuffers(source_, 1, &stream_->idle.emplace_back());
    }
    if (stream_->idle.empty() || !stream_->file.fill(stream_->idle.back(), kStreamBufferSeconds, loop)) return;
    alSourceQueueBuffers(source_, 1, &stream_->idle.back());
    stream_->idle.pop_back();
    if (ranDry) alSourcePlay(source_);
  }

  ALuint source_ = 0;
  std::unique_ptr<Stream> stream_;
};

/// Keeps the terminal quiet while it lives: the sound drivers complain at length of every card they do not find.
class QuietTerminal {
public:
  QuietTerminal() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietTerminal() {
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
  int terminal_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

ALCdevice* openDefaultDevice() {
  const QuietTerminal quiet;
  return alcOpenDevice(nullptr);
}

struct CloseDevice {
  void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct DestroyContext {
  void operator()(ALCcontext* context) const {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
};

using DevicePointer = std::unique_ptr<ALCdevice, CloseDevice>;
using ContextPointer = std::unique_ptr<ALCcontext, DestroyContext>;

/// Streams the compressed clips, which are the music, and keeps the others in memory once they have been heard.
class OpenAlDevice final : public SoundDevice {
public:
  OpenAlDevice(DevicePointer device, ContextPointer context, std::filesystem::path folder)
      : device_(std::move(device)), context_(std::move(context)), folder_(std::move(folder)) {}

  void play(std::span<const Voice> voices) override {
    std::erase_if(channels_, [&](const auto& entry) {
      return std::ranges::find(voices, entry.first, &Voice::id) == voices.end();
    });
    for (const Voice& voice : voices) {
      if (const auto channel = channels_.find(voice.id); channel != channels_.end()) {
        channel->second.follow(voice);
      } else if (voice.file.ends_with(".ogg")) {
        channels_.try_emplace(voice.id, folder_ / voice.file, voice);
      } else {
        channels_.try_emplace(voice.id, clip(voice.file), voice);
      }
    }
  }

private:
  const Buffer& clip(std::string_view name) {
    const auto [entry, isNew] = clips_.try_emplace(std::string(name));
    if (isNew) {
      SoundFile file(folder_ / name);
      file.fill(entry->second.name, file.seconds(), false);
    }
    return entry->second;
  }

  // Each of these must outlive those below it.
  DevicePointer device_;
  ContextPointer context_;
  std::filesystem::path folder_;
  std::map<std::string, Buffer> clips_;
  std::map<std::uint64_t, Channel> channels_;
};

}  // namespace

std::unique_ptr<SoundDevice> openSoundDevice(const std::filesystem::path& assets) {
  // The limiter keeps a pile of explosions from clipping. Headphone filtering would only colour a flat mix.
  constexpr std::array<ALCint, 5> kSettings{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
  DevicePointer device(openDefaultDevice());
  ContextPointer context(device ? alcCreateContext(device.get(), kSettings.data()) : nullptr);
  if (!context || alcMakeContextCurrent(context.get()) == ALC_FALSE) {
    logWarning("No sound device: playing in silence");
    return nullptr;
  }
  return std::make_unique<OpenAlDevice>(std::move(device), std::move(context), assets / "sound");
}

}  // namespace kordo
