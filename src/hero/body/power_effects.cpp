/*
 * Applies a power-up or power-down by the name it is sent with, and for the timed ones schedules a
 * follow-up 10 s later. An unknown name changes nothing. Speeds are written straight into the
 * hero, while god mode is shared with the guards, so its end goes through endPowerUpGodMode.
 */
#include "hero/body/hero.h"

namespace kordo {
namespace {

/// What power-ups and power-downs do to the hero's body.
class HeroPowerEffects : public HeroPart {
public:
  static void describe(Type<HeroPowerEffects>& type) {
    using Self = HeroPowerEffects;
    type.field("powerDownGuiCamara", &Self::powerDownGuiCamara, optional);
    type.message("ActivarPowerUp", &Self::ActivarPowerUp);
    type.message("ActivarPowerDown", &Self::ActivarPowerDown);
    type.message("FinControlModoDios", &Self::FinControlModoDios);
    type.message("HsvTrue", &Self::HsvTrue);
    type.message("LightningFalse", &Self::LightningFalse);
    type.message("PesadezOff", &Self::PesadezOff);
  }

private:
  static constexpr Seconds kDuration = 10s;
  // Above the roll's threshold for the partner, 0.9 + 0.1 = 1.0, so HeroRoll leaves a sprinting
  // partner at 1.4.
  static constexpr float kSprintSpeed = 1.4f;
  static constexpr float kTrudgeSpeed = 0.5f;

  void onCreate() override {
    if (!powerDownGuiCamara) logInfo("Debes de agregar PowerDown A Kordo");
  }

  void onFirstFrame() override { object().send("SetLineActive", false); }

  void ActivarPowerUp(Name kind) {
    logInfo("ActivarPowerUp");
    if (kind == "invulnerable") {
      object().send("SetLineActive", true);
      // The controlModoDios flag marks the power-up as an owner of god mode. Without it, a hold
      // with god mode that ends within the 10 s, such as a ride, would switch it off through
      // unguard.
      hero().controlModoDios = side().godMode = true;
      callLater(kDuration, &HeroPowerEffects::HsvTrue);
    } else if (kind == "ratio") {
      hero().rifle.send("ActivarPowerUp");
    } else if (kind == "speed") {
      object().send("Play");
      hero().speed = kSprintSpeed;
      callLater(kDuration, &HeroPowerEffects::LightningFalse);
    }
  }

  void ActivarPowerDown(Name kind) {
    if (kind == "pesadez") {
      if (powerDownGuiCamara) powerDownGuiCamara.setActive(true);
      hero().speed = kTrudgeSpeed;
      callLater(kDuration, &HeroPowerEffects::PesadezOff);
    } else if (kind == "corazonExtra") {
      hero().tellHud("CorazonExtra");
      ++HeroState::corazonRoto;
    }
  }

  void FinControlModoDios() {
    // The flag has to drop first, as endPowerUpGodMode does nothing while it is set; a hold's god
    // mode still stays.
    hero().controlModoDios = false;
    hero().endPowerUpGodMode();
  }

  void HsvTrue() {
    object().send("SetLineActive", false);
    FinControlModoDios();
  }

  void LightningFalse() { object().send("Stop"); }

  void PesadezOff() {
    if (powerDownGuiCamara) powerDownGuiCamara.setActive(false);
    hero().FinSpeed();
  }

  ObjectRef powerDownGuiCamara;
};

KORDO_COMPONENT(HeroPowerEffects);

}  // namespace
}  // namespace kordo
