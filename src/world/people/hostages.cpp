/*
 * Turns each bullet that enters a hostage's trigger into a dodge or, rarely, a death. The base
 * class runs both outcomes and sets the animator's pace; its two subclasses supply that animator
 * and the way the death animation is started. A dodge speeds the animator up and leaves a delayed
 * call to slow it down again, while a death switches the collider off and reports to `gag`.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/switches.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// A hostage dodges the hero's bullets: all but one in thirty.
class DodgingHostage : public Component {
public:
  static void describe(Type<DodgingHostage>& type) {
    using Self = DodgingHostage;
    type.field("gag", &Self::gag);
    type.field("globoRehen", &Self::globoRehen);
    type.field("globoAyuda", &Self::globoAyuda);
    type.field("rehenEsquivandoBalas", &Self::rehenEsquivandoBalas);
    type.field("rehenMuereAudio", &Self::rehenMuereAudio);
    type.field("rehenMuereClip", &Self::rehenMuereClip);
    type.field("rehenDesesperadoAudio", &Self::rehenDesesperadoAudio);
    type.field("rehenDesesperadoClip", &Self::rehenDesesperadoClip);
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Bullet)) oneChanceIn(kOddsOfAHit) ? die() : dodge();
  }

protected:
  virtual void showDeath() = 0;

  // Each subclass registers it under a field name of its own, so the base `describe` leaves it
  // out.
  Ref<Animator> hostage;

private:
  static constexpr int kOddsOfAHit = 30;
  static constexpr float kFranticPace = 2;
  static constexpr float kExhaustedPace = 0.2f;
  static constexpr Seconds kFranticTime = 1s;

  void die() {
    rehenMuereAudio->play(rehenMuereClip.pick());
    // With the collider off, no later bullet rolls the odds again for a hostage who is already
    // dead.
    get<Collider>().setEnabled(false);
    // A dodge may have left the pace at 2 or 0.2, and the death animation would run at that speed.
    hostage->setSpeed(1);
    showDeath();
    setAllActive({globoRehen, globoAyuda}, false);
    gag.send("RehenMuerto");
  }

  void dodge() {
    rehenEsquivandoBalas->play();
    // A bullet that comes while he is out of this state renews the pace, but starts no new cry.
    if (hostage->isInState("Rehen Stamby")) {
      hostage->setTrigger("ayuda");
      rehenDesesperadoAudio->play(rehenDesesperadoClip.pick());
    }
    // Drops the countdown of the previous dodge: after bullets at 0 s and 0.6 s he slows down at
    // 1.6 s, not at 1 s.
    cancelCall(&DodgingHostage::VelocidadAnimador);
    hostage->setSpeed(kFranticPace);
    callLater(kFranticTime, &DodgingHostage::VelocidadAnimador);
  }

  void VelocidadAnimador() {
    if (!hostage->isInState("Rehen Ayuda y Rehen Esquiva Bala")) return;
    hostage->setSpeed(kExhaustedPace);
    hostage->setTrigger("stamby");
  }

  ObjectRef gag, globoRehen, globoAyuda;
  Ref<AudioSource> rehenEsquivandoBalas, rehenMuereAudio, rehenDesesperadoAudio;
  List<Sound> rehenMuereClip, rehenDesesperadoClip;
};

class ColliderDisparosRehen1 : public DodgingHostage {
public:
  static void describe(Type<ColliderDisparosRehen1>& type) {
    type.inherit<DodgingHostage>();
    type.field("rehen1Animator", &ColliderDisparosRehen1::hostage);
  }

private:
  void showDeath() override { hostage->setTrigger("muerte"); }
};

class ColliderDisparosRehen2 : public DodgingHostage {
public:
  static void describe(Type<ColliderDisparosRehen2>& type) {
    type.inherit<DodgingHostage>();
    type.field("rehen2Animator", &ColliderDisparosRehen2::hostage);
  }

private:
  void showDeath() override { hostage->setBool("muerte", true); }
};

KORDO_COMPONENT(ColliderDisparosRehen1);
KORDO_COMPONENT(ColliderDisparosRehen2);

}  // namespace
}  // namespace kordo
