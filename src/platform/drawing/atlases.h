#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <semaphore>
#include <span>
#include <vector>

#include "engine/graphics/sprite.h"
#include "platform/drawing/bitmap.h"

namespace kordo {

/// The pixels of the sheets in use. Pages are read in the background, and their sprites kept run-length packed:
/// flat-coloured art shrinks to a fraction, and only what is on screen needs unpacking.
class Atlases {
public:
  explicit Atlases(std::filesystem::path artFolder) : artFolder_(std::move(artFolder)) {}

  /// Starts reading these sheets and drops all others. Tells whether it dropped any.
  bool keep(std::span<const Sheet* const> sheets);

  /// The trimmed picture, anchored at its pivot. Waits for its page, which is read now if nobody announced it.
  Bitmap unpack(Sprite sprite);

private:
  struct PackedSprite {
    std::vector<Pixel> colors;
    std::vector<std::uint8_t> runs;
  };
  struct Page {
    std::map<const SpriteInfo*, PackedSprite> sprites;
    std::string problem;
  };
  using Pages = std::vector<std::shared_future<Page>>;

  /// Each reader holds a whole page, up to 16 MiB, while it works.
  static constexpr int kReaders = 4;

  const Pages& pagesOf(const Sheet& sheet);
  Page read(const Sheet& sheet, int page);
  static PackedSprite pack(const SDL_Surface& page, const SpriteInfo& sprite);

  std::filesystem::path artFolder_;
  std::counting_semaphore<kReaders> freeReaders_{kReaders};
  std::map<const Sheet*, Pages> sheets_;
};

}  // namespace kordo
