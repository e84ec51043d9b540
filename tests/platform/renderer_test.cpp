#include "engine/graphics/camera.h"
#include "platform/drawing/coverage.h"
#include "platform/drawing/sdl_handles.h"
#include "platform/drawing/software_painter.h"
#include "support/picture_test.h"

namespace kordo {
namespace {

using RendererTest = PictureTest;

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
    object.setActive(false);
  }
}

TEST_F(RendererTest, FilteringLeavesNoDarkFringe) {
  add("{name: Paper, scale: 20, SpriteRenderer: {sprite: test/white/square, order: 0}}");
  add("{name: Dot, scale: 3.3, rotation: 33, SpriteRenderer: test/white/dot}");
  add("{name: Speck, at: [3, 3], scale: 0.3, SpriteRenderer: test/white/dot}");
  EXPECT_EQ(std::ranges::count(picture().pixels, kWhitePixel), 200 * 200);
}

TEST_F(RendererTest, ATintDarkensASpriteWithoutMakingItSeeThrough) {
  add("{name: Tinted, SpriteRenderer: {sprite: test/white/square, color: '#ff0000'}}");
  EXPECT_EQ(colorAt({0, 0}), kRed);
  EXPECT_EQ(colorAt({0, 0}), kRed) << "from the cache";
}

TEST_F(RendererTest, APictureFarLargerThanTheScreenIsKeptAsFarAsTheScreenShowsIt) {
  // Its left edge, with the margin that sprites have, is on the screen at x = -3. Everything to the right of that is
  // red, wherever the view goes.
  add("{name: Wall, at: [60, 0], scale: 120, SpriteRenderer: test/red/square}");
  const auto redColumns = [&] {
    const Bitmap screen = picture();
    int columns = 0;
    for (int x = 0; x < screen.width; ++x) columns += screen.row(100)[x] == kRed;
    EXPECT_EQ(std::ranges::count(screen.pixels, kRed), columns * screen.height);
    return columns;
  };
  for (const float step : {0.f, 0.f, 0.f, 0.5f, 0.f, -1.5f, 0.f}) {
    mainCamera().object().move({step, 0});
    this->step();
    const int expected = 100 + nearestPixel((mainCamera().object().position().x + 3) * 20);
    EXPECT_NEAR(redColumns(), expected, 1) << "with the view at " << mainCamera().object().position().x;
  }
}

TEST_F(RendererTest, AMissingPageIsReportedOnceAndDrawingGoesOn) {
  std::filesystem::remove(assets / "art/red.png");
  add("{name: Lost, SpriteRenderer: test/red/square}");
  EXPECT_EQ(colorAt({0, 0}), kBlue);
  EXPECT_EQ(colorAt({0, 0}), kBlue);
  EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("test/red/square")));
}

TEST(CoverageTest, PatchesAddUpToTheAreaInsideTheClip) {
  const auto covered = [](const PixelRect& clip) {
    const std::vector<Contour> diamond{{{0, 50.3f}, {-40, 10.3f}, {0, -29.7f}, {40, 10.3f}}};
    CoverageScanner scanner;
    float sum = 0;
    for (const auto& [area, coverage] : scanner.scan(diamond, Affine::of({50, 60}, 0, {1, -1}), clip)) {
      EXPECT_EQ(area.within(clip), area);
      sum += static_cast<float>(area.width() * area.height() * static_cast<int>(coverage)) / 255;
    }
    return sum;
  };
  EXPECT_NEAR(covered({0, 0, 100, 100}), 3200, 1);
  EXPECT_NEAR(covered({50, 0, 100, 100}), 1600, 1);
  EXPECT_NEAR(covered({0, 0, 50, 100}), 1600, 1);
}

TEST(CoverageTest, ASmallShapeComesOutTheSameInAnyClipThatHoldsIt) {
  const std::vector<Contour> square{{{10.25f, 80.25f}, {10.25f, 82.75f}, {12.75f, 82.75f}, {12.75f, 80.25f}}};
  const std::vector<Contour> field{{{0, 0}, {0, 100}, {100, 100}, {100, 0}}};
  const auto patches = [&](CoverageScanner& scanner, const PixelRect& clip) {
    const auto scanned = scanner.scan(square, Affine::of({0, 0}, 0, {1, 1}), clip);
    return std::vector<Patch>(scanned.begin(), scanned.end());
  };
  CoverageScanner tight;
  const std::vector<Patch> expected = patches(tight, {0, 79, 100, 84});
  float sum = 0;
  for (const auto& [area, coverage] : expected) {
    sum += static_cast<float>(area.width() * area.height() * static_cast<int>(coverage)) / 255;
  }
  EXPECT_NEAR(sum, 6.25f, 0.05f);

  CoverageScanner used;  // After a shape that filled every row.
  used.scan(field, Affine::of({0, 0}, 0, {1, 1}), {0, 0, 100, 100});
  const std::vector<Patch> tall = patches(used, {0, 0, 100, 100});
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
  Bitmap checks(7, 5);
  for (int y = 0; y < checks.height; ++y) {
    for (int x = 0; x < checks.width; ++x) checks.row(y)[x] = (x + y) % 2 ? 0x80402010 : 0xFF30C0F0;
  }
  const Picture tile{checks, Vec2(1), 7};
  const std::vector<Contour> slanted{{{2.1f, 52}, {38.4f, 70.6f}, {61.7f, 9.2f}, {5.3f, 3}}};
  CoverageScanner scanner;
  const auto scanned = scanner.scan(slanted, Affine::of({0, 0}, 0, {1, 1}), {0, 0, 64, 64});
  const std::vector<Patch> patches(scanned.begin(), scanned.end());
  ASSERT_GT(patches.size(), 60u);

  const Color see{0.2f, 0.5f, 0.3f, 0.35f};
  const Color tint{1, 1, 1, 0.8f};
  const auto paint = [&](bool together) {
    Bitmap bitmap(64, 64);
    std::ranges::fill(bitmap.pixels, 0xFF806040);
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
    painter.fill(std::array{Patch{{0, 60, 64, 64}, 255}}, Color{1, 1, 1, 0.5f});
    painter.endFrame();
    return bitmap;
  };
  const Bitmap together = paint(true);
  const Bitmap oneByOne = paint(false);
  EXPECT_TRUE(std::ranges::equal(together.pixels, oneByOne.pixels));
}

}  // namespace
}  // namespace kordo
