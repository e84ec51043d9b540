#pragma once

#include <AL/al.h>
#include <sndfile.h>

#include <filesystem>
#include <memory>

namespace kordo {

/// A clip on disk, decoded piece by piece. One that cannot be read is logged, and has nothing in it.
class SoundFile {
public:
  explicit SoundFile(const std::filesystem::path& path);

  double seconds() const;
  void seek(double seconds);

  /// Decodes up to `seconds` more into the buffer, from the start again if the clip is over and loops. False at the
  /// end.
  bool fill(ALuint buffer, double seconds, bool loop);

private:
  SF_INFO info_{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_;
};

}  // namespace kordo
