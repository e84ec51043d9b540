#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/decode.h"
#include "engine/scene/service.h"

namespace kordo {

/// A set of layers. Data writes it as a list of names, or as `{except: [names]}`.
struct LayerMask {
  std::uint32_t bits = ~0u;

  static constexpr LayerMask only(int layer) { return {1u << layer}; }
  constexpr bool has(int layer) const { return (bits >> layer & 1) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
};

void decode(const Data& data, Loader& loader, LayerMask& out);

/// The layers' names and numbers, and which of them meet, from data/layers.yaml.
class Layers : public Service {
public:
  static constexpr int kCount = 32;

  Layers();

  /// Fails the call for an unknown name.
  int number(Name name) const;
  /// Reads a name or a number.
  int read(const Data& layer) const;
  LayerMask readMask(const Data& layers) const;
  /// The layers that this one has contacts with.
  LayerMask meets(int layer) const { return meets_.at(static_cast<std::size_t>(layer)); }
  /// The layers that 2D line casts pass through.
  LayerMask unseen() const { return unseen_; }

private:
  int find(Name name) const;
  void separate(int layer, LayerMask others);

  std::array<Name, kCount> names_;
  std::array<LayerMask, kCount> meets_;
  LayerMask unseen_{0};
};

}  // namespace kordo
