/*
 * Paints the game's current drawing into PNG files: at set times, at regular intervals and at the
 * end of a run. afterFrames() is to be called as the frame count grows, and finish() once after
 * the last frame. Regular pictures can also be kept in tiles_ as small labelled copies, which are
 * written out as a sheet when enough have gathered. A failed save turns allSaved_ false for good,
 * and finish() returns it.
 */
#include "rig/photographer.h"

#include "engine/core/log.h"
#include "engine/graphics/art.h"
#include "engine/graphics/drawing.h"
#include "engine/scene/scene.h"
#include "rig/frames.h"
#include "rig/labels.h"

namespace kordo::rig {
namespace {

constexpr int kSheetColumns = 3;
constexpr int kSheetRows = 4;
constexpr int kTileWidth = 640;
constexpr int kTileGap = 4;
constexpr Pixel kGapColor = 0xFF000000;

// Halves the width until it fits, with the tile width as the floor: 2560 goes to 1280 and then
// 640, 1000 straight to 640. Narrower pictures stay as they are.
Bitmap shrunkToTile(Bitmap picture) {
  while (picture.width > kTileWidth) {
    const int width = std::max(kTileWidth, picture.width / 2);
    picture = resized(picture, width, std::max(1, picture.height * width / picture.width));
  }
  return picture;
}

// Needs at least one tile, and takes the first one's size for every cell, so the tiles must be
// equally large. Five tiles make two rows; the sixth cell keeps the gap color.
Bitmap tiled(const std::vector<Bitmap>& tiles) {
  const int count = static_cast<int>(tiles.size());
  const int across = tiles[0].width + kTileGap;
  const int down = tiles[0].height + kTileGap;
  const int rows = (count + kSheetColumns - 1) / kSheetColumns;
  Bitmap sheet(std::min(count, kSheetColumns) * across - kTileGap, rows * down - kTileGap);
  std::ranges::fill(sheet.pixels, kGapColor);
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < tiles[i].height; ++y) {
      std::copy_n(tiles[i].row(y), tiles[i].width,
                  sheet.row(i / kSheetColumns * down + y) + i % kSheetColumns * across);
    }
  }
  return sheet;
}

}  // namespace

void Photographer::afterFrames(int frames) {
  // Shots that are taken leave the list, so none is taken twice and finish() finds only the rest.
  std::erase_if(options_.shots, [&](const Shot& shot) {
    const bool due = shot.seconds && framesIn(*shot.seconds) <= frames;
    if (due) shoot(shot.file);
    return due;
  });

  // Frame 0 would pass the modulo test, so it is ruled out by itself. An interval that comes to 0
  // frames counts as 1, which also keeps the modulo from dividing by zero.
  if (!options_.everySeconds || frames == 0 || frames % std::max(1, framesIn(*options_.everySeconds)) != 0) return;
  const double seconds = secondsIn(frames);
  if (!options_.folder.empty()) shoot(fmt::format("{}/{:07.2f}.png", options_.folder, seconds));
  if (!options_.sheet.empty()) addTile(seconds);
}

bool Photographer::finish() {
  for (const Shot& shot : options_.shots) {
    if (shot.seconds) {
      logWarning("The run ended before {} was due", shot.file);
      allSaved_ = false;
    } else {
      shoot(shot.file);
    }
  }
  // Writes the last, partly filled sheet. A full one has already been saved and cleared by
  // addTile().
  if (!tiles_.empty()) saveSheet();
  return allSaved_;
}

Renderer& Photographer::renderer() {
  // Built on the first picture, so a run without pictures never makes a renderer.
  if (!renderer_) renderer_.emplace(assetFolder());
  renderer_->keepSheets(service<Art>().sheetsInUse());
  return *renderer_;
}

void Photographer::save(Bitmap picture, const std::filesystem::path& file) {
  allSaved_ &= savePng(std::move(picture), file);
}

void Photographer::shoot(const std::filesystem::path& file) {
  save(renderer().paint(service<Drawing>().compose()), file);
}

void Photographer::addTile(double seconds) {
  DrawList list = service<Drawing>().compose();
  const float size = list.size().x / 40;
  // The label goes into this list only; the files that shoot() writes are without it.
  addLabel(list, fmt::format("{:g} s  {}", seconds, sceneName()), Vec2(size / 3), size);
  tiles_.push_back(shrunkToTile(renderer().paint(list)));
  if (tiles_.size() == kSheetColumns * kSheetRows) saveSheet();
}

void Photographer::saveSheet() {
  std::filesystem::path file = options_.sheet;
  // The first sheet keeps the name as given, later ones are numbered: run.png, run_2.png,
  // run_3.png.
  if (++sheetsSaved_ > 1) file.replace_filename(fmt::format("{}_{}.png", file.stem().string(), sheetsSaved_));
  save(tiled(tiles_), file);
  tiles_.clear();
}

}  // namespace kordo::rig
