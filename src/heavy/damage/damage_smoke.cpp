#include "heavy/damage/armour.h"

namespace kordo {
namespace {

/// On a damage bar: its owner starts to smoke when the bar is told that count.
class DamageSmoke : public Component {
public:
  static void describe(Type<DamageSmoke>& type) {
    type.field("smoke", &DamageSmoke::smoke);
    type.field("count", &DamageSmoke::count);
    type.field("countsDown", &DamageSmoke::countsDown);
    type.message("BarraDamageBullet", &DamageSmoke::BarraDamageBullet);
  }

private:
  void BarraDamageBullet(int shown) { show(smoke, countsDown ? shown <= count : shown >= count); }

  ObjectRef smoke;
  int count = 5;
  bool countsDown = false;  // The bar is told the life that is left, not the hits taken.
};

KORDO_COMPONENT(DamageSmoke);

}  // namespace
}  // namespace kordo
