/*
 * Checks drawing by its pixels, at three levels. The scene tests build objects from text, paint
 * them into a 200 by 200 picture and count or compare colours, often painting the same view again
 * so that kept pictures are tested as well as fresh ones. The coverage tests scan outlines into
 * patches and compare their summed area with plain geometry. The painter tests draw straight onto
 * a bitmap through an SDL surface and want exactly the pixels that a simpler way of painting
 * gives.
 */
#include <array>

#include "engine/graphics/art.h"
#include "engine/graphics/camera.h"
#include "platform/drawing/coverage.h"
#include "platform/drawing/pixman_image.h"
#include "platform/drawing/sdl_handles.h"
#include "platform/drawing/software_painter.h"
#include "support/picture_test.h"

namespace kordo {
namespace {

using RendererTest = PictureTest;

// Each cover is larger than the view, so all 40,000 pixels have to be pure red. A seam between
// tiles, or an edge pixel blended with the backdrop, lowers the count.
TEST_F(RendererTest, TilesMeetWithoutSeamsAtAnyZoom) {
  for (const char* cover : {
           "{name: Tiled, SpriteRenderer: {sprite: test/red/square, size: [30, 30], scroll: [0.37, 1]}}",
           "{name: Slanted, rotation: 20, SpriteRenderer: {sprite: test/red/square, size: [30, 30]}}",
           "{name: Ground, Outline: [[-9,-9], [9,-9], [9,9], [-9,9]], Shape: {sprite: test/red/square}}",
           "{name: Pair, children: [{name: A, at: [-7.1, 0], scale: 15, SpriteRenderer: test/red/square},"
           "                        {name: B, at: [7.9, 0], scale: 15, SpriteRenderer: test/red/square}]}",
       }) {
    const ObjectRef object = add(cover);
    for (const float size : {5.f, 4.37f, 4.37f, 2.91f, 2.91f}) {  // A zoom that repeats is drawn from the cache.
      mainCamera().setSize(size);
      step();
      EXPECT_EQ(std::ranges::count(picture().pixels, kRed), 200 * 200) << object.name() << " at " << size;
    }
    // Hidden before the next cover is added, or its red would fill that one's gaps.
    object.setActive(false);
  }
}

// White over white has to stay white even where the dots' edges are half clear. A filter that
// mixed in the colour of clear pixels would leave grey there and lower the count.
TEST_F(RendererTest, FilteringLeavesNoDarkFringe) {
  add("{name: Paper, scale: 20, SpriteRenderer: {sprite: test/white/square, order: 0}}");
  add("{name: Dot, scale: 3.3, rotation: 33, SpriteRenderer: test/white/dot}");
  add("{name: Speck, at: [3, 3], scale: 0.3, SpriteRenderer: test/white/dot}");
  EXPECT_EQ(std::ranges::count(picture().pixels, kWhitePixel), 200 * 200);
}

// The tint multiplies the colour and leaves the opacity alone: white times red is pure red, with
// none of the backdrop in it.
TEST_F(RendererTest, ATintDarkensASpriteWithoutMakingItSeeThrough) {
  add("{name: Tinted, SpriteRenderer: {sprite: test/white/square, color: '#ff0000'}}");
  EXPECT_EQ(colorAt({0, 0}), kRed);
  EXPECT_EQ(colorAt({0, 0}), kRed) << "from the cache";
}

TEST_F(RendererTest, APictureFarLargerThanTheScreenIsKeptAsFarAsTheScreenShowsIt) {
  // Its left edge, with the margin that sprites have, is on the screen at x = -3. Everything to the right of that is
  // red, wherever the view goes.
  add("{name: Wall, at: [60, 0], scale: 120, SpriteRenderer: test/red/square}");
  // Counts the red columns along the middle row, then checks that the whole picture holds that
  // many in every row, so a hole or a ragged edge elsewhere is noticed.
  const auto redColumns = [&] {
    const Bitmap screen = picture();
    int columns = 0;
    for (int x = 0; x < screen.width; ++x) columns += screen.row(100)[x] == kRed;
    EXPECT_EQ(std::ranges::count(screen.pixels, kRed), columns * screen.height);
    return columns;
  };
  // The zeros paint an unmoved view again, so a kept picture is used both where it was made and
  // after the view has moved either way.
  for (const float step : {0.f, 0.f, 0.f, 0.5f, 0.f, -1.5f, 0.f}) {
    mainCamera().object().move({step, 0});
    // The loop variable hides the fixture's step(), hence the explicit this.
    this->step();
    // At 20 pixels a unit, the wall's edge at x = -3 is 60 pixels left of the middle, which leaves
    // 100 + 60 = 160 red columns. With the view at 0.5 it is 170, and at -1 it is 140.
    const int expected = 100 + nearestPixel((mainCamera().object().position().x + 3) * 20);
    EXPECT_NEAR(redColumns(), expected, 1) << "with the view at " << mainCamera().object().position().x;
  }
}

TEST_F(RendererTest, AMissingPageIsReportedOnceAndDrawingGoesOn) {
  // The page has to be gone before the sprite is first drawn, while its pixels are still to be
  // loaded.
  std::filesystem::remove(assets / "art/red.png");
  add("{name: Lost, SpriteRenderer: test/red/square}");
  EXPECT_EQ(colorAt({0, 0}), kBlue);
  EXPECT_EQ(colorAt({0, 0}), kBlue);
  // Two paints, but exactly one error: the failed load has to be remembered and not tried and
  // reported with each frame.
  EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("test/red/square")));
}

