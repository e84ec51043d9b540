/*
 * Loads the layer table when the service is built and turns names or numbers from data into layer
 * numbers and 32-bit masks. readMask() relies on read() for each layer of a list, and separate()
 * applies the ignore rules to the table of layers that meet.
 */
#include "engine/scene/layers.h"

namespace kordo {

Layers::Layers() {
  reportingProblems([this] {
    const Data& file = dataFile("layers.yaml");
    file.allowKeys({"layers", "unseen", "ignores"});
    // Names come first, because the masks below look them up in names_ through find().
    for (const auto& [name, layer] : file["layers"].entries()) names_[read(layer)] = name;
    unseen_ = readMask(file["unseen"]);
    for (const auto& [name, others] : file["ignores"].entries()) {
      separate(read(others.withText(name.str())), readMask(others));
    }
  });
}

int Layers::find(Name name) const {
  return static_cast<int>(std::find(names_.begin(), names_.end(), name) - names_.begin());
}

int Layers::number(Name name) const {
  const int layer = find(name);
  if (layer == kCount) throw FailedCall(fmt::format("there is no layer \"{}\"", name));
  return layer;
}

int Layers::read(const Data& layer) const {
  const int found = layer.isInteger() ? layer.integer() : find(layer.name());
  if (found < 0 || found >= kCount) layer.fail(fmt::format("unknown layer \"{}\"", layer.text()));
  return found;
}

LayerMask Layers::readMask(const Data& layers) const {
  if (layers.isMap()) {
    layers.allowKeys({"except"});
    return ~readMask(layers["except"]);
  }
  LayerMask mask{0};
  for (const Data& layer : layers.expandedItems()) mask = mask | LayerMask::only(read(layer));
  return mask;
}

void Layers::separate(int layer, LayerMask others) {
  // Clears the bits in both directions, so that meets(a).has(b) and meets(b).has(a) keep agreeing.
  meets_[layer].bits &= ~others.bits;
  for (int other = 0; other < kCount; ++other) {
    if (others.has(other)) meets_[other].bits &= ~LayerMask::only(layer).bits;
  }
}

void decode(const Data& data, Loader&, LayerMask& out) { out = service<Layers>().readMask(data); }

}  // namespace kordo
