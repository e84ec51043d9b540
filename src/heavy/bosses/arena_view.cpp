#include <algorithm>

#include <limits>

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// Once every live hero is above `entrance`, draws the camera up to its own height, so that the boss stays in view;
/// but never so far from a hero that the view would lose him, at the arena's far end either.
class ArenaView : public Component {
public:
  static void describe(Type<ArenaView>& type) { type.field("entrance", &ArenaView::entrance); }

  void onFrame() override {
    const ObjectRef camera = findByTag(tag::MainCamera);
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    bool inside = true;
    for (const HeroSide& hero : bothHeroes()) {
      if (!hero.isAlive() || !hero.body()) continue;
      const float y = hero.body().position().y;
      inside = inside && y > entrance;
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
    }
    inside = inside && (holding || firstHero().isAlive() || secondHero().isAlive());
    if (inside) {
      const Ref<Camera> view = camera.find<Camera>();
      const float reach = (view ? view->size() : kUsualHalfHeight) - kHeadroom;
      camera.send("HoldHeight", std::max(std::min(position().y, lowest + kGreatestLead), highest - reach));
    }
    if (std::exchange(holding, inside) && !inside) camera.send("ReleaseHeight");
  }

private:
  static constexpr float kGreatestLead = 2.5f;  // Any further above a hero, and the view would lose him.
  static constexpr float kHeadroom = 1.6f;      // His height, and the score and hearts over the top of the view.
  static constexpr float kUsualHalfHeight = 3;

  float entrance = 0;
  bool holding = false;
};

KORDO_COMPONENT(ArenaView);

}  // namespace
}  // namespace kordo