// Switches between two sets of sheets as a change of scene does, and watches the bytes held for
// pictures. They have to drop when a set is let go and return to the same figure each time it
// comes back; a growing figure would mean that something of the old scene stays behind.
TEST_F(RendererTest, AScenesPicturesGoWithItAndComeBackAsTheyWere) {
  // Drawn large, and one turned, so that each is kept packed, unpacked and filtered.
  const ObjectRef red = add("{name: Red, scale: 4, rotation: 10, SpriteRenderer: test/red/square}");
  const ObjectRef green = add("{name: Green, at: [2, 2], scale: 3, SpriteRenderer: test/green/square}");
  const ObjectRef white = add("{name: White, scale: 2, SpriteRenderer: test/white/dot}");
  const auto sheetOf = [](std::string_view name) { return service<Art>().find(Name(name)).info().sheet; };
  const std::array<const Sheet*, 2> first{sheetOf("test/red/square"), sheetOf("test/green/square")};
  const std::array<const Sheet*, 1> other{sheetOf("test/white/dot")};
  const auto drawWith = [&](std::span<const Sheet* const> sheets) {
    // The number of sheets tells the two sets apart, so the lists must differ in length.
    const bool isFirst = sheets.size() == first.size();
    red.setActive(isFirst);
    green.setActive(isFirst);
    white.setActive(!isFirst);
    renderer->keepSheets(sheets);
    // Several frames, so that the pictures reach the state in which they are kept before their
    // bytes are counted.
    for (int frame = 0; frame < 3; ++frame) renderer->paint(service<Drawing>().compose());  // Stamped by now.
    return renderer->pictureBytes();
  };

  const std::size_t held = drawWith(first);
  // More than two pictures of 40 by 40 pixels at four bytes each, 12,800 bytes, so the comparisons
  // below are not made between near-empty caches.
  EXPECT_GT(held, 2u * 40 * 40 * 4);
  EXPECT_LT(drawWith(other), held / 2) << "the first scene's pictures are let go";
  drawWith(first);
  // Taken before the switching starts, as the reference for the last check.
  const Bitmap before = renderer->paint(service<Drawing>().compose());
  for (int scene = 0; scene < 3; ++scene) {
    drawWith(other);
    EXPECT_EQ(drawWith(first), held) << "after going back " << scene + 1 << " times";
  }
  EXPECT_EQ(difference(renderer->paint(service<Drawing>().compose()), before).pixels, 0);
}

TEST(CoverageTest, PatchesAddUpToTheAreaInsideTheClip) {
  const auto covered = [](const PixelRect& clip) {
    // The diagonals are 80 long, so the area is 80 * 80 / 2 = 3200. The transform flips it and
    // puts its centre at (50, 49.7), off the pixel rows vertically.
    const std::vector<Contour> diamond{{{0, 50.3f}, {-40, 10.3f}, {0, -29.7f}, {40, 10.3f}}};
    CoverageScanner scanner;
    float sum = 0;
    // Coverage runs from 0 to 255, so a patch adds its area times that fraction.
    for (const auto& [area, coverage] : scanner.scan(diamond, Affine::of({50, 60}, 0, {1, -1}), clip)) {
      EXPECT_EQ(area.within(clip), area);
      sum += static_cast<float>(area.width() * area.height() * static_cast<int>(coverage)) / 255;
    }
    return sum;
  };
  EXPECT_NEAR(covered({0, 0, 100, 100}), 3200, 1);
  // A clip is given by two corners, so this one is the right half of the picture. It cuts the
  // diamond through its centre, and each half has to keep 1600.
  EXPECT_NEAR(covered({50, 0, 100, 100}), 1600, 1);
  EXPECT_NEAR(covered({0, 0, 50, 100}), 1600, 1);
}

