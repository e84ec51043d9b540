#include "platform/drawing/pictures.h"

namespace kordo {
namespace {

constexpr int kMostHalvings = 5;
constexpr int kLetteringIdleFrames = 30;
/// Text that swells or shrinks is lettered again only when its size is this far off.
constexpr float kLetteringStretch = 0.15f;

/// A copy of `frame`, which may reach outside the bitmap. Inside `smear`, the nearest edge pixel fills the excess.
Bitmap framed(const Bitmap& bitmap, const PixelRect& frame, const PixelRect& smear) {
  Bitmap result(frame.width(), frame.height());
  result.anchor = bitmap.anchor - Vec2(frame.left, frame.top);
  const PixelRect area = frame.within(smear);
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* from = bitmap.row(std::clamp(y, 0, bitmap.height - 1));
    Pixel* to = result.row(y - frame.top);
    for (int x = area.left; x < area.right; ++x) to[x - frame.left] = from[std::clamp(x, 0, bitmap.width - 1)];
  }
  return result;
}

/// Where the sprite's box lies around its trimmed picture.
PixelRect boxAround(const SpriteInfo& sprite) {
  const Affine toBitmap = Affine::translation(sprite.pivot) * Affine::scaling(Vec2(1, -1) * sprite.sheet->scale);
  PixelRect box = pixelsIn(toBitmap.bounds(sprite.box));
  box.right = std::max(box.right, box.left + 1);
  box.bottom = std::max(box.bottom, box.top + 1);
  return box;
}

Bitmap cutOut(const Bitmap& trimmed, const SpriteInfo& sprite, Cut cut) {
  const PixelRect own{0, 0, trimmed.width, trimmed.height};
  const PixelRect box = boxAround(sprite);
  if (cut == Cut::Box) {
    Bitmap result = framed(trimmed, box, own);
    result.anchor = {0, 0};
    return result;
  }
  if (cut == Cut::Upright) {
    const PixelRect frame{-1, -1, own.right + 1, own.bottom + 1};
    return framed(
        trimmed, frame,
        {box.left >= 0 ? frame.left : 0, box.top >= 0 ? frame.top : 0, box.right <= own.right ? frame.right : own.right,
         box.bottom <= own.bottom ? frame.bottom : own.bottom});
  }
  Bitmap result = framed(trimmed, {-2, -2, own.right + 2, own.bottom + 2}, own);
  if (cut == Cut::Silhouette) {
    // Shadows and glows, at under half strength, are not part of the shape.
    for (Pixel& pixel : result.pixels) pixel = (std::max(alphaOf(pixel) * 2, 255U) - 255) * 0x01010101;
  }
  return result;
}

}  // namespace

Pictures::Pictures(const std::filesystem::path& assetsFolder)
    : atlases_(assetsFolder / "art"), letterer_(assetsFolder / "fonts") {}

const Picture& Pictures::of(Sprite sprite, Cut cut, float zoom) {
  // Filtering skips pixels below half size, so smaller sizes start from a halved copy.
  constexpr float kSmallestRatio = 0.45f;
  int times = 0;
  for (float ratio = zoom / sprite.info().sheet->scale; ratio < kSmallestRatio && times < kMostHalvings; ratio *= 2) {
    ++times;
  }
  return halved(sprite, cut, times);
}

const Picture& Pictures::halved(Sprite sprite, Cut cut, int times) {
  const SpriteKey key{&sprite.info(), cut, times};
  return sprites_.obtain(key, [&] {
    const Picture& whole = pixelsOf(sprite, cut, times);
    Picture picture{{}, whole.density, whole.serial, [this, sprite, cut, times]() -> const Bitmap& {
                      return pixelsOf(sprite, cut, times).bitmap;
                    }};
    picture.bitmap.width = whole.bitmap.width;
    picture.bitmap.height = whole.bitmap.height;
    picture.bitmap.anchor = whole.bitmap.anchor;
    return picture;
  });
}

const Picture& Pictures::pixelsOf(Sprite sprite, Cut cut, int times) {
  const SpriteKey key{&sprite.info(), cut, times};
  return pixels_.obtain(key, [&] {
    Bitmap bitmap = cutOut(atlases_.unpack(sprite), sprite.info(), cut);
    Vec2 density = cut == Cut::Box ? bitmap.size() / sprite.box().size() : Vec2(sprite.info().sheet->scale);
    // Only the size that is drawn is kept: the larger steps on the way are let go.
    for (int time = 0; time < times; ++time) {
      Bitmap smaller = resized(bitmap, (bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
      density = density * smaller.size() / bitmap.size();  // In this order, as the pictures were always placed.
      bitmap = std::move(smaller);
    }
    // The same picture made again keeps its number, so that what the painters made of it still serves.
    const auto [serial, fresh] = serials_.try_emplace(key, lastSerial_ + 1);
    if (fresh) ++lastSerial_;
    return Picture{std::move(bitmap), density, serial->second, {}};
  });
}

const Picture& Pictures::of(const Lettering& lettering, float zoom) {
  const auto known = std::ranges::find_if(letterings_, [&](const Lettered& entry) {
    return std::abs(zoom / entry.scale - 1) < kLetteringStretch && entry.lettering == lettering;
  });
  if (known != letterings_.end()) {
    // A near miss serves only until it expires, so text that has come to rest is sharp again soon.
    if (std::abs(zoom / known->scale - 1) < 1e-3f) known->idleFrames = 0;
    return known->picture;
  }
  letterings_.push_back({lettering, zoom, {letterer_.letter(lettering, zoom), Vec2(zoom), ++lastSerial_}});
  return letterings_.back().picture;
}

bool Pictures::keepSheets(std::span<const Sheet* const> sheets) {
  const bool dropped = atlases_.keep(sheets);
  if (dropped) {
    sprites_.clear();
    pixels_.clear();
    serials_.clear();
  }
  return dropped;
}

void Pictures::beginFrame(const DrawList& list) {
  for (const DrawCommand& command : list.commands()) {
    if (const Sprite sprite = spriteOf(command)) atlases_.request(sprite);
  }
}

std::size_t Pictures::bytes() const {
  std::size_t sum = atlases_.bytes() + sprites_.bytes() + pixels_.bytes();
  for (const Lettered& entry : letterings_) sum += entry.picture.bytes();
  return sum;
}

bool Pictures::endFrame() {
  const bool settled = atlases_.readAhead();
  sprites_.endFrame();
  pixels_.endFrame();
  for (Lettered& entry : letterings_) ++entry.idleFrames;
  letterings_.remove_if([](const Lettered& entry) { return entry.idleFrames > kLetteringIdleFrames; });
  return settled;
}

}  // namespace kordo
