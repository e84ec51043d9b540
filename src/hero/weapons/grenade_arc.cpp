#include "hero/weapons/grenade_arc.h"

#include "engine/graphics/sprite_renderer.h"
#include "foundation/tags.h"
#include "hero/weapons/weapon_arm.h"

namespace kordo {
namespace {

/// In arcade aiming, the dotted arc that shows where the throw meter would land a grenade.
class GranadaParabola : public Component {
public:
  static void describe(Type<GranadaParabola>& type) {
    type.field("spriteParabola", &GranadaParabola::spriteParabola);
    type.message("FuerzaGranada", &GranadaParabola::FuerzaGranada);
  }

private:
  static constexpr int kGroups = 16;
  static constexpr int kStraightDown = 17;

  void FuerzaGranada(int strength) {
    sprite().setEnabled(true);
    const bool isFirstHeros = object().parent().parent().hasTag(tag::Player);
    const int facing = static_cast<int>((isFirstHeros ? firstHero() : secondHero()).facing);
    if (!isFacing(facing)) return;
    const int group = landingGroupOf(facing);
    sprite().setSprite(spriteParabola[std::min(group, kGroups - group)][strength]);
    if (group != 0) sprite().setFlipX(facing >= kStraightDown);
  }

  List<List<Sprite>> spriteParabola;  // From straight up to straight down by the right; then by strength.
};

/// Puts a collider where the grenade cross lies.
class InstanciarColisionadorGranada : public Component {
public:
  static void describe(Type<InstanciarColisionadorGranada>& type) {
    type.field("colisionadorGranada", &InstanciarColisionadorGranada::colisionadorGranada);
  }

private:
  void onCreate() override { spawn(colisionadorGranada, findByName("cruz Granadas").position()); }

  TemplateRef colisionadorGranada;
};

KORDO_COMPONENT(GranadaParabola);
KORDO_COMPONENT(InstanciarColisionadorGranada);

}  // namespace
}  // namespace kordo
