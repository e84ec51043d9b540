#include <algorithm>

#include "engine/scene/component.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Once every live hero is above `entrance`, draws the camera up to its own height, so that the boss stays in view.
class ArenaView : public Component {
public:
  static void describe(Type<ArenaView>& type) { type.field("entrance", &ArenaView::entrance); }

  void onFrame() override {
    float height = position().y;
    bool inside = true;
    for (const HeroSide& hero : bothHeroes()) {
      if (!hero.isAlive() || !hero.body()) continue;
      inside = inside && hero.body().position().y > entrance;
      height = std::min(height, hero.body().position().y + kGreatestLead);
    }
    inside = inside && (holding || firstHero().isAlive() || secondHero().isAlive());
    if (inside) findByTag(tag::MainCamera).send("HoldHeight", height);
    if (std::exchange(holding, inside) && !inside) findByTag(tag::MainCamera).send("ReleaseHeight");
  }

private:
  static constexpr float kGreatestLead = 2.5f;  // Any further above a hero, and the view would lose him.

  float entrance = 0;
  bool holding = false;
};

KORDO_COMPONENT(ArenaView);

}  // namespace
}  // namespace kordo
