/*
 * Steps a sign through its damage pictures bullet by bullet, then hands it to the animator for the
 * fall. `contador` is the index of the picture reached; once it comes too near the end of
 * `_sprite`, the next bullet knocks the sign instead of changing it. Explosives, knives and a
 * `Detector` skip the pictures. A fall sets "explosion" and, 0.2 s later, `FinAnimacion` lowers
 * the wreck, turns its collider off and disables the component.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/sprites/sprite_sorting.h"
#include "foundation/state/hero_state.h"
#include "foundation/tags.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// A sign that is shot to pieces, a picture at a time.
class CartelAnimado : public Prop {
public:
  static void describe(Type<CartelAnimado>& type) {
    type.field("_sprite", &CartelAnimado::_sprite);
    type.field("ColliderIsBox", &CartelAnimado::ColliderIsBox);
    type.field("impactoClip", &CartelAnimado::impactoClip);
    type.field("pequeñoClip", &CartelAnimado::pequeñoClip);
    type.field("tiros", &CartelAnimado::tiros);
    type.message("Explosion", &CartelAnimado::Explosion);
    type.message("FinAnimacion", &CartelAnimado::FinAnimacion);
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Bullet)) {
      takeBullet(other.object());
    } else if (other.hasTag(tag::Tnt, tag::Granada, tag::Bazoka, tag::Cuchillo)) {
      get<AudioSource>().setClip(pequeñoClip);
      knock();
    } else if (other.hasTag(tag::BulletEnemy)) {
      other.object().destroy();
    } else if (other.hasTag(tag::Detector)) {
      HeroState::_golpe = true;
      // This is past the last index, so `takeBullet` ignores whatever is shot at the sign
      // afterwards.
      contador = _sprite.count();
      get<AudioSource>().play(pequeñoClip);
      knock();
    }
  }

private:
  static constexpr Seconds kFall = 0.2s;
  static constexpr int kFallenOrder = 2;

  void takeBullet(const ObjectRef& bullet) {
    if (contador >= _sprite.count()) return;
    // With 10 pictures and `tiros` at 5 the limit is 4: four bullets show pictures 1 to 4, and the
    // fifth knocks the sign. As long as `tiros` is not negative, this also keeps `++contador`
    // below within the list.
    if (contador >= _sprite.count() - tiros - 1) {
      get<AudioSource>().play(pequeñoClip);
      return knock();
    }
    get<AudioSource>().play(impactoClip[randomInt(0, impactoClip.count() - 1)]);  // The last is the heavy one.
    bullet.destroy();
    sprite().setSprite(_sprite[++contador]);
  }

  /// Nothing but a barrel fells the hero's own poster.
  void knock() {
    animator().setEnabled(true);
    if (object().name() != "Cartel Kordo") fall();
  }

  void Explosion() {
    playOwnSound();
    animator().setEnabled(true);
    fall();
  }

  void fall() {
    animator().setBool("explosion", true);
    callLater(kFall, &CartelAnimado::FinAnimacion);
  }

  void FinAnimacion() {
    lowerWreck(object(), kFallenOrder);
    // The flag has to match the collider that the sign really carries, since only that kind is
    // looked up.
    if (ColliderIsBox) {
      get<BoxCollider>().setEnabled(false);
    } else {
      get<PolygonCollider>().setEnabled(false);
    }
    setEnabled(false);
  }

  List<Sprite> _sprite;
  bool ColliderIsBox = true;
  List<Sound> impactoClip;
  Sound pequeñoClip;
  int tiros = 5;  // How many of the last pictures belong to its fall.

  int contador = 0;
};

KORDO_COMPONENT(CartelAnimado);

}  // namespace
}  // namespace kordo
