/*
 * Decodes a clip through libsndfile into OpenAL buffers, each `fill` going on where the last one
 * stopped or where `seek` moved to. Without an open file, the methods do nothing or return zero or
 * false.
 */
#include "platform/sound/sound_file.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"

namespace kordo {

// `info_` must stay declared before `file_`, since opening the file fills it in.
SoundFile::SoundFile(const std::filesystem::path& path) : file_(sf_open(path.c_str(), SFM_READ, &info_), sf_close) {
  if (!file_) logWarning("Cannot read {}: {}", path.string(), sf_strerror(nullptr));
}

double SoundFile::seconds() const { return file_ ? static_cast<double>(info_.frames) / info_.samplerate : 0; }

void SoundFile::seek(double seconds) {
  if (file_) sf_seek(file_.get(), std::llround(seconds * info_.samplerate), SEEK_SET);
}

bool SoundFile::fill(ALuint buffer, double seconds, bool loop) {
  if (!file_) return false;
  const sf_count_t wanted = std::llround(seconds * info_.samplerate);
  std::vector<short> samples(static_cast<std::size_t>(wanted * info_.channels));
  sf_count_t frames = sf_readf_short(file_.get(), samples.data(), wanted);
  // The rewind waits for a read that yields nothing, so a clip's last piece may come out short. An
  // empty clip yields nothing again and ends even when looping.
  if (frames == 0 && loop) {
    seek(0);
    frames = sf_readf_short(file_.get(), samples.data(), wanted);
  }
  if (frames == 0) return false;
  const auto bytes = static_cast<ALsizei>(frames * info_.channels * static_cast<sf_count_t>(sizeof(short)));
  alBufferData(buffer, info_.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(), bytes,
               info_.samplerate);
  return true;
}

}  // namespace kordo
