#include "platform/drawing/atlases.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/seconds.h"
#include "platform/drawing/png_rows.h"

namespace kordo {
namespace {

constexpr int kPagesReadAheadAtOnce = 3;
constexpr std::size_t kLongestRun = 255;

}  // namespace

bool Atlases::keep(std::span<const Sheet* const> sheets) {
  wanted_.assign(sheets.begin(), sheets.end());
  return std::erase_if(pages_, [&](const auto& held) { return std::ranges::count(sheets, held.first.first) == 0; }) > 0;
}

void Atlases::readAhead() {
  auto busy = std::ranges::count_if(
      pages_, [](const auto& held) { return held.second.wait_for(0s) != std::future_status::ready; });
  for (const Sheet* sheet : wanted_) {
    for (int number = 0; number < std::ssize(sheet->pages) && busy < kPagesReadAheadAtOnce; ++number) {
      if (!pages_.contains({sheet, number})) ++busy;
      pageOf(*sheet, number);
    }
  }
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
  const auto& [colors, runs] = packed->second;
  Pixel* next = bitmap.pixels.data();
  for (std::size_t i = 0; i < runs.size(); ++i) next = std::fill_n(next, runs[i], colors[i]);
  return bitmap;
}

const std::shared_future<Atlases::Page>& Atlases::pageOf(const Sheet& sheet, int number) {
  std::shared_future<Page>& page = pages_[{&sheet, number}];
  if (!page.valid()) page = std::async(std::launch::async, read, artFolder_, &sheet, number);
  return page;
}

Atlases::Page Atlases::read(const std::filesystem::path& artFolder, const Sheet* sheet, int number) {
  if (number < 0 || number >= std::ssize(sheet->pages)) return {{}, "its sheet has no such page"};
  Page page;
  for (const SpriteInfo& sprite : sheet->sprites) {
    if (sprite.page == number) page.sprites[&sprite];
  }
  PngRows rows(artFolder / sheet->pages[number]);
  int y = 0;
  for (auto row = rows.next(); !row.empty(); row = rows.next(), ++y) {
    for (auto& [sprite, packed] : page.sprites) {
      if (y < sprite->top || y >= sprite->top + sprite->height) continue;
      if (sprite->left < 0 || sprite->width < 0 || sprite->left + sprite->width > std::ssize(row)) {
        return {{}, "the index does not fit its page"};
      }
      packed.addRow(row.subspan(sprite->left, sprite->width));
      if (y + 1 == sprite->top + sprite->height) packed = PackedSprite(packed);  // A copy has no spare capacity.
    }
  }
  page.problem = rows.problem();
  return page;
}

void Atlases::PackedSprite::addRow(std::span<const std::uint32_t> straight) {
  for (std::size_t x = 0; x < straight.size();) {
    const std::size_t start = x;
    const std::size_t limit = std::min(straight.size(), start + kLongestRun);
    while (x < limit && straight[x] == straight[start]) ++x;
    colors.push_back(premultiplied(straight[start]));
    runs.push_back(static_cast<std::uint8_t>(x - start));
  }
}

}  // namespace kordo