TEST(CoverageTest, ASmallShapeComesOutTheSameInAnyClipThatHoldsIt) {
  // A square of 2.5 by 2.5 with its edges a quarter into the pixels, so its border is partly
  // covered and its area is 6.25.
  const std::vector<Contour> square{{{10.25f, 80.25f}, {10.25f, 82.75f}, {12.75f, 82.75f}, {12.75f, 80.25f}}};
  const std::vector<Contour> field{{{0, 0}, {0, 100}, {100, 100}, {100, 0}}};
  const auto patches = [&](CoverageScanner& scanner, const PixelRect& clip) {
    const auto scanned = scanner.scan(square, Affine::of({0, 0}, 0, {1, 1}), clip);
    return std::vector<Patch>(scanned.begin(), scanned.end());
  };
  CoverageScanner tight;
  // The clip holds just rows 79 to 83, close around the square, against all 100 rows in the second
  // scan.
  const std::vector<Patch> expected = patches(tight, {0, 79, 100, 84});
  float sum = 0;
  for (const auto& [area, coverage] : expected) {
    sum += static_cast<float>(area.width() * area.height() * static_cast<int>(coverage)) / 255;
  }
  EXPECT_NEAR(sum, 6.25f, 0.05f);

  CoverageScanner used;  // After a shape that filled every row.
  // Nothing of this full field may remain in the scanner's working state and show up in the next
  // scan.
  used.scan(field, Affine::of({0, 0}, 0, {1, 1}), {0, 0, 100, 100});
  const std::vector<Patch> tall = patches(used, {0, 0, 100, 100});
  // Has to stop the test on a mismatch, since the loop uses one index for both lists.
  ASSERT_EQ(tall.size(), expected.size());
  for (std::size_t i = 0; i < tall.size(); ++i) {
    EXPECT_EQ(tall[i].area, expected[i].area) << i;
    EXPECT_EQ(tall[i].coverage, expected[i].coverage) << i;
  }
}

}  // namespace
}  // namespace kordo

namespace kordo {
namespace {

/// A see-through area is laid over the screen in one go, however many runs its slanted edges cut it into; the pixels
/// must be those that painting its patches one by one gives, and what is painted after it must not be held back.
TEST(SoftwarePainterTest, AnAreaGoesOverTheScreenAsItsPatchesWouldOneByOne) {
  // One colour is half clear and the other opaque, so the tiled fill has to blend some pixels and
  // replace others, before the tint fades both.
  Bitmap checks(7, 5);
  for (int y = 0; y < checks.height; ++y) {
    for (int x = 0; x < checks.width; ++x) checks.row(y)[x] = (x + y) % 2 ? 0x80402010 : 0xFF30C0F0;
  }
  const Picture tile{checks, Vec2(1), 7};
  const std::vector<Contour> slanted{{{2.1f, 52}, {38.4f, 70.6f}, {61.7f, 9.2f}, {5.3f, 3}}};
  CoverageScanner scanner;
  const auto scanned = scanner.scan(slanted, Affine::of({0, 0}, 0, {1, 1}), {0, 0, 64, 64});
  const std::vector<Patch> patches(scanned.begin(), scanned.end());
  // With few patches, the two ways of painting would hardly differ and the test would show little.
  ASSERT_GT(patches.size(), 60u);

  const Color see{0.2f, 0.5f, 0.3f, 0.35f};
  const Color tint{1, 1, 1, 0.8f};
  const auto paint = [&](bool together) {
    Bitmap bitmap(64, 64);
    std::ranges::fill(bitmap.pixels, 0xFF806040);
    // SDL does not copy these pixels: the painter writes into the bitmap itself, which therefore
    // has to outlive the surface.
    const SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), 64, 64, 32, 64 * 4, SDL_PIXELFORMAT_ARGB8888));
    SoftwarePainter painter;
    painter.setTarget(*surface);
    painter.setClip({0, 0, 64, 64});
    const Tiling tiling{tile, {1.5f, -2}, {7, 5}};
    if (together) {
      painter.fill(patches, see);
      painter.fill(patches, tint, tiling);
    } else {
      for (const Patch& patch : patches) painter.fill(std::span(&patch, 1), see);
      for (const Patch& patch : patches) painter.fill(std::span(&patch, 1), tint, tiling);
    }
    // This half-clear strip crosses the lower part of the area, so the result changes if it is
    // painted before the fills above.
    painter.fill(std::array{Patch{{0, 60, 64, 64}, 255}}, Color{1, 1, 1, 0.5f});
    // The frame has to be ended before the pixels are read.
    painter.endFrame();
    return bitmap;
  };
  const Bitmap together = paint(true);
  const Bitmap oneByOne = paint(false);
  EXPECT_TRUE(std::ranges::equal(together.pixels, oneByOne.pixels));
}

