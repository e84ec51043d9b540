#include "platform/drawing/atlases.h"

#include <zstd.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/seconds.h"
#include "platform/drawing/png_rows.h"

namespace kordo {
namespace {

/// Each page being read holds the sprites that it is halfway through, unpacked.
constexpr int kPagesReadAheadAtOnce = 2;
/// Pages are read in the background, and mission 6 reads many while it is played: packing them tighter (level 5)
/// kept 4 to 5 MiB less there, for a tenth of a core more and a slower first frame.
constexpr int kCompressionLevel = 1;

using Packer = std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)>;

/// A sprite is packed this many rows at a time as its page is read, so that a tall one is never held unpacked whole.
constexpr int kRowsPackedAtOnce = 64;

/// Packs the pixels after what is packed already. Unpacked, the pieces follow each other.
void pack(ZSTD_CCtx& packer, std::span<const Pixel> pixels, std::vector<std::byte>& packed) {
  const std::size_t start = packed.size();
  packed.resize(start + ZSTD_compressBound(pixels.size_bytes()));
  const std::size_t size = ZSTD_compressCCtx(&packer, packed.data() + start, packed.size() - start, pixels.data(),
                                             pixels.size_bytes(), kCompressionLevel);
  packed.resize(start + (ZSTD_isError(size) ? 0 : size));
}

}  // namespace

bool Atlases::keep(std::span<const Sheet* const> sheets) {
  wanted_.assign(sheets.begin(), sheets.end());
  return std::erase_if(pages_, [&](const auto& held) { return std::ranges::count(sheets, held.first.first) == 0; }) > 0;
}

bool Atlases::readAhead() {
  auto busy = std::ranges::count_if(
      pages_, [](const auto& held) { return held.second.wait_for(0s) != std::future_status::ready; });
  for (const Sheet* sheet : wanted_) {
    for (int number = 0; number < std::ssize(sheet->pages) && busy < kPagesReadAheadAtOnce; ++number) {
      if (!pages_.contains({sheet, number})) ++busy;
      pageOf(*sheet, number);
    }
  }
  // Said once, on the first call that finds them all read.
  return std::exchange(reading_, busy > 0) && busy == 0;
}

void Atlases::request(Sprite sprite) { pageOf(*sprite.info().sheet, sprite.info().page); }

Bitmap Atlases::unpack(Sprite sprite) {
  const SpriteInfo& info = sprite.info();
  const Page& page = pageOf(*info.sheet, info.page).get();
  Bitmap bitmap(std::max(info.width, 1), std::max(info.height, 1));
  bitmap.anchor = info.pivot;
  if (!page.problem.empty()) logError("Cannot draw {}: {}", info.name, page.problem);
  const auto packed = page.sprites.find(&info);
  if (packed == page.sprites.end()) return bitmap;
  // Its pieces, one after the other, make up the whole picture.
  ZSTD_decompress(bitmap.pixels.data(), std::span(bitmap.pixels).size_bytes(), packed->second.data(),
                  packed->second.size());
  return bitmap;
}

std::size_t Atlases::bytes() const {
  std::size_t sum = 0;
  for (const auto& [place, page] : pages_) {
    if (page.wait_for(0s) != std::future_status::ready) continue;
    for (const auto& [sprite, packed] : page.get().sprites) sum += packed.size();
  }
  return sum;
}

const std::shared_future<Atlases::Page>& Atlases::pageOf(const Sheet& sheet, int number) {
  std::shared_future<Page>& page = pages_[{&sheet, number}];
  if (!page.valid()) page = std::async(std::launch::async, read, artFolder_, &sheet, number);
  return page;
}

Atlases::Page Atlases::read(const std::filesystem::path& artFolder, const Sheet* sheet, int number) {
  if (number < 0 || number >= std::ssize(sheet->pages)) return {{}, "its sheet has no such page"};
  Page page;
  /// The rows not yet packed, and what is packed.
  struct Unfinished {
    std::vector<Pixel> rows;
    std::vector<std::byte> packed;
  };
  std::map<const SpriteInfo*, Unfinished> unfinished;
  for (const SpriteInfo& sprite : sheet->sprites) {
    if (sprite.page == number) unfinished[&sprite];
  }
  // One packer for the whole page, rather than one made and freed for every sprite.
  const Packer packer(ZSTD_createCCtx(), &ZSTD_freeCCtx);
  if (!packer) return {{}, "there is no memory to read it"};
  PngRows rows(artFolder / sheet->pages[number]);
  int y = 0;
  for (auto row = rows.next(); !row.empty(); row = rows.next(), ++y) {
    for (auto& [sprite, sofar] : unfinished) {
      if (y < sprite->top || y >= sprite->top + sprite->height) continue;
      if (sprite->left < 0 || sprite->width < 0 || sprite->left + sprite->width > std::ssize(row)) {
        return {{}, "the index does not fit its page"};
      }
      std::ranges::transform(row.subspan(sprite->left, sprite->width), std::back_inserter(sofar.rows), premultiplied);
      const bool last = y + 1 == sprite->top + sprite->height;
      if (!last && (y + 1 - sprite->top) % kRowsPackedAtOnce != 0) continue;
      pack(*packer, sofar.rows, sofar.packed);
      sofar.rows.clear();
      if (last) {
        sofar.packed.shrink_to_fit();
        page.sprites[sprite] = std::exchange(sofar.packed, {});
        sofar.rows.shrink_to_fit();
      }
    }
  }
  page.problem = rows.problem();
  return page;
}

}  // namespace kordo
