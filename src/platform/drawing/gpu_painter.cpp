/*
 * Paints through SDL's renderer, gathering quads as triangles in vertices_ and sending them
 * together for as long as they share a texture. Drawing and filling choose their texture through
 * use, which flushes when it changes, then append with addQuad. A new clip flushes first too, or
 * it would apply to triangles gathered under the old one. Textures are uploaded when a picture is
 * first needed and cached by its serial. endFrame sends what is left before the cache may drop
 * any, and does not present the frame.
 */
#include "platform/drawing/gpu_painter.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace kordo {
namespace {

// The colours are multiplied by alpha already, so the source factor is one; using the alpha again
// would darken soft edges. It is the same sum as over() in bitmap.h.
SDL_BlendMode premultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Merely asking for OpenGL without a card loads some 60 MiB of emulator, so the system is asked first.
bool mayHaveGraphicsCard() {
#ifdef __linux__
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code ignored;
  return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                             [&](const char* device) { return std::filesystem::exists(device, ignored); });
#else
  return true;
#endif
}

/// Whether OpenGL is imitated on the processor, which costs several times more than painting there directly.
bool graphicsCardIsEmulated() {
  constexpr unsigned kGlRenderer = 0x1F01;
  // Without a current context the renderer does not run on OpenGL, and there is no name to ask
  // for.
  if (!SDL_GL_GetCurrentContext()) return false;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"}, [name](const char* mark) {
           return std::string_view(name).find(mark) != std::string_view::npos;
         });
}

Rect rectOf(const PixelRect& area) { return {{area.left, area.top}, {area.right, area.bottom}}; }

}  // namespace

std::unique_ptr<GpuPainter> GpuPainter::open(SDL_Window& window) {
  const char* chosenDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  // A driver named by the hint skips both checks for a card, except that "software" always gives
  // no painter.
  if (chosenDriver ? std::string_view(chosenDriver) == "software" : !mayHaveGraphicsCard()) return nullptr;
  // SDL reads this hint while it creates the renderer, so it has to be set before.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  RendererHandle renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // Emulation shows only now, because asking for the name needs the context that the renderer
  // made.
  if (!renderer || (!chosenDriver && graphicsCardIsEmulated())) return nullptr;
  // Not every driver supports a custom blend mode, and one that does not is turned down here.
  if (SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlending()) != 0) return nullptr;
  return std::make_unique<GpuPainter>(std::move(renderer));
}

GpuPainter::GpuPainter(RendererHandle renderer) : renderer_(std::move(renderer)) {}

void GpuPainter::setClip(const PixelRect& clip) {
  flush();
  const SDL_Rect area{clip.left, clip.top, clip.width(), clip.height()};
  SDL_RenderSetClipRect(renderer_.get(), &area);
}

void GpuPainter::draw(const Quad& quad) {
  SDL_Texture* texture = textureOf(quad.picture);
  if (!texture) return;
  use(texture);
  const Vec2 size = quad.picture.bitmap.size();
  // Texture coordinates run from 0 to 1: source pixels 16 to 32 of a picture 64 wide become 0.25
  // to 0.5.
  addQuad(quad.source, quad.toTarget, {quad.source.min / size, quad.source.max / size}, pixelOf(quad.tint));
}

void GpuPainter::fill(std::span<const Patch> patches, Color color) {
  use(nullptr);
  const Pixel full = pixelOf(color);
  // Coverage scales all four channels, as premultiplied colours need: 0xFFFF0000 at 128 becomes
  // 0x80800000. Colour belongs to each vertex, so fills of different colours share a batch.
  for (const Patch& patch : patches) addQuad(rectOf(patch.area), {}, {}, faded(full, patch.coverage));
}

void GpuPainter::fill(std::span<const Patch> patches, Color tint, const Tiling& tiling) {
  SDL_Texture* texture = textureOf(tiling.picture);
  if (!texture) return;
  use(texture);
  const Pixel full = pixelOf(tint);
  for (const Patch& patch : patches) {
    tiling.split(patch.area, [&](const PixelRect& tile, const PixelRect& piece) {
      const Rect whole = rectOf(tile);
      const Rect area = rectOf(piece);
      // The part of the tile that the piece shows: from 10 to 20 in a tile that starts at 0 and is
      // 40 wide gives 0.25 to 0.5.
      const Rect uv{(area.min - whole.min) / whole.size(), (area.max - whole.min) / whole.size()};
      addQuad(area, {}, uv, faded(full, patch.coverage));
    });
  }
}

void GpuPainter::endFrame() {
  // Lets go of the texture, which the cache may destroy below. If none was in use, this sends
  // nothing, so the flush after it is still needed.
  use(nullptr);
  flush();
  textures_.endFrame();
}

SDL_Texture* GpuPainter::textureOf(const Picture& picture) {
  const auto upload = [&] {
    const Bitmap& bitmap = picture.pixels();
    TextureHandle texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            bitmap.width, bitmap.height));
    if (texture) {
      SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
      SDL_SetTextureBlendMode(texture.get(), premultipliedBlending());
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return Texture{std::move(texture), bitmap.bytes()};
  };
  // Looking a texture up marks it as used in this frame, and the cache does not evict such
  // entries, so the pointer holds until the batch is sent.
  return textures_.obtain(picture.serial, upload).handle.get();
}

void GpuPainter::use(SDL_Texture* texture) {
  // The waiting triangles belong to the old texture, so they must go before it is replaced.
  if (texture != texture_) flush();
  texture_ = texture;
}

void GpuPainter::addQuad(const Rect& area, const Affine& toTarget, const Rect& uv, Pixel color) {
  const auto channel = [color](int shift) { return static_cast<Uint8>(color >> shift); };
  // Two triangles that share the diagonal from (0, 0) to (1, 1), written out in full because no
  // index list is passed.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 point = toTarget.point(glm::mix(area.min, area.max, corner));
    // Rounding can push a coordinate just past 0 or 1, and SDL refuses geometry with texture
    // coordinates outside that range.
    const Vec2 texel = glm::clamp(glm::mix(uv.min, uv.max, corner), 0.0f, 1.0f);
    vertices_.push_back({{point.x, point.y}, {channel(16), channel(8), channel(0), channel(24)}, {texel.x, texel.y}});
  }
}

void GpuPainter::flush() {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(renderer_.get(), texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

}  // namespace kordo
