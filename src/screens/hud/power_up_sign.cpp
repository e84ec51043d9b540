/*
 * Shows a power-up's name for five seconds while its colour drifts towards a second one. The
 * parent object is switched off at the end.
 */
#include "engine/ui/text.h"

namespace kordo {
namespace {

/// Names the power-up just picked up, then takes its sign away.
class CartelPowerUp : public Component {
public:
  static void describe(Type<CartelPowerUp>& type) {
    type.field("smooth", &CartelPowerUp::smooth);
    type.field("colorInicio", &CartelPowerUp::colorInicio);
    type.field("colorFin", &CartelPowerUp::colorFin);
    type.message("NombrePowerUp", &CartelPowerUp::NombrePowerUp);
  }

  // Timed from enabling, so a reused sign gets its full five seconds again.
  void onEnable() override { callLater(kShowTime, &CartelPowerUp::Apagar); }

  void onFrame() override {
    const float share = std::abs(std::remainder(frameSeconds() * smooth, 2.f));  // Folded back and forth into 0..1.
    // The result is the next frame's start, so the change slows as it nears colorFin.
    colorInicio = blend(colorInicio, colorFin, share);
    get<Text>().setColor(colorInicio);
  }

private:
  static constexpr Seconds kShowTime = 5s;

  void NombrePowerUp(Name kind) {
    // "speed" becomes "hud.speed"; other kinds leave the text alone.
    if (kind.isOneOf("invulnerable", "ratio", "speed")) get<Text>().setKey("hud." + kind.str());
  }

  void Apagar() { object().parent().setActive(false); }

  float smooth = 1;
  Color colorInicio;
  Color colorFin;
};

KORDO_COMPONENT(CartelPowerUp);

}  // namespace
}  // namespace kordo
