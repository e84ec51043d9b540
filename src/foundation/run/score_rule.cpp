#include "engine/scene/component.h"
#include "foundation/state/medal_state.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

/// What an enemy is worth. It scores once, by the medal that the mission's time still holds.
class ManagerSystemPoint : public Component {
public:
  static void describe(Type<ManagerSystemPoint>& type) {
    type.field("soldado", &ManagerSystemPoint::soldado);
    type.field("tanque", &ManagerSystemPoint::tanque);
    type.field("bunker", &ManagerSystemPoint::bunker);
    type.field("turret", &ManagerSystemPoint::turret);
    type.field("boos", &ManagerSystemPoint::boos);
    type.field("puntos", &ManagerSystemPoint::puntos);
    type.message("SumarPuntos", &ManagerSystemPoint::SumarPuntos);
  }

private:
  static constexpr int kSoldierPoints = 86;
  static constexpr int kArmourPoints = 964;
  static constexpr int kTurretPoints = 1125;
  static constexpr int kBossPoints = 10000;

  static int medalFactor() {
    if (MedalState::oroPoints) return 3;
    if (MedalState::plataPoints) return 2;
    return MedalState::broncePoints ? 1 : 0;
  }

  void onCreate() override {
    if (soldado) {
      puntos = kSoldierPoints;
    } else if (tanque || bunker) {
      puntos = kArmourPoints;
    } else if (turret) {
      puntos = kTurretPoints;
    } else if (boos) {
      puntos = kBossPoints;
    }
  }

  /// `estado` is 1 for an ordinary kill, and 2 or 3 for a more stylish one.
  void SumarPuntos(int estado) {
    if (std::exchange(hecho, true)) return;
    puntos *= medalFactor() * estado;
    RunState::score += puntos;
  }

  bool soldado = false, tanque = false, bunker = false, turret = false, boos = false;
  int puntos = 0;
  bool hecho = false;
};

KORDO_COMPONENT(ManagerSystemPoint);

}  // namespace

}  // namespace kordo
