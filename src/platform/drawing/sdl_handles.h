/*
 * Ties SDL surfaces, textures and renderers to owning handles that free them, and finds rows of
 * pixels inside a surface.
 */
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kordo {

// One deleter serves all three handles: the pointer's type picks the SDL call.
struct SdlRelease {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlRelease>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlRelease>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlRelease>;

/// A row of a surface of 32-bit pixels.
inline std::uint32_t* rowOf(const SDL_Surface& surface, int y) {
  // The pitch counts bytes, padding included: with 256, each row starts 64 pixels after the last.
  return static_cast<std::uint32_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * (surface.pitch / 4);
}

}  // namespace kordo
