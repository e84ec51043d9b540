/*
 * Drives the animators, sprites and transforms of the menu's scenery with components that don't
 * call one another. Some set their state once, others on a timer or at every step. The zooming
 * backdrop is the one steered from outside, by its MoveTrue and MoveFalse messages.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/texts.h"
#include "engine/ui/ui_rect.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

/// The boy who watches the battle and cheers on a whim.
class NiñoAnimation : public Component {
  static constexpr Seconds kFirstWhim = 0.2s;
  static constexpr Seconds kWhimPeriod = 0.5s;

  void onEnable() override {
    // Every tick draws afresh and overwrites the flag, so once true it stays so until a later draw
    // misses.
    callRepeating(kFirstWhim, kWhimPeriod, [this] { animator().setBool("niño", randomInt(0, 2) == 0); });
  }
};

/// Sets off the backdrop's explosions at random.
class ExplosionMenuManager : public Component {
public:
  static void describe(Type<ExplosionMenuManager>& type) {
    type.field("explosion", &ExplosionMenuManager::explosion);
    type.field("rate", &ExplosionMenuManager::rate);
  }

private:
  void onEnable() override {
    callRepeating(0s, rate, [this] { explosion.pick().setActive(true); });
  }

  List<ObjectRef> explosion;
  Seconds rate = 0.5s;
};

/// Picks which of its flights the backdrop's helicopter makes.
class HelicopteroHard : public Component {
public:
  static void describe(Type<HelicopteroHard>& type) { type.field("valor", &HelicopteroHard::valor); }

private:
  void onCreate() override { animator().setFloat("valor", valor); }

  float valor = 0;
};

/// Shows the spare lives that a run starts with.
class VidasMenu : public Component {
public:
  static void describe(Type<VidasMenu>& type) { type.field("vida", &VidasMenu::vida); }

private:
  // Lives beyond the pictures take the last one: with four sprites, 6 lives show vida[3], and a
  // negative count shows vida[0]. The list needs at least one sprite, as std::clamp does not allow
  // an upper bound of -1 here.
  void onCreate() override { get<Image>().setSprite(vida[std::clamp(RunState::vidas, 0, vida.count() - 1)]); }

  List<Sprite> vida;
};

/// A picture of the mission select that follows the difficulty or the language.
class FondoSeleccionNiveles : public Component {
public:
  static void describe(Type<FondoSeleccionNiveles>& type) {
    type.field("fondo", &FondoSeleccionNiveles::fondo);
    type.field("paraEasy", &FondoSeleccionNiveles::paraEasy);
    type.field("paraIdioma", &FondoSeleccionNiveles::paraIdioma);
  }

private:
  void onEnable() override {
    animator().setInt("valor", byDifficulty(1, 2));
    // Sets the picture at once instead of leaving the old one up until the next physics step.
    onPhysicsStep();
  }

  // Repeats at every step so that a change of difficulty or language shows while the picture is
  // up. paraEasy wins if both flags are set; with neither, the sprite is left alone.
  void onPhysicsStep() override {
    if (paraEasy) {
      get<Image>().setSprite(fondo[byDifficulty(0, 1)]);
    } else if (paraIdioma) {
      get<Image>().setSprite(inCurrentLanguage(fondo));
    }
  }

  List<Sprite> fondo;
  bool paraEasy = false;
  bool paraIdioma = false;
};

/// Slowly zooms into a backdrop and slides it to the left.
class CameraEffectMenu : public Component {
public:
  static void describe(Type<CameraEffectMenu>& type) {
    type.field("move", &CameraEffectMenu::move);
    type.field("point", &CameraEffectMenu::point);
    type.field("scala", &CameraEffectMenu::scala);
    type.field("speed1", &CameraEffectMenu::speed1);
    type.field("scaleX", &CameraEffectMenu::scaleX);
    type.message("MoveTrue", [](CameraEffectMenu& effect) { effect.move = true; });
    type.message("MoveFalse", &CameraEffectMenu::MoveFalse);
  }

private:
  static constexpr Vec2 kZoomPivot{0.72f, 0.5f};

  void onPhysicsStep() override {
    // The slide ends at the point or just past it, as the last step is not shortened.
    if (move && position().x > point.position().x) object().move({-speed1 * frameSeconds(), 0});
  }

  void onFrame() override {
    // Grows by a fixed amount a frame: with the defaults, going from 1 to 3 takes about 2000
    // frames.
    if (move && object().localScale().x < scala) object().setLocalScale(object().localScale() + scaleX);
  }

  // Stops the effect and undoes its zoom and slide, so that the next MoveTrue, which resets
  // nothing itself, begins from the start.
  void MoveFalse() {
    move = false;
    object().setLocalScale({1, 1});
    object().setLocalPosition({0, 0});
    get<UiRect>().setPivot(kZoomPivot);
  }

  bool move = false;
  ObjectRef point;
  float scala = 3;
  float speed1 = 4;
  float scaleX = 0.001f;
};

KORDO_COMPONENT(NiñoAnimation);
KORDO_COMPONENT(ExplosionMenuManager);
KORDO_COMPONENT(HelicopteroHard);
KORDO_COMPONENT(VidasMenu);
KORDO_COMPONENT(FondoSeleccionNiveles);
KORDO_COMPONENT(CameraEffectMenu);

}  // namespace
}  // namespace kordo
