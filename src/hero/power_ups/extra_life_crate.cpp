/*
 * Gives a hero a life when his feet touch a crate, and records the taken crates in
 * RunState::cajonVidaCogidoNivel. Shortly after loading, CajonesVida sends each crate its place in
 * the list and switches off those already marked. An opened crate marks that same place, so the
 * order of cajonVida has to stay the same between loads. Touching opens the crate, and leaving
 * flattens it.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/stands_its_ground.h"
#include "hero/weapons/crate.h"

namespace kordo {
namespace {

/// Makes the record of taken crates long enough for that many.
List<bool>& takenRecord(int crates) {
  List<bool>& taken = RunState::cajonVidaCogidoNivel;
  // The record only grows here, so marks already set survive; new places start as not taken.
  if (taken.count() < crates) taken.resize(static_cast<std::size_t>(crates), false);
  return taken;
}

/// A crate with one more life. There are none on easy or in co-op.
class VidasCajon : public Crate {
public:
  static void describe(Type<VidasCajon>& type) {
    type.inherit<Crate>();
    type.field("bocadilloCorazon", &VidasCajon::bocadilloCorazon);
    type.field("GUICamara", &VidasCajon::GUICamara, optional);
    type.message("NumeroEnArray", &VidasCajon::NumeroEnArray);
    standsItsGround(type);
  }

private:
  static constexpr int kMostLives = 9;
  static constexpr Seconds kGoneOnEasy = 1s;
  static constexpr Seconds kGoneInCoop = 0.5s;

  void onCreate() override {
    if (!GUICamara) logInfo("Debes de Añadir el Objeto GUICamera en Vida Cajon");
    if (RunState::easy) callLater(kGoneOnEasy, &VidasCajon::vanish);
  }

  void onFirstFrame() override {
    if (RunState::cooperativo) callLater(kGoneInCoop, &VidasCajon::vanish);
  }

  void vanish() { object().setActive(false); }
  void NumeroEnArray(int index) { numeroEnArray = index; }

  void onTriggerEnter(Collider& other) override {
    const HeroSide* hero = heroWithFeet(other.tag());
    if (!hero || hecho) return;
    // Marked before the limit on lives is checked, so a crate opened by a first hero with nine
    // spare lives is used up too. Asking for index + 1 places makes the index valid: index 2 needs
    // three.
    takenRecord(numeroEnArray + 1)[numeroEnArray] = true;
    open();
    get<AudioSource>().play();
    bocadilloCorazon.setActive(false);
    // The limit holds for the first hero alone.
    if (hero->number == 1 && hero->spareLives >= kMostLives) return;
    ++hero->spareLives;
    cheer(*hero);
    tellHud(hero->number == 1 ? Name("RefrescarVidas") : Name("RefrescarVidas2"));
    tellHud("FadeExit", hero->number);
  }

  void onTriggerExit(Collider& other) override {
    const HeroSide* hero = heroWithFeet(other.tag());
    if (!hero || !hecho) return;
    flatten();
    tellHud("VidasKordoMoviles", hero->spareLives);
  }

  void tellHud(Name message, const Value& argument = {}) const {
    if (GUICamara) GUICamara.send(message, argument);
  }

  ObjectRef bocadilloCorazon;
  ObjectRef GUICamara;
  int numeroEnArray = 0;
};

/// A level's extra-life crates. One that has been taken stays away when a death reloads the level.
class CajonesVida : public Component {
public:
  static void describe(Type<CajonesVida>& type) { type.field("cajonVida", &CajonesVida::cajonVida); }

private:
  static constexpr Seconds kRollCallDelay = 0.1s;

  void onCreate() override { callLater(kRollCallDelay, &CajonesVida::rollCall); }

  void rollCall() {
    // Sized to the crate list first, so taken[i] exists for each i even when no crate has been
    // opened yet.
    const List<bool>& taken = takenRecord(cajonVida.count());
    for (int i = 0; i < cajonVida.count(); ++i) {
      cajonVida[i].send("NumeroEnArray", i);
      if (taken[i]) cajonVida[i].setActive(false);
    }
  }

  List<ObjectRef> cajonVida;
};

KORDO_COMPONENT(VidasCajon);
KORDO_COMPONENT(CajonesVida);

}  // namespace
}  // namespace kordo
