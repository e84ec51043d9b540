/*
 * Plays the hero through simulated keyboard and mouse, gamepad or touch, and checks that each
 * device alone reaches the same actions. The fixture turns an intent such as roll or fire into the
 * control for the current parameter, so one test body serves the three devices. The co-op suite
 * turns this round: it works one hero's controls and checks that the other neither moves, rolls,
 * throws nor changes weapon.
 */
#include <span>

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/input/input_interpreter.h"
#include "foundation/state/run_state.h"
#include "hero/weapons/arsenal.h"
#include "support/level_test.h"

namespace kordo {
namespace {

enum class Device { KeyboardAndMouse, Gamepad, Touch };

/// Everything the hero can do, asked for with one kind of device and nothing else.
class EachDevice : public LevelTest, public testing::WithParamInterface<Device> {
protected:
  // Drags from the left thumb walk; those from the right aim, fire, roll and switch.
  static constexpr Vec2 kLeftThumb{200, 300};
  static constexpr Vec2 kRightThumb{900, 300};

  void hold(std::string_view control, Vec2 value, Seconds time) {
    feed(control, value);
    advance(time);
    release(control);
    step(2);
  }

  void drag(Vec2 from, Vec2 by, Seconds time) {
    // The finger rests for one step first, so that the game has a start to measure the drag from.
    feed("<Touch>/0", from);
    step();
    hold("<Touch>/0", from + by, time);
  }

  void act(std::string_view key, std::string_view padButton, Vec2 swipe) {
    // A touch action is a quick 0.05 s drag whose direction picks the action: up uses the
    // power-up, down rolls, right and left switch weapon and power-up, and no movement at all
    // fires.
    if (GetParam() == Device::Touch) return drag(kRightThumb, swipe, 0.05s);
    tap(GetParam() == Device::Gamepad ? padButton : key);
  }

  void walkUp() {
    switch (GetParam()) {
      // A button carries its value in x, hence {1, 0} for a key; a stick takes the direction
      // itself.
      case Device::KeyboardAndMouse: return hold("<Keyboard>/w", {1, 0}, 1s);
      case Device::Gamepad: return hold("<Gamepad>/leftStick", {0, 1}, 1s);
      case Device::Touch: return drag(kLeftThumb, {0, 100}, 1s);
    }
  }

  void aimRight() {
    switch (GetParam()) {
      case Device::KeyboardAndMouse:
        // The mouse gives screen positions, so the world point to his right has to be projected
        // through the camera.
        feed("<Mouse>/position", mainCamera().worldToScreen(hero().position() + Vec2{2, 0.8f}));
        return advance(0.3s);
      case Device::Gamepad: return hold("<Gamepad>/rightStick", {1, 0}, 0.3s);
      case Device::Touch: return drag(kRightThumb, {150, -40}, 0.5s);
    }
  }

  void fire() { act("<Mouse>/leftButton", "<Gamepad>/rightShoulder", {0, 0}); }
  void roll() { act("<Keyboard>/shift", "<Gamepad>/leftShoulder", {0, -200}); }
  void nextWeapon() { act("<Keyboard>/space", "<Gamepad>/rightTrigger", {200, 0}); }
  void usePowerUp() { act("<Mouse>/middleButton", "<Gamepad>/leftTrigger", {0, 200}); }

