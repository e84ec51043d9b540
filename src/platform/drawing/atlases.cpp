#include "platform/drawing/atlases.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"
#include "platform/drawing/sdl_handles.h"

namespace kordo {
namespace {

/// Swaps red and blue: a PNG's bytes, read as one number, are 0xAABBGGRR.
Pixel fromPng(std::uint32_t bytes) {
  const std::uint32_t abgr = SDL_SwapLE32(bytes);
  return premultiplied((abgr & 0xFF00FF00) | (abgr & 0xFF) << 16 | (abgr >> 16 & 0xFF));
}

SurfaceHandle loadRgba(const std::filesystem::path& file) {
  SurfaceHandle surface(IMG_Load(file.string().c_str()));
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  return SurfaceHandle(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

bool Atlases::keep(std::span<const Sheet* const> sheets) {
  const auto dropped =
      std::erase_if(sheets_, [&](const auto& held) { return std::ranges::find(sheets, held.first) == sheets.end(); });
  for (const Sheet* sheet : sheets) pagesOf(*sheet);
  return dropped > 0;
}

Bitmap Atlases::unpack(Sprite sprite) {
  const SpriteInfo& info = sprite.info();
  const Page& page = pagesOf(*info.sheet).at(info.page).get();
  Bitmap bitmap(std::max(info.width, 1), std::max(info.height, 1));
  bitmap.anchor = info.pivot;
  const auto packed = page.sprites.find(&info);
  if (packed == page.sprites.end()) {
    logError("Cannot draw {}: {}", info.name, page.problem);
    return bitmap;
  }
  const auto& [colors, runs] = packed->second;
  Pixel* next = bitmap.pixels.data();
  for (std::size_t i = 0; i < runs.size(); ++i) next = std::fill_n(next, runs[i], colors[i]);
  return bitmap;
}

const Atlases::Pages& Atlases::pagesOf(const Sheet& sheet) {
  const auto [entry, isNew] = sheets_.try_emplace(&sheet);
  if (!isNew) return entry->second;
  IMG_Init(IMG_INIT_PNG);  // Left to the readers, they would race to do it.
  for (int page = 0; page < std::ssize(sheet.pages); ++page) {
    entry->second.push_back(std::async(std::launch::async, [this, &sheet, page] {
      freeReaders_.acquire();
      Page result = read(sheet, page);
      freeReaders_.release();
      return result;
    }));
  }
  return entry->second;
}

Atlases::Page Atlases::read(const Sheet& sheet, int page) {
  const SurfaceHandle surface = loadRgba(artFolder_ / sheet.pages[page]);
  if (!surface) return {{}, IMG_GetError()};
  Page result{{}, "it lies outside its page"};
  for (const SpriteInfo& sprite : sheet.sprites) {
    const bool inside = sprite.left >= 0 && sprite.top >= 0 && sprite.left + sprite.width <= surface->w &&
                        sprite.top + sprite.height <= surface->h;
    if (sprite.page == page && inside) result.sprites.emplace(&sprite, pack(*surface, sprite));
  }
  return result;
}

Atlases::PackedSprite Atlases::pack(const SDL_Surface& page, const SpriteInfo& sprite) {
  constexpr int kLongestRun = 255;
  PackedSprite packed;
  for (int y = 0; y < sprite.height; ++y) {
    const std::uint32_t* row = rowOf(page, sprite.top + y) + sprite.left;
    for (int x = 0; x < sprite.width;) {
      const int start = x;
      const int limit = std::min(sprite.width, start + kLongestRun);
      while (x < limit && row[x] == row[start]) ++x;
      packed.colors.push_back(fromPng(row[start]));
      packed.runs.push_back(static_cast<std::uint8_t>(x - start));
    }
  }
  packed.colors.shrink_to_fit();
  packed.runs.shrink_to_fit();
  return packed;
}

}  // namespace kordo
