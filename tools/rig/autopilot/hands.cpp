/*
 * Turns an Intent into presses on one hero's devices. Hands::carryOut paces roll, fire, weapon
 * change and power-up with a frame counter for each, and leaves walking and aiming to the
 * subclass. The mouse points at a pixel directly, while the gamepad steers a cursor or gives a
 * direction. Walking is fed only when the way changes, so its controls stay held between calls;
 * aiming is renewed on each call, before the fire button can be tapped.
 */
#include "rig/autopilot/hands.h"

#include "engine/graphics/camera.h"
#include "engine/ui/selectable.h"
#include "foundation/input/input_interpreter.h"
#include "hero/body/hero.h"

namespace kordo::rig {
namespace {

constexpr int kFramesBetweenShots = 5;
constexpr int kFramesBetweenWeaponChanges = 16;
constexpr int kFramesBetweenPowerUps = 630;
constexpr int kFramesToTurn = 2;  // A roll goes the way that he is already running.
constexpr float kThrowTolerance = 0.15f;
constexpr Vec2 kStraightAhead{0, 1.5f};

Vec2 armOf(const HeroSide& hero) { return hero.body().get<Hero>().rifle.position(); }
bool needsPoint(Weapon weapon) { return weapon == Weapon::Grenade || weapon == Weapon::Bazooka; }

class KeyboardAndMouse : public Hands {
public:
  explicit KeyboardAndMouse(const HeroSide& hero)
      : Hands(hero, {Control::of(MouseButton::Left), Control::of(hero.number == 1 ? Key::Shift : Key::Space),
                     Control::of(MouseButton::Right),
                     hero.number == 1 ? std::optional(Control::of(MouseButton::Middle)) : std::nullopt}) {}

private:
  static constexpr int kRetreats = 8;

  void walk(Vec2 way, VirtualDevices& devices) override {
    for (const auto& [key, isDown] :
         {std::pair{Key::W, way.y > 0}, {Key::S, way.y < 0}, {Key::D, way.x > 0}, {Key::A, way.x < 0}}) {
      // Feeds all four keys, zeros included, so that those of the former way come up.
      devices.feed(Control::of(key), {isDown ? 1 : 0, 0});
    }
  }

  /// Where the aim is off the screen or under a button, the mouse stops short of it on the same line.
  bool aim(const Intent& intent, VirtualDevices& devices) override {
    const Vec2 from = armOf(hero_);
    const Vec2 to = intent.aim.value_or(from + kStraightAhead);
    for (int retreat = 0; retreat < kRetreats; ++retreat) {
      // Tries the target first, then steps an eighth of the way back towards the arm each time,
      // seven at most. If none will do, the mouse stays put and the false result holds the fire.
      const Vec2 pixel = mainCamera().worldToScreen(blend(to, from, static_cast<float>(retreat) / kRetreats));
      if (!Rect{{0, 0}, screenSize()}.contains(pixel) || isOnButton(pixel)) continue;
      devices.feed({Control::Kind::MousePosition}, pixel);
      return true;
    }
    return false;
  }

  bool isOnButton(Vec2 pixel) const {
    return std::ranges::any_of(onScreen_, [&](const Ref<Selectable>& button) {
      return button && button->isRunning() && button->screenArea().contains(pixel);
    });
  }

  // Gathered once, when the hands are made, so isOnButton has to check each entry again before
  // using it.
  List<Ref<Selectable>> onScreen_ = findComponents<Selectable>(Search::AllObjects);
};

class Gamepad : public Hands {
public:
  explicit Gamepad(const HeroSide& hero)
      : Hands(hero, {Control::of(PadButton::RightShoulder), Control::of(PadButton::LeftShoulder),
                     Control::of(PadButton::RightTrigger), Control::of(PadButton::LeftTrigger)}) {}

private:
  static constexpr float kPointBlank = 0.9f;

  void walk(Vec2 way, VirtualDevices& devices) override { devices.feed(Control::of(Stick::Left), way); }

