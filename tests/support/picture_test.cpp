/*
 * Writes a small art folder of plain squares to the temporary directory, then sets up the art
 * service, a renderer and a camera on it, so that tests can draw the world and read single pixels.
 * The folder has to be complete before the art and the renderer are made from it, and the renderer
 * is released before the folder is deleted.
 */
#include "support/picture_test.h"

#include <SDL_image.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/graphics/art.h"
#include "engine/graphics/camera.h"
#include "platform/drawing/sdl_handles.h"

namespace kordo {
namespace {

nlohmann::json writeSheet(const std::filesystem::path& folder, const std::string& name, Pixel color) {
  const SurfaceHandle page(SDL_CreateRGBSurfaceWithFormat(0, 80, 40, 32, SDL_PIXELFORMAT_ARGB8888));
  // The page is two cells of 40 by 40. The first is filled whole; the second, from x 40, gets 20
  // by 20 in its middle. SDL clears a new surface to zero, so the rest stays transparent black.
  for (const SDL_Rect& area : {SDL_Rect{0, 0, 40, 40}, SDL_Rect{50, 10, 20, 20}})
    SDL_FillRect(page.get(), &area, color);
  IMG_SavePNG(page.get(), (folder / (name + ".png")).c_str());
  const auto spriteAt = [](int left) -> nlohmann::json {
    return {{"page", 0}, {"rect", {left, 0, 40, 40}}, {"pivot", {20, 20}}, {"box", {-50, -50, 100, 100}}};
  };
  return {{"scale", 0.4}, {"pages", {name + ".png"}}, {"sprites", {{"square", spriteAt(0)}, {"dot", spriteAt(40)}}}};
}

}  // namespace

// The process number keeps test programs that run side by side out of each other's folders. Tests
// in one process share the name, so the destructor must remove the folder: copying the fonts onto
// existing files would throw.
PictureTest::PictureTest() : assets(std::filesystem::temp_directory_path() / fmt::format("kordo-art-{}", getpid())) {
  const std::filesystem::path art = assets / "art";
  std::filesystem::create_directories(art);
  std::filesystem::copy(assetFolder() / "fonts", assets / "fonts");
  std::ofstream(art / "index.json") << nlohmann::json{{"sheets",
                                                       {{"test/red", writeSheet(art, "red", kRed)},
                                                        {"test/green", writeSheet(art, "green", kGreen)},
                                                        {"test/white", writeSheet(art, "white", kWhitePixel)}}}};
  provide<Art>(std::make_unique<Art>(assets));
  renderer = std::make_unique<Renderer>(assets);
  world().setScreenSize({200, 200});
  add("{name: Camera, tag: MainCamera, Camera: {size: 5, background: '#0000ff'}}");
}

PictureTest::~PictureTest() {
  renderer.reset();
  std::filesystem::remove_all(assets);
}

Bitmap PictureTest::picture() {
  renderer->keepSheets(service<Art>().sheetsInUse());
  return renderer->paint(service<Drawing>().compose());
}

Pixel PictureTest::colorAt(Vec2 point) {
  const Bitmap screen = picture();
  const glm::ivec2 pixel = mainCamera().worldToScreen(point);
  // Screen pixels count from the bottom and bitmap rows from the top. The world's origin, pixel
  // (100, 100), is thus read from row 200 - 1 - 100 = 99. The point must lie in view, as the pixel
  // serves directly as an index.
  return screen.row(screen.height - 1 - pixel.y)[pixel.x];
}

}  // namespace kordo
