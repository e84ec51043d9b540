/*
 * Drives the portrait's animator with one flag per expression. The first frame picks a clip set
 * from the lives left, and ManagerCara messages then change the expression. onLateFrame sends
 * "normal" once when the hero first moves, and hecho keeps it from repeating.
 */
#include "engine/animation/animator.h"
#include "foundation/state/face_state.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

/// A hero's portrait on the HUD: it pulls faces, and looks the worse for wear as the lives run out.
class GestorGestosCaraKordo : public Component, public FaceState {
public:
  static void describe(Type<GestorGestosCaraKordo>& type) {
    type.field("animClip1", &GestorGestosCaraKordo::animClip1);
    type.field("animClip2", &GestorGestosCaraKordo::animClip2);
    type.field("animClip3", &GestorGestosCaraKordo::animClip3);
    type.field("animClip4", &GestorGestosCaraKordo::animClip4);
    type.message("ManagerCara", &GestorGestosCaraKordo::ManagerCara);
  }

  void onFirstFrame() override {
    const List<AnimatorData> bySpareLives{animClip4, animClip3, animClip2, animClip1};
    // No lives gives animClip4, one gives animClip3, and three or more give animClip1.
    animator().overrideClips(bySpareLives[std::clamp(RunState::vidas, 0, bySpareLives.count() - 1)]);
    hecho = false;
    caraKordoBloqueada = false;
  }

  void onLateFrame() override {
    if (!HeroState::_movement || hecho || caraKordoBloqueada) return;
    ManagerCara("normal");
    hecho = true;
  }

private:
  static constexpr Name kExpressions[] = {"normal", "agresiva", "alegre", "dormir", "leer", "panico", "amor", "muerte"};

  void ManagerCara(Name expression) {
    // Falling asleep rearms onLateFrame, so the next movement wakes him again.
    if (expression == "dormir") hecho = false;
    // Setting every flag leaves at most one on. A name outside the list clears them all.
    for (const Name each : kExpressions) animator().setBool(each, each == expression);
  }

  AnimatorData animClip1;
  AnimatorData animClip2;
  AnimatorData animClip3;
  AnimatorData animClip4;
  bool hecho = false;  ///< Running has already woken him.
};

KORDO_COMPONENT(GestorGestosCaraKordo);

}  // namespace
}  // namespace kordo
