/*
 * Letters short texts into bitmaps and measures where the ink falls, instead of comparing
 * pictures. inkOf turns pixels back into the units of the lettering's box, with y upwards, so
 * results at different scales can be compared directly.
 */
#include "platform/drawing/letterer.h"

#include "engine/scene/service.h"
#include "support/game_test.h"

namespace kordo {
namespace {

class LettererTest : public GameTest {
protected:
  /// Where the ink is, in the lettering's own box.
  Rect inkOf(const Lettering& lettering, float scale = 1) {
    const Bitmap picture = letterer_.letter(lettering, scale);
    // Starts inside out, so the first inked pixel sets both corners; a picture without ink would
    // return it unchanged.
    Rect ink{Vec2(1e6f), Vec2(-1e6f)};
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Pixels less than about half opaque do not count, which keeps soft edges from widening
        // the result.
        if (alphaOf(picture.row(y)[x]) < 128) continue;
        // Takes the pixel's centre relative to the anchor, flips y and undoes the scale.
        const Vec2 point = (Vec2(x, y) + 0.5f - picture.anchor) * Vec2(1, -1) / scale;
        ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
      }
    }
    return ink;
  }

private:
  Letterer letterer_{assetFolder() / "fonts"};
};

TEST_F(LettererTest, AlignsInItsBoxAtAnyScaleWithAnEvenOutline) {
  Lettering lettering{.text = "HOH", .box = {300, 100}, .size = 40};
  const Rect plain = inkOf(lettering);
  EXPECT_THAT(plain.centre(), IsNear(Vec2(150, 50), 2.f));
  EXPECT_THAT(inkOf(lettering, 2.25f).min, IsNear(plain.min, 1.5f));

  lettering.outlineWidth = 5;
  // The outline has to add its 5 units on every side, without moving the letters.
  EXPECT_THAT(inkOf(lettering).min, IsNear(plain.min - 5.f, 1.5f));
  EXPECT_THAT(inkOf(lettering).max, IsNear(plain.max + 5.f, 1.5f));

  lettering.align = {1, 1};
  EXPECT_THAT(inkOf(lettering).max, IsNear(Vec2(300, 95), 5.f));
}

TEST_F(LettererTest, WrapsAndThenShrinksToFit) {
  Lettering lettering{.text = "¡La guerra puede esperar un año más!", .box = {160, 60}, .size = 40, .shrink = false};
  EXPECT_LE(inkOf(lettering).size().x, 160);
  // More than 120 high at size 40 means that the text wrapped and, unshrunk, ran out of its
  // 60-high box.
  EXPECT_GT(inkOf(lettering).size().y, 120);

  lettering.shrink = true;
  const Rect ink = inkOf(lettering);
  EXPECT_TRUE(Rect({0, 0}, lettering.box).contains(ink.min) && Rect({0, 0}, lettering.box).contains(ink.max));
  // Fitting is not enough: text shrunk much further than needed would fail here.
  EXPECT_GT(ink.size().x, 100);
}

}  // namespace
}  // namespace kordo