/// A large picture of rows of one colour each, such as a haze, goes over the target row by row as plain colours,
/// with the same pixels as blending it whole: opaque rows, see-through ones, clear ones and rows of many colours.
TEST(SoftwarePainterTest, AHazeOfPlainRowsLooksAsIfBlendedWhole) {
  // Rows 0 to 9 are opaque, 10 to 99 fade in nine steps from 225 down to 25, 100 to 139 mix
  // colours with clear pixels, and the rest are clear. The fade has to stop by row 109, because
  // the unsigned 250 - step * 25 would wrap after that.
  Bitmap haze(300, 260);
  for (int y = 0; y < haze.height; ++y) {
    for (int x = 0; x < haze.width; ++x) {
      const auto step = static_cast<unsigned>(y / 10);
      Pixel pixel = 0;
      if (y < 10)
        pixel = 0xFF112233;
      else if (y < 100)
        pixel = faded(0xFFFFB45A, 250 - step * 25);
      else if (y < 140)
        pixel = (x * 7 + y) % 5 ? faded(0xFF40C0E0, static_cast<unsigned>(x % 256)) : 0;
      haze.row(y)[x] = pixel;
    }
  }
  const Picture picture{haze, Vec2(1), 11};
  // Just the top byte is used, as the opacity: full, then 128 / 255, about half.
  for (const Pixel tint : {0xFFFFFFFFu, 0x80808080u}) {
    Bitmap bitmap(320, 280);
    // A scattered, opaque backdrop, so a blending error cannot hide behind one convenient colour.
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i)
      bitmap.pixels[i] = 0xFF000000 | static_cast<Pixel>(i * 2654435761u >> 8);
    const Bitmap back = bitmap;
    const SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), 320, 280, 32, 320 * 4, SDL_PIXELFORMAT_ARGB8888));
    SoftwarePainter painter;
    const Color color{1, 1, 1, static_cast<float>(tint >> 24) / 255};
    const PixelRect clip{0, 0, 320, 270};
    for (int frame = 0; frame < 3; ++frame) {  // The first frame filters it; then it is kept.
      // Every frame starts from the same backdrop, or the haze would pile up. The surface points
      // at this buffer, so the pixels have to be restored in place.
      bitmap.pixels = back.pixels;
      painter.setTarget(*surface);
      painter.setClip(clip);
      painter.draw({picture, {{0, 0}, haze.size()}, Affine::translation({7, 9}), color});
      painter.endFrame();
    }
    // Blended whole, by the library, as any other picture is.
    Bitmap whole = back;
    // Pixman takes 16 bits a channel, and multiplying by 0x101 widens a byte exactly: 0xFF becomes
    // 0xFFFF and 0x80 becomes 0x8080.
    const pixman_color_t fade{static_cast<std::uint16_t>((tint >> 24) * 0x101), 0, 0,
                              static_cast<std::uint16_t>((tint >> 24) * 0x101)};
    const PixmanImage mask(pixman_image_create_solid_fill(&fade));
    pixman_image_composite32(PIXMAN_OP_OVER, viewOf(haze).get(), mask.get(), viewOf(whole).get(), 0, 0, 0, 0, 7, 9, 300,
                             270 - 9);
    // Compares the third frame, drawn from the kept picture. Counting the differences lets a
    // failure tell a stray pixel from a wrong row.
    int differ = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) differ += bitmap.pixels[i] != whole.pixels[i];
    EXPECT_EQ(differ, 0) << std::hex << tint;
  }
}

}  // namespace
}  // namespace kordo
