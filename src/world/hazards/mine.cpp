/*
 * Goes off once when a foot, another mine, a grenade or an untagged object touches it. The touch
 * starts two routines side by side: one clicks and beeps for a living hero and records him as the
 * victim, the other burns the fuse and sets off the blast. The camera shake then depends on how
 * far that victim has got. Afterwards the component switches itself off.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// A land mine: it clicks, beeps, and leaves just time to run.
class Mina : public Prop {
public:
  static void describe(Type<Mina>& type) {
    type.field("fuerte", &Mina::fuerte);
    type.field("medio", &Mina::medio);
    type.field("debil", &Mina::debil);
    type.field("GUICamera", &Mina::GUICamera, optional);
    type.field("click", &Mina::click);
    type.field("pitido", &Mina::pitido);
    type.field("explosionAudio", &Mina::explosionAudio);
    type.field("minaFade", &Mina::minaFade);
    type.field("ondaExpansiva", &Mina::ondaExpansiva);
    type.field("polvoPrefab", &Mina::polvoPrefab);
  }

  void onCreate() override {
    if (!GUICamera && !findByName("GUICamera")) logWarning("Debes de Añadir GUICamera al Inspector");
    if (minaFade) sprite().setAlpha(0);
    // Stays off until minaExplosion needs it.
    animator().setEnabled(false);
  }

  void onFrame() override {
    if (!minaFade) return;
    const ObjectRef player = firstHero().body();
    if (!player) return;
    const float gap = object().distanceTo(player) / kSeenWithin;
    // Alpha rises in tenths as the hero nears: a gap of 0.35 gives 1 - 3/10 = 0.7, and a gap of 1
    // gives 0. Beyond 1 the alpha is left alone.
    if (gap <= 1) sprite().setAlpha(1 - std::floor(gap * kAlphaSteps) / kAlphaSteps);
  }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Caida, tag::Caida2, tag::Mina, tag::Granada, tag::Untagged)) return;
    setSolid(false);
    // For tags that aren't a hero's feet there is no side, so the mine explodes without click or
    // beep and victim stays null.
    if (const HeroSide* hero = heroWithFeet(other.tag()); hero && !hero->dead) start(Pitido(*hero));
    start(minaExplosion());
  }

private:
  static constexpr float kSeenWithin = 1;  // Units.
  static constexpr float kAlphaSteps = 10;
  static constexpr Seconds kBeepDelay = 0.1s;
  static constexpr Seconds kEasyFuse = 1.4s;
  static constexpr Seconds kNightmareFuse = 1.2s;
  static constexpr Seconds kBlast = 0.5s;
  static constexpr Seconds kSettle = 1.5s;

  Routine Pitido(const HeroSide& hero) {
    click->play();
    co_await wait(kBeepDelay);
    // He may have died during the delay, and then he must not become the victim.
    if (hero.dead) co_return;
    pitido->play();
    victim = &hero;
  }

  // The fuse doesn't wait for the beep. On easy the beep starts at 0.1 s and the blast comes at
  // 1.4 s, which leaves 1.3 s to run; on nightmare it is 1.1 s.
  Routine minaExplosion() {
    animator().setEnabled(true);
    animator().setBool("mina", true);
    co_await wait(byDifficulty(kEasyFuse, kNightmareFuse));
    animator().setBool("explosion", true);
    polvoPrefab.setActive(true);
    pitido->stop();
    explosionAudio->play();
    shakeCamera();
    // The blast waits switched off, because its own timer runs from its first frame.
    const ObjectRef blast = ondaExpansiva->object();
    blast.setActive(true);
    ondaExpansiva->setEnabled(true);
    co_await wait(kBlast);
    blast.setActive(false);
    co_await wait(kSettle);
    animator().setEnabled(false);
    setEnabled(false);
  }

  // Tests the nearest range first, so the limits must rise from fuerte to debil. By default a gap
  // of 1.0 gives the medium shake and 3.0 none. With no living victim the shake is weak at any
  // distance.
  void shakeCamera() const {
    const ObjectRef camera = findByTag(tag::MainCamera);
    if (!victim || victim->dead) return sendIfLinked(camera, "CameraShakeDebil");
    const float gap = object().distanceTo(victim->body());
    if (gap < fuerte) return sendIfLinked(camera, "CameraShakeFuerte");
    if (gap < medio) return sendIfLinked(camera, "CameraShakeMedio");
    if (gap < debil) return sendIfLinked(camera, "CameraShakeDebil");
  }

  // How near the hero must be for each strength of shake.
  float fuerte = 0.8f;
  float medio = 1.6f;
  float debil = 2.4f;
  ObjectRef GUICamera;
  Ref<AudioSource> click;
  Ref<AudioSource> pitido;
  Ref<AudioSource> explosionAudio;
  bool minaFade = false;
  Ref<Collider> ondaExpansiva;
  ObjectRef polvoPrefab;

  const HeroSide* victim = nullptr;  // Whose step made it beep.
};

KORDO_COMPONENT(Mina);

}  // namespace
}  // namespace kordo