  bool aim(const Intent& intent, VirtualDevices& devices) override {
    Vec2 stick{0, 0};
    // Until the wanted weapon is in hand the stick rests in the middle, as a tilt would be taken
    // for the weapon he still holds.
    if (intent.aim && Arsenal(hero_).selected().value_or(Weapon::Rifle) == intent.weapon) {
      if (needsPoint(intent.weapon)) stick = steerCursorTo(*intent.aim);
      if (intent.weapon == Weapon::Rifle && intent.fire) stick = unit(*intent.aim - muzzleFor(*intent.aim));
    }
    devices.feed(Control::of(Stick::Right), stick);
    return true;
  }

  static Vec2 steerCursorTo(Vec2 point) {
    const Ref<SistemaControlMovil> controls = SistemaControlMovil::findAimInstance();
    // At least one pixel, so that the division below holds for a speed of zero.
    const float pixelsAFrame = std::max(controls->speedGamepadStick / kFramesPerSecond, 1.f);
    // Full tilt while the cursor is more than a frame's travel away, and less for the rest: at 10
    // pixels a frame, 30 pixels give 1 and 5 give 0.5, which keeps it from overshooting.
    return moveTowards({0, 0}, (mainCamera().worldToScreen(point) - controls->mobileCursorPosition) / pixelsAFrame, 1);
  }

  /// The stick gives a direction, and the shot takes it from the muzzle.
  Vec2 muzzleFor(Vec2 target) const {
    const Vec2 arm = armOf(hero_);
    const int facing = static_cast<int>(hero_.facing);
    // Facings count from 1 and the muzzles from 0; below 1 there is no muzzle to take. Very close
    // to the target the arm serves instead.
    if (facing < 1 || distance(arm, target) < kPointBlank) return arm;
    return hero_.body().descendant("Facings/Muzzles").childAt(facing - 1).position();
  }
};

}  // namespace

void tap(VirtualDevices& devices, Control button) {
  devices.press(button);
  devices.release(button);
}

// In a game for two the first hero has the gamepad, and the other the keyboard and mouse.
std::unique_ptr<Hands> Hands::of(const HeroSide& hero) {
  if (hero.number == 1 && RunState::cooperativo) return std::make_unique<Gamepad>(hero);
  return std::make_unique<KeyboardAndMouse>(hero);
}

void Hands::carryOut(const Intent& intent, VirtualDevices& devices) {
  const auto tapEvery = [&](int frames, int& since, bool wanted, Control button) {
    // The counter runs on even while nothing is wanted, so a press after a long rest goes out at
    // once.
    if (++since < frames || !wanted) return;
    since = 0;
    tap(devices, button);
  };

  if (std::exchange(way_, intent.move.way) != intent.move.way) {
    sinceTurn_ = 0;
    walk(way_, devices);
  }
  // A turn sets the counter to zero and this same call makes it 1, so the roll goes out on the
  // third call, two after the turn.
  tapEvery(kFramesToTurn + 1, sinceTurn_, intent.move.roll && hero_.inControl, buttons_.roll);

  // Without control he counts as having the right weapon, which keeps the change button from being
  // tapped in vain.
  const bool isInHand = Arsenal(hero_).selected().value_or(Weapon::Rifle) == intent.weapon || !hero_.inControl;
  const bool isOnAim =
      !needsPoint(intent.weapon) || (intent.aim && distance(hero_.aimPoint, *intent.aim) < kThrowTolerance);
  const bool isFree = aim(intent, devices);
  // Holds the fire for 16 frames after a change of weapon.
  const bool isSettled = sinceWeaponChange_ >= kFramesBetweenWeaponChanges;
  tapEvery(kFramesBetweenShots, sinceFire_, intent.fire && isFree && isInHand && isOnAim && isSettled, buttons_.fire);
  tapEvery(kFramesBetweenWeaponChanges, sinceWeaponChange_, !isInHand, buttons_.nextWeapon);
  if (buttons_.powerUp) tapEvery(kFramesBetweenPowerUps, sincePowerUp_, intent.usePowerUp, *buttons_.powerUp);
}

}  // namespace kordo::rig
