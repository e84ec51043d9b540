#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/weapon_state.h"
#include "foundation/switches.h"
#include "foundation/tags.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

constexpr Seconds kPunchLands = 0.2s;
constexpr Seconds kSwing = 0.4s;

/// Fades out the shades that keep a room dark, and then drops them.
Routine revealRoom(List<ObjectRef> shades) {
  constexpr Seconds kFade = 1.2s;
  sendToAll(shades, "SpriteFadeOn");
  co_await wait(kFade);
  setAllActive(shades, false);
}

/// Where the hero must stand to punch its parent. Once Kordo is out of a co-op game for good, his partner, who has no
/// fists, only has to walk up to it: he would be shut in otherwise.
class ColisionadorPuerta : public Component {
  void onTriggerStay(Collider& other) override {
    if (other.hasTag(tag::Caida2) && HeroState::finPartidaCoop1 && !std::exchange(givenToPartner, true)) {
      object().parent().send("AccionPuerta");
    }
    if (!other.hasTag(tag::Caida)) return;
    WeaponState::puertaPrision = object().parent();
    WeaponState::juntoPuerta = true;
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(tag::Caida)) leave();
  }

  void onDisable() override { leave(); }

  static void leave() {
    WeaponState::puertaPrision = {};
    WeaponState::juntoPuerta = false;
  }

  bool givenToPartner = false;
};

/// A door that answers a punch. Its first child is its ColisionadorPuerta.
class PrisonDoor : public Prop {
public:
  static void describe(Type<PrisonDoor>& type) {
    type.field("luz", &PrisonDoor::luz);
    type.message("AccionPuerta", &PrisonDoor::AccionPuerta);
  }

protected:
  explicit PrisonDoor(Name feeler) : feeler(feeler) {}

  virtual Routine AccionPuerta() = 0;
  void dropZone() const { object().childAt(0).setActive(false); }

  List<ObjectRef> luz;

private:
  void onTriggerStay(Collider& other) override {
    if (other.hasTag(feeler)) WeaponState::mirarPuerta = true;
  }

  void onTriggerExit(Collider& other) override {
    if (other.hasTag(feeler)) WeaponState::mirarPuerta = false;
  }

  Name feeler;
};

/// A door that swings open, once.
class Puertas : public PrisonDoor {
public:
  static void describe(Type<Puertas>& type) {
    type.inherit<PrisonDoor>();
    type.field("cerrado", &Puertas::cerrado);
    type.field("abierto", &Puertas::abierto);
    type.message("CerrarPuerta", [](Puertas& door) { door.setOpen(false); });
  }

  Puertas() : PrisonDoor(tag::Detector) {}

private:
  static constexpr int kFadingShadeOrder = 40;

  Routine AccionPuerta() override {
    if (std::exchange(hecho, true)) co_return;
    co_await wait(kPunchLands);
    animator().setTrigger("abrir");
    playOwnSound();
    dropZone();
    co_await wait(kSwing);
    setOpen(true);
    for (const ObjectRef& shade : luz) shade.get<SpriteRenderer>().setOrder(kFadingShadeOrder);
    co_await revealRoom(luz);
  }

  void setOpen(bool open) {
    cerrado->setEnabled(!open);
    abierto->setEnabled(open);
  }

  Ref<Collider> cerrado;
  Ref<Collider> abierto;
  bool hecho = false;
};

/// A door that a punch knocks down. One named "PuertaDoble" parts into two wings, its second and third children.
class BreakingDoor : public PrisonDoor {
public:
  static void describe(Type<BreakingDoor>& type) {
    type.inherit<PrisonDoor>();
    type.field("enemigoDespierto", &BreakingDoor::enemigoDespierto, optional);
    type.field("eventoPasillo", &BreakingDoor::eventoPasillo);
  }

  BreakingDoor() : PrisonDoor(tag::MirarPuerta) {}

protected:
  virtual void wakeGuard() { enemigoDespierto.setActive(true); }

  Routine AccionPuerta() override {
    co_await wait(kPunchLands);
    co_await shatter();
    playOwnSound();
    if (eventoPasillo) wakeGuard();
    dropZone();
    co_await wait(kSwing);
    sprite().setOrder(kWreckOrder);
    setSolid(false);
    co_await revealRoom(luz);
  }

private:
  static constexpr int kWreckOrder = 2;

  Routine shatter() {
    if (object().name() != "PuertaDoble") {
      animator().setTrigger("romper");
      co_return;
    }
    const List<ObjectRef> wings{object().childAt(1), object().childAt(2)};
    sprite().setEnabled(false);
    setAllActive(wings, true);
    co_await nextPhysicsStep();
    for (const ObjectRef& wing : wings) wing.get<Animator>().setTrigger("romper");
  }

  ObjectRef enemigoDespierto;
  bool eventoPasillo = false;
};

/// Breaks once, and may wake a guard who sleeps behind it.
class PuertaRota : public BreakingDoor {
public:
  static void describe(Type<PuertaRota>& type) {
    type.inherit<BreakingDoor>();
    type.field("enemigoDurmiendo", &PuertaRota::enemigoDurmiendo, optional);
  }

private:
  Routine AccionPuerta() override {
    if (!std::exchange(hecho, true)) co_await BreakingDoor::AccionPuerta();
  }

  void wakeGuard() override {
    enemigoDurmiendo.setActive(false);
    BreakingDoor::wakeGuard();
  }

  ObjectRef enemigoDurmiendo;
  bool hecho = false;
};

/// Breaks again at every punch that reaches it.
class PuertaDobleNivel3 : public BreakingDoor {};

/// Slams an opened door behind the hero, and puts one that he can break in its place.
class ActivadorPuertaAbrir : public Prop {
public:
  static void describe(Type<ActivadorPuertaAbrir>& type) {
    type.field("puerta", &ActivadorPuertaAbrir::puerta);
    type.field("instanciarPuerta", &ActivadorPuertaAbrir::instanciarPuerta);
  }

private:
  static constexpr Seconds kSlam = 0.3s;

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Caida)) start(slam());
  }

  Routine slam() {
    puerta.get<Animator>().setTrigger("cerrar");
    playOwnSound();
    puerta.send("CerrarPuerta");
    get<EdgeCollider>().setEnabled(false);
    co_await wait(kSlam);
    instanciarPuerta.setActive(true);
    puerta.setActive(false);
  }

  ObjectRef puerta;
  ObjectRef instanciarPuerta;
};

/// Lights a dark corridor as the hero steps in.
class ColliderPasillo : public Component {
public:
  static void describe(Type<ColliderPasillo>& type) { type.field("luz", &ColliderPasillo::luz); }

private:
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Caida) && !std::exchange(colision, true)) start(lightUp());
  }

  Routine lightUp() {
    co_await revealRoom(luz);
    get<Collider>().setEnabled(false);
  }

  List<ObjectRef> luz;
  bool colision = false;
};

KORDO_COMPONENT(ColisionadorPuerta);
KORDO_COMPONENT(Puertas);
KORDO_COMPONENT(PuertaRota);
KORDO_COMPONENT(PuertaDobleNivel3);
KORDO_COMPONENT(ActivadorPuertaAbrir);
KORDO_COMPONENT(ColliderPasillo);

}  // namespace
}  // namespace kordo
