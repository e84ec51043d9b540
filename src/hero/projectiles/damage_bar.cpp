#include "engine/graphics/sprite_renderer.h"

namespace kordo {
namespace {

/// How a bar reads its owner's hit count.
struct Scale {
  int stages;
  int firstHit;  ///< The count that shows the first picture.
};

Scale scaleFor(Name owner) {
  if (owner == "Boss") return {50, 1};
  if (owner == "Cañon Boss") return {40, 1};
  if (owner.isOneOf("Puerta_Boss_A", "Puerta_Boss_B")) return {20, 1};
  if (owner.isOneOf("Bunker_Derecha", "Bunker_Izquierda")) return {20, 0};
  return {10, 0};
}

/// Shows how many hits its parent has taken. The parent's name says how many it can take.
class BarraDamage : public Component {
public:
  static void describe(Type<BarraDamage>& type) {
    type.field("barraDamage", &BarraDamage::barraDamage);
    type.message("BarraDamageBullet", &BarraDamage::BarraDamageBullet);
  }

private:
  void BarraDamageBullet(int hits) {
    const auto [stages, firstHit] = scaleFor(object().parent() ? object().parent().name() : Name());
    const int last = stages - 1;
    const int stage = barraDamage.count() == stages ? std::clamp(hits - firstHit, 0, last) : last;
    if (barraDamage.hasIndex(stage)) sprite().setSprite(barraDamage[stage]);
  }

  List<Sprite> barraDamage;
};

KORDO_COMPONENT(BarraDamage);

}  // namespace
}  // namespace kordo
