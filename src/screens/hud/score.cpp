#include "engine/ui/text.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// The score on the HUD. A burst of points makes it click once and pulse until the burst is over.
class GuiScore : public Component {
public:
  static void describe(Type<GuiScore>& type) {
    type.field("textoScore", &GuiScore::textoScore);
    type.field("colorLerp", &GuiScore::colorLerp);
  }

  void onPhysicsStep() override {
    if (std::exchange(almacen, RunState::score) == RunState::score) return;
    textoScore->setNumber(almacen);
    colorLerp->setEnabled(true);
    const bool startsBurst = !isPending(&GuiScore::ColorLerpFalse);
    cancelCall(&GuiScore::ColorLerpFalse);
    callLater(kPulseTime, &GuiScore::ColorLerpFalse);
    if (const ObjectRef camara = findByTag(tag::MainCamera); camara && startsBurst) camara.send("PlayScore");
  }

  void onDeactivate() override { ColorLerpFalse(); }

private:
  static constexpr Seconds kPulseTime = 0.6s;
  static constexpr Color kRed{1, 0, 0, 1};

  void ColorLerpFalse() {
    colorLerp->setEnabled(false);
    textoScore->setColor(kRed);
  }

  Ref<Text> textoScore;
  Ref<Component> colorLerp;
  int almacen = 0;  ///< The score on show.
};

KORDO_COMPONENT(GuiScore);

}  // namespace
}  // namespace kordo
