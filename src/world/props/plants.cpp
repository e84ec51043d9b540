/*
 * Plays the reactions of grass and palms to whatever enters their triggers. Grass sways briefly
 * under the player, and burns for good once an explosive or a message reaches it. A palm keeps its
 * animator off until a bullet or a message sets it swaying, then loses speed frame by frame until
 * it freezes. The mirroring spot is a child of its palm and works it through the message
 * `AnimacionPalmera`.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// Tall grass, which rustles and burns.
class Hierba : public Component {
public:
  static void describe(Type<Hierba>& type) {
    type.message("enemyDead", &Hierba::enemyDead);
    type.message("MoveFalse", &Hierba::MoveFalse);
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Tnt, tag::Granada, tag::Bazoka)) enemyDead();
    if (!other.hasTag(tag::Player) || _enemydead) return;
    animator().setBool("move", true);
    callLater(kRustle, &Hierba::MoveFalse);
  }

private:
  static constexpr Seconds kRustle = 0.2s;

  void MoveFalse() { animator().setBool("move", false); }

  void enemyDead() {
    // The rustle ends first, so that "move" is not left set beside "explosion".
    MoveFalse();
    animator().setBool("explosion", true);
    // From here on the player no longer makes it rustle.
    _enemydead = true;
  }

  bool _enemydead = false;
};

/// A palm that shakes when hit, and may shake a soldier loose.
class Palmeras : public Prop {
public:
  static void describe(Type<Palmeras>& type) {
    type.field("palmeraActiva", &Palmeras::palmeraActiva);
    type.field("soldado", &Palmeras::soldado, optional);
    type.field("soldadoDespierto", &Palmeras::soldadoDespierto, optional);
    type.message("DesplazarEnemy", &Palmeras::hit);
    type.message("AnimacionPalmera", &Palmeras::AnimacionPalmera);
    type.message("resetearSpeed", &Palmeras::resetearSpeed);
    type.message("DespertarSoldado", &Palmeras::DespertarSoldado);
  }

  void onCreate() override {
    // Read before a sway can change it, since every sway starts again from this speed.
    speedInicial = animator().speed();
    animator().setEnabled(false);
  }

  void onFrame() override {
    if (!animandoPalmera) return;
    if (animator().speed() <= kSlowestSway) return resetearSpeed();
    // One unit of speed is lost per second: from 1 it takes about 0.9 s to come down to 0.1, where
    // the sway is stopped.
    animator().setSpeed(animator().speed() - frameSeconds());
  }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Bullet)) return;
    other.object().destroy();
    hit();
    // The order matters: `hecho` is set only after the palm proves active and the one-in-three
    // roll succeeds. A failed roll thus leaves the soldier for a later bullet, and once he has
    // dropped he does not drop again. An active palm needs `soldado` linked, as it is used below
    // without a test.
    if (!palmeraActiva || !oneChanceIn(kDropOdds) || std::exchange(hecho, true)) return;
    soldado.get<SpriteRenderer>().setEnabled(true);
    soldado.get<Animator>().setTrigger("soldadoPalmera");
  }

private:
  static constexpr float kSlowestSway = 0.1f;
  static constexpr Seconds kShortestSway = 1.9s;
  static constexpr Seconds kLongestSway = 3.1s;
  static constexpr int kDropOdds = 3;

  void hit() {
    playOwnSound();
    AnimacionPalmera();
  }

  void AnimacionPalmera() {
    animator().setEnabled(true);
    animator().setSpeed(speedInicial);
    animator().setBool("palmera", true);
    animandoPalmera = true;
    // Bounds the sway of a palm that starts fast: from a speed of 4 the slowdown alone would take
    // 3.9 s, but this call ends it after 3.1 s at the latest.
    callLater(randomSeconds(kShortestSway, kLongestSway), &Palmeras::resetearSpeed);
  }

  void resetearSpeed() {
    animator().setSpeed(0);
    animandoPalmera = false;
  }

  void DespertarSoldado() {
    soldado.setActive(false);
    soldadoDespierto.setActive(true);
  }

  bool palmeraActiva = false;
  ObjectRef soldado;
  ObjectRef soldadoDespierto;

  float speedInicial = 1;
  bool animandoPalmera = false;
  bool hecho = false;
};

/// A spot on a palm that spins it round when shot, on the right half of the level.
class PalmeraDerechaInversa : public Component {
public:
  void onTriggerEnter(Collider& other) override {
    const ObjectRef palmera = object().parent();
    if (!other.hasTag(tag::Bullet) || palmera.position().x <= 0) return;
    // Only the sign of x changes, so a second bullet turns the palm back: 1, -1, 1.
    palmera.setLocalScale(palmera.localScale() * Vec2{-1, 1});
    other.object().destroy();
    // The message "DesplazarEnemy" would play the palm's sound as well; this one only sways it.
    palmera.send("AnimacionPalmera");
  }
};

KORDO_COMPONENT(Hierba);
KORDO_COMPONENT(Palmeras);
KORDO_COMPONENT(PalmeraDerechaInversa);

}  // namespace
}  // namespace kordo
