#pragma once

#include <string>
#include <vector>

#include "engine/animation/graph.h"

namespace kordo::animation {

/// Maps laid over each other: a clip over its state, over its file, over the files that one uses.
class Settings {
public:
  Settings under(const Data& top) const;
  void addBelow(const Data& map) { maps_.push_back(map); }
  /// The uppermost map that has either key; absent if none has.
  const Data& holderOf(Name key, Name alternative) const;
  const Data& operator[](Name key) const { return holderOf(key, key)[key]; }
  bool isOn(Name key) const { return (*this)[key] && (*this)[key].boolean(); }
  /// The uppermost first.
  const std::vector<Data>& maps() const { return maps_; }

private:
  std::vector<Data> maps_;
};

/// Reads one clip in one pose, and adds the channels and sprites that it uses to the graph.
class ClipReader {
public:
  ClipReader(Graph& graph, Settings settings, std::string pose);

  Clip read();
  /// Adds a track that holds the frames mirrored, or not.
  void mirror(Clip& clip, bool mirrored);
  /// Whether any sprite name had a `$` in it.
  bool usedPose() const { return usedPose_; }

private:
  struct Key {
    float time;
    Ease ease;
    Data value;
  };

  float lengthOf(std::size_t frameCount) const;
  float timeOf(const Data& time) const;
  std::vector<Data> frames(const Data& names) const;
  std::vector<Key> flipBook(const std::vector<Data>& frames) const;
  std::vector<Key> keys(const Data& track, Name property) const;
  void addTracks(Clip& clip, std::string_view target, const Data& track);
  void addTrack(Clip& clip, const Channel& channel, const std::vector<Key>& keys);
  float numberOf(const Data& value, Property property);
  float spriteNumber(const Data& name);
  std::string framesPath() const;

  Graph& graph_;
  Settings settings_;
  std::string pose_;
  float length_ = 0;
  float frameTime_ = 0;
  bool usedPose_ = false;
};

}  // namespace kordo::animation
