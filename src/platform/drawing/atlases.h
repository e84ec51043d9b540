#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <span>
#include <vector>

#include "engine/graphics/sprite.h"
#include "platform/drawing/bitmap.h"

namespace kordo {

/// The pixels of the sheets in use. Pages are read in the background, and their sprites kept compressed:
/// flat-coloured art shrinks to a fraction, and only what is on screen needs unpacking.
class Atlases {
public:
  explicit Atlases(std::filesystem::path artFolder) : artFolder_(std::move(artFolder)) {}

  /// Names the sheets to read ahead, and drops all others. Tells whether it dropped any.
  bool keep(std::span<const Sheet* const> sheets);
  /// Starts on a few more of their pages. Called after each frame, so that what is on screen always comes first.
  /// Tells when the last of them has just been read.
  bool readAhead();
  /// Starts on a sprite's page at once.
  void request(Sprite sprite);

  /// The trimmed picture, anchored at its pivot. Waits for its page.
  Bitmap unpack(Sprite sprite);

  /// The packed pixels of the pages read so far.
  std::size_t bytes() const;

private:
  struct Page {
    std::map<const SpriteInfo*, std::vector<std::byte>> sprites;
    std::string problem;
  };

  const std::shared_future<Page>& pageOf(const Sheet& sheet, int number);
  static Page read(const std::filesystem::path& artFolder, const Sheet* sheet, int number);

  std::filesystem::path artFolder_;
  std::vector<const Sheet*> wanted_;
  std::map<std::pair<const Sheet*, int>, std::shared_future<Page>> pages_;
  bool reading_ = false;
};

}  // namespace kordo
