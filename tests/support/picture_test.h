#pragma once

#include "engine/graphics/drawing.h"
#include "platform/drawing/renderer.h"
#include "support/game_test.h"

namespace kordo {

/// A world with a few plain sprites in place of the game's art, and a renderer to look at it with.
///
/// "test/red/square", "test/green/square" and "test/white/square" fill one unit around their pivot.
/// "test/white/dot" is the middle half of that, in clear surroundings whose hidden colour is black.
class PictureTest : public GameTest {
protected:
  static constexpr Pixel kRed = 0xFFFF0000;
  static constexpr Pixel kGreen = 0xFF00FF00;
  static constexpr Pixel kBlue = 0xFF0000FF;
  static constexpr Pixel kWhitePixel = 0xFFFFFFFF;

  /// The main camera shows 20 pixels a unit on blue, with the world's origin in the middle of 200 by 200 pixels.
  PictureTest();
  ~PictureTest() override;

  Bitmap picture();
  /// What the screen shows at a point of the world.
  Pixel colorAt(Vec2 point);

  std::filesystem::path assets;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace kordo
