/*
 * Takes the hero out of play when a trap catches him and puts him back when it lets go. Each trap
 * seizes him under its own Hold and releases that Hold at the end. Some steps run on short timers,
 * so the ending has to cancel what is still pending or look again at whether he is alive.
 */
#include "foundation/tags.h"
#include "hero/body/first_hero.h"

namespace kordo {
namespace {

/// The hero's side of the traps that hold him: the crocodile and the palm snare.
class HeroTraps : public HeroPart {
public:
  static void describe(Type<HeroTraps>& type) {
    type.message("CocodriloTrue", &HeroTraps::CocodriloTrue);
    type.message("SPRDisable", &HeroTraps::SPRDisable);
    type.message("CocodriloDead", &HeroTraps::CocodriloDead);
    type.message("MuerteCocodrilo", &HeroTraps::MuerteCocodrilo);
    type.message("PalmeraTrampa", &HeroTraps::PalmeraTrampa);
    type.message("PalmeraTrampaFin", &HeroTraps::PalmeraTrampaFin);
    type.message("PalmeraFin", &HeroTraps::PalmeraFin);
  }

private:
  static constexpr Seconds kSwallowTime = 0.6s;
  static constexpr Seconds kLandingTime = 0.05s;

  void CocodriloTrue() {
    if (hero().isFirst()) {
      logInfo("Croc feeding");
      get<PlayerPcAnimationManager>().onCrocFeeding();
    }
    hero().seize(Hold::Crocodile);
    hero().guard(Hold::Crocodile, kShield);
    side().heldByCrocodile = true;
    callLater(kSwallowTime, &HeroTraps::SPRDisable);
  }

  void SPRDisable() { hero().setVisible(false); }

  void CocodriloDead() {
    if (hero().isFirst()) {
      logInfo("Croc dead");
      get<PlayerPcAnimationManager>().onCrocDead();
    }
    // If the crocodile dies 0.3 seconds after the bite, the hiding booked for 0.6 is still to come
    // and would make the freed hero invisible.
    cancelCall(&HeroTraps::SPRDisable);
    side().heldByCrocodile = false;
    hero().setVisible(true);
    hero().restoreOrder();
    hero().unguard(Hold::Crocodile);
    hero().release(Hold::Crocodile);
  }

  /// The crocodile has bitten. In co-op it lets go by itself, and stays dangerous.
  void MuerteCocodrilo() {
    const ObjectRef cocodrilo = findByTag(tag::Cocodrilo);
    if (cocodrilo && side().dead && !RunState::cooperativo) cocodrilo.send("Fin");
  }

  void PalmeraTrampa(ObjectRef noose) {
    hero().seize(Hold::PalmSnare);
    hero().tellCamera(hero().isFirst() ? Name("OcultarPuntero") : Name("OcultarPuntero2"));
    hero().setVisible(false);
    object().setPosition(noose.position());
    if (RunState::cooperativo) hero().showMarker(false);
  }

  // A dead hero stays hidden, but the timer is booked all the same, since PalmeraFin must still
  // give back the pointer and the Hold.
  void PalmeraTrampaFin() {
    if (!side().dead) hero().setVisible(true);
    callLater(kLandingTime, &HeroTraps::PalmeraFin);
  }

  void PalmeraFin() {
    hero().tellCamera(hero().isFirst() ? Name("MostrarPuntero") : Name("MostrarPuntero2"));
    hero().release(Hold::PalmSnare);
    hero().unguard(Hold::PalmSnare);
    RunState::sonidoDisparos = true;
    // Everything above is owed to a dead hero as well; only his picture and his co-op marker are
    // held back.
    if (side().dead) return;
    hero().setVisible(true);
    if (RunState::cooperativo) hero().showMarker(true);
  }
};

KORDO_COMPONENT(HeroTraps);

}  // namespace
}  // namespace kordo
