#pragma once

#include <span>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/service.h"

namespace kordo {

struct ArtIndex;

/// The pictures that the art build has made, and the sheets that the running scene needs.
class Art : public Service {
public:
  Art() : Art(assetFolder()) {}
  explicit Art(const std::filesystem::path& assets);

  /// None for an unknown name.
  Sprite find(Name name) const;
  /// The sprite that the data names, or none for `~`. Its sheet is loaded with the scene.
  Sprite read(const Data& name);
  /// Says that the scene needs a sprite that was read earlier, so that it is ready before it is first drawn.
  void use(Sprite sprite);

  /// Says that the scene will not show this sprite's sheet after all. Drawing from it would still load it, late.
  void spare(Sprite sprite);
  std::span<const Sheet* const> sheetsInUse() const { return inUse_; }
  void onSceneUnloaded() override { inUse_.clear(); }

private:
  const ArtIndex& index_;
  std::vector<const Sheet*> inUse_;
};

}  // namespace kordo
