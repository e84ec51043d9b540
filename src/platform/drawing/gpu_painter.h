#pragma once

#include <vector>

#include "platform/drawing/budget_cache.h"
#include "platform/drawing/painter.h"
#include "platform/drawing/sdl_handles.h"

namespace kordo {

/// Paints a window with the graphics card, in batches of triangles.
class GpuPainter final : public Painter {
public:
  /// None if the window has no real graphics card behind it. SDL_RENDER_DRIVER overrules that judgement.
  static std::unique_ptr<GpuPainter> open(SDL_Window& window);

  explicit GpuPainter(RendererHandle renderer);

  SDL_Renderer& renderer() const { return *renderer_; }

  void setClip(const PixelRect& clip) override;
  void draw(const Quad& quad) override;
  void fill(std::span<const Patch> patches, Color color) override;
  void fill(std::span<const Patch> patches, Color tint, const Tiling& tiling) override;
  void endFrame() override;
  void forgetPictures() override { textures_.clear(); }

private:
  struct Texture {
    TextureHandle handle;
    std::size_t size;

    std::size_t bytes() const { return size; }
  };

  static constexpr std::size_t kTextureBudgetBytes = 48 << 20;

  SDL_Texture* textureOf(const Picture& picture);
  void use(SDL_Texture* texture);
  void addQuad(const Rect& area, const Affine& toTarget, const Rect& uv, Pixel color);
  void flush();

  RendererHandle renderer_;
  BudgetCache<std::uint64_t, Texture> textures_{kTextureBudgetBytes};
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace kordo
