#include "engine/graphics/camera.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "hero/weapons/weapon_arm.h"

namespace kordo {
namespace {

/// The co-op hero's weapon arm. His pointer follows the mouse, and each left click is one shot or one throw.
class Rifle2DPlayer2 : public WeaponArm, public Weapon2State {
public:
  static void describe(Type<Rifle2DPlayer2>& type) {
    type.inherit<WeaponArm>();
    type.field("bulletPrefabs", &Rifle2DPlayer2::bulletPrefabs);
    type.field("puntero", &Rifle2DPlayer2::puntero);
  }

  Rifle2DPlayer2() : WeaponArm(secondHero(), kFireInterval) {}

private:
  static constexpr Seconds kFireInterval = 0.3s;

  static bool clicked() { return input().mouseButton(MouseButton::Left).down; }
  static Vec2 underMouse() { return mainCamera().screenToWorld(input().mousePosition()); }

  void onFirstFrame() override {
    if (!kordoCara) kordoCara = findByTag(hero.faceTag);  // His panel appears after him.
    if (!kordoCara) logInfo("Debes de agregar KordoTrix Cara a Rifle2D script");
  }

  void onLateFrame() override {
    puntero.setPosition(underMouse());
    puntero.setRotation(0);
  }

  void aim() override {
    const Vec2 walk{input().axis("Horizontal"), input().axis("Vertical")};
    if (RunState::recreativa && walk != Vec2(0)) {
      object().setUp(unit(walk));
    } else {
      pointAt(underMouse());
    }
  }

  // Only the left button fires: the right one is his weapon change, on every desktop.
  void pullTrigger() override {
    if (_clickDisparoActive && clicked()) attemptShot();
  }

  bool takeThrowPress() override { return clicked(); }
  /// The throw meter is a handheld's, as Kordo's is: on a desktop, arcade aiming throws no grenades.
  bool hasThrowMeter() const override { return host().platform() == Platform::Android; }
  const TemplateRef& shotTemplate() const override { return bulletPrefabs; }

  TemplateRef bulletPrefabs;
  ObjectRef puntero;
};

KORDO_COMPONENT(Rifle2DPlayer2);

}  // namespace
}  // namespace kordo