  void nextPowerUp() {
    if (GetParam() != Device::KeyboardAndMouse) return act("", "<Gamepad>/buttonSouth", {-200, 0});
    feed("<Mouse>/scroll", {0, -1});
    step(2);
  }
};

TEST_P(EachDevice, WalksAimsFiresRollsThrowsAndUsesEveryPowerUp) {
  startLevel();
  walkUp();
  EXPECT_THAT(hero().position(), IsNear(Vec2(0, 1.1f), 0.1f));

  aimRight();
  EXPECT_THAT(HeroState::_valorAnimacionIdle, testing::AllOf(testing::Ge(3), testing::Le(11)));
  // Waiting until no bullet is left ties the one found next to this shot and not to the aiming
  // before it.
  ASSERT_TRUE(advanceUntil([] { return !findByTag(tag::Bullet); }));
  fire();
  EXPECT_TRUE(findByTag(tag::Bullet));

  roll();
  EXPECT_TRUE(hero().get<Animator>().getBool("rotar"));
  advance(1s);

  const std::pair<const char*, bool&> powerUps[] = {
      {"invulnerable", RunState::invulnerable}, {"speed", RunState::speed}, {"ratio", WeaponState::puBulllet}};
  for (const auto& [kind, isOn] : powerUps) {
    add(fmt::format("{{use: pickups/power_up, with: {{kind: {}}}}}", kind)).setPosition(hero().position());
    advance(0.3s);
  }
  for (const auto& [kind, isOn] : powerUps) {
    SCOPED_TRACE(kind);
    // The first turn uses whichever power-up is ready, the later ones switch first. One used on
    // the way to another may have its flag on already when its own round comes, and the loop is
    // then skipped.
    for (int turn = 0; turn < 3 && !isOn; ++turn) {
      if (turn > 0) nextPowerUp();
      usePowerUp();
      advance(0.2s);
    }
    EXPECT_TRUE(isOn);
  }

  const Arsenal arsenal(firstHero());
  for (const auto& [crate, weapon] : {std::pair{"pickups/grenades", Weapon::Grenade},
                                      {"pickups/rockets", Weapon::Bazooka},
                                      {"pickups/tnt", Weapon::Tnt}}) {
    SCOPED_TRACE(crate);
    place(crate, hero().position());
    advance(0.3s);
    // Switches until the crate's weapon is in hand, at most three times; the ASSERT then stops a
    // test that would fire the wrong one.
    for (int turn = 0; turn < 3 && arsenal.selected() != weapon; ++turn) {
      nextWeapon();
      advance(0.3s);
    }
    ASSERT_EQ(arsenal.selected(), weapon);
    const int rounds = arsenal.rounds(weapon);
    fire();
    advance(1.5s);
    EXPECT_EQ(arsenal.rounds(weapon), rounds - 1);
  }
}

// In the prison he has only his fists, and a door that he faces opens at a punch.
TEST_P(EachDevice, PunchesACellDoorOpen) {
  startLevel({.name = "Nivel 3", .objects = "- {use: prison/cell_door, at: [0, 0.45]}"});
  const ObjectRef door = findByName("Puerta Celda");
  switch (GetParam()) {
    case Device::KeyboardAndMouse:
      feed("<Mouse>/position", mainCamera().worldToScreen(hero().position() + Vec2{0, 2}));
      advance(0.3s);
      break;
    // A slight and brief tilt, since he needs to turn towards the door and not to walk.
    case Device::Gamepad: hold("<Gamepad>/leftStick", {0, 0.2f}, 0.1s); break;
    case Device::Touch: drag(kRightThumb, {0, 80}, 0.3s); break;
  }
  advance(1s);
  // The zone has to be active before the punch, because its going out is what shows that the punch
  // opened the door.
  ASSERT_TRUE(door.child("Zone").isActive());
  fire();
  EXPECT_THAT(std::string(hero().get<SpriteRenderer>().sprite().id()), testing::StartsWith("punch"));
  EXPECT_TRUE(advanceUntil([&] { return !door.child("Zone").isActive(); }, 1s));
  advance(1s);
  EXPECT_FALSE(door.get<Collider>().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Hero, EachDevice, testing::Values(Device::KeyboardAndMouse, Device::Gamepad, Device::Touch));

/// In co-op the gamepad is Kordo's and the keyboard and mouse are his partner's.
class EachDeviceInCoop : public EachDevice {};

TEST_P(EachDeviceInCoop, LeavesTheOtherHeroAlone) {
  const bool isPad = GetParam() == Device::Gamepad;
  startLevel({.coop = true});
  advance(2.5s);
  // The hero whose device is not being worked: with the gamepad, which is Kordo's, that is the
  // partner.
  const HeroSide& other = isPad ? secondHero() : firstHero();
  // A grenade in hand makes leaks visible: a stray shot would use up a round, and a stray switch
  // would change the selection.
  place("pickups/grenades", other.body().position());
  advance(0.3s);
  tap(isPad ? "<Mouse>/rightButton" : "<Gamepad>/rightTrigger");  // His own device readies a grenade.
  advance(0.3s);
  const Arsenal arsenal(other);
  ASSERT_EQ(arsenal.selected(), Weapon::Grenade);
  const int rounds = arsenal.rounds(Weapon::Grenade);
  const Vec2 start = other.body().position();
  const float facing = other.facing;

  using Controls = std::span<const std::pair<const char*, Vec2>>;
  const std::pair<const char*, Vec2> pad[] = {{"<Gamepad>/leftStick", {0, 1}},    {"<Gamepad>/dpad", {1, 0}},
                                              {"<Gamepad>/rightStick", {1, 0}},   {"<Gamepad>/rightShoulder", {1, 0}},
                                              {"<Gamepad>/leftShoulder", {1, 0}}, {"<Gamepad>/rightTrigger", {1, 0}},
                                              {"<Gamepad>/leftTrigger", {1, 0}},  {"<Gamepad>/buttonSouth", {1, 0}}};
  const std::pair<const char*, Vec2> keysAndMouse[] = {
      {"<Keyboard>/w", {1, 0}},        {"<Keyboard>/d", {1, 0}},         {"<Mouse>/delta", {40, 30}},
      {"<Mouse>/leftButton", {1, 0}},  {"<Keyboard>/shift", {1, 0}},     {"<Keyboard>/space", {1, 0}},
      {"<Mouse>/rightButton", {1, 0}}, {"<Mouse>/middleButton", {1, 0}}, {"<Mouse>/scroll", {0, -1}}};
  for (const auto& [control, value] : isPad ? Controls(pad) : Controls(keysAndMouse)) {
    SCOPED_TRACE(control);
    if (std::string_view(control) == "<Mouse>/delta") {
      // The pointer is also put at a point down and left of him, so a hero who wrongly obeyed the
      // mouse would turn.
      feed("<Mouse>/position", mainCamera().worldToScreen(other.body().position() + Vec2{-2, -1}));
    }
    feed(control, value);
    // Looked at after every step, because a roll or throw could begin and end before a single
    // check at the end.
    for (int frame = 0; frame < 30; ++frame) {
      step();
      EXPECT_FALSE(other.body().get<Animator>().getBool("rotar") || other.throwing);
    }
    release(control);
    advance(0.5s);
    EXPECT_THAT(other.body().position(), IsNear(start, 0.01f));
    EXPECT_TRUE(other.inControl);
    // The partner keeps facing the mouse, whose world point moves with the view as Kordo walks.
    if (!isPad) {
      EXPECT_EQ(other.facing, facing);
    }
    EXPECT_EQ(arsenal.selected(), Weapon::Grenade);
    EXPECT_EQ(arsenal.rounds(Weapon::Grenade), rounds);
  }
  if (!isPad) {
    const SistemaControlMovil& aim = *SistemaControlMovil::findAimInstance();
    EXPECT_FALSE(aim.upActionState || aim.leftActionState || aim.rightActionState || aim.downActionState);
  }
}

INSTANTIATE_TEST_SUITE_P(Hero, EachDeviceInCoop, testing::Values(Device::KeyboardAndMouse, Device::Gamepad));

}  // namespace
}  // namespace kordo
