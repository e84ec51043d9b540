#pragma once

#include <string>

#include "engine/core/data.h"
#include "engine/core/list.h"

namespace kordo {

class Loader;

/// One file that the sound build has made.
struct Recording {
  std::string file;
  Seconds length{};
};

/// A sound's recordings in Spanish, English and French, or the only one of a sound without words.
struct Clip {
  Name name;
  List<Recording> recordings;
};

/// A link to a sound, named in data as `weapons/rifle` or `music/menu`. A voiced line follows the player's language.
class Sound {
public:
  static constexpr bool kIsLink = true;

  Sound() = default;
  explicit Sound(const Clip& clip) : clip_(&clip) {}

  explicit operator bool() const { return clip_ != nullptr; }
  bool operator==(const Sound&) const = default;

  /// Empty for an empty link.
  Name name() const { return clip_ ? clip_->name : Name(); }
  Seconds length() const { return recording().length; }
  const Recording& recording() const;

private:
  const Clip* clip_ = nullptr;
};

void decode(const Data& data, Loader& loader, Sound& out);

}  // namespace kordo
