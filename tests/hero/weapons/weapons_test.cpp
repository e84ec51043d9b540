/*
 * Plays the weapons through simulated mouse, keyboard, touch and gamepad input, then checks the
 * results in the scene, in the Arsenal and in the state globals. The fixture's helpers turn a
 * world point into a mouse position, put crates under a hero and find the shot that a click made.
 * Input takes effect as the game steps, so the helpers step or advance before a test looks.
 * Several tests set a global or the rule set by hand, and the order of that and of building the
 * level matters.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/drawing.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/host/host.h"
#include "engine/ui/canvas.h"
#include "foundation/scene_names.h"
#include "hero/weapons/arsenal.h"
#include "support/level_test.h"

namespace kordo {
namespace {

constexpr auto kFire = "<Mouse>/leftButton";
constexpr auto kPadFire = "<Gamepad>/rightShoulder";

class WeaponsTest : public LevelTest {
protected:
  // The point is turned into screen coordinates with the camera as it is now, so aim again after
  // moving the hero or the camera. The steps let the game read the mouse and turn him.
  void aimAt(Vec2 point) {
    feed("<Mouse>/position", mainCamera().worldToScreen(point));
    step(3);
  }
  // The crate is placed right where the hero stands, so he takes it without walking.
  void pickUp(const std::string& crate, ObjectRef who = hero()) {
    place("pickups/" + crate, who.position());
    step(2);
  }
  void nextWeapon(std::string_view button = "<Keyboard>/space") {
    tap(button);
    advance(0.2s);
  }
  static int shots() { return findAllByTag(tag::Bullet).count(); }
  /// The name and layer of the shot that one click fires.
  std::pair<Name, int> nextShot() {
    // Lets the rifle's firing interval pass, so that the click is answered at once and not kept
    // for later.
    advance(0.2s);
    // A shot is a new root object, so it is found as the one root that was not there before the
    // click.
    const List<ObjectRef> before = rootObjects();
    tap(kFire);
    for (const ObjectRef& root : rootObjects()) {
      if (std::ranges::count(before, root) == 0) return {root.name(), root.layer()};
    }
    // Reached when the click added no root object: an empty name and layer 0.
    return {};
  }
  static std::vector<std::string> slots() {
    std::vector<std::string> names;
    for (const ObjectRef& slot : findByName("CanvasArmas").descendant("Bar/Slots").children()) {
      // Inactive slots stay among the children, so they are skipped; the names come out in the
      // order of the bar.
      if (slot.isActive()) names.push_back(slot.name().str());
    }
    return names;
  }

  // Built with the fixture, before the test body starts its level; the tests read it after that.
  Arsenal arsenal{firstHero()};
};

TEST_F(WeaponsTest, HeFacesTheCrosshairAndHisShotsPassThroughIt) {
  // There are 32 facings of 11.25 degrees, numbered clockwise from straight up. Facing 1 is 90
  // degrees, 9 is 90 - 8 * 11.25 = 0, to the right, and 17 is -90, straight down.
  for (const int facing : {1, 2, 9, 14, 17, 25, 32}) {
    SCOPED_TRACE(facing);
    startLevel();
    const Vec2 target =
        findByName("Rifle").position() + directionAt(90 - 11.25f * static_cast<float>(facing - 1)) * 1.5f;
    aimAt(target);
    EXPECT_EQ(HeroState::_valorAnimacionIdle, facing);
    const Vec2 aimed = WeaponState::mouseScreenPosition;
    EXPECT_THAT(aimed, IsNear(target, 0.06f));
    tap(kFire);
    const ObjectRef shot = findByTag(tag::Bullet);
    // Measured against the crosshair as the game recorded it, not against the target, so the 0.06
    // allowed above does not add to the 0.08 allowed here.
    EXPECT_TRUE(advanceUntil([&] { return distance(shot.position(), aimed) < 0.08f; }, 0.5s));
  }
}

TEST_F(WeaponsTest, TheCrosshairStaysBehindAScreenThatCoversThePlay) {
  const auto crosshairs = [] {
    // Counts in the composed picture, not in the scene, so a crosshair that exists but is not
    // drawn counts as none.
    const DrawList picture = service<Drawing>().compose();
    return std::ranges::count_if(picture.commands(), [](const DrawCommand& command) {
      const auto* sprite = std::get_if<SpriteCommand>(&command);
      return sprite && sprite->sprite.name() == "hud/weapons/crosshair";
    });
  };
  startLevel();
  aimAt(hero().position() + Vec2{1, 1});
  EXPECT_EQ(crosshairs(), 1);
  place("store/house_card");
  step(2);
  EXPECT_EQ(crosshairs(), 0);
}

TEST_F(WeaponsTest, AShotAtPointBlankStillLeavesForwards) {
  startLevel();
  aimAt({0.2f, 0.3f});
  tap(kFire);
  advance(0.2s);
  // The target is only 0.2 to the side, so a shot past x = 1 has kept going forwards beyond it.
  EXPECT_GT(findByTag(tag::Bullet).position().x, 1);
}

TEST_F(WeaponsTest, ATapWaitsForTheIntervalAndForTheGate) {
  startLevel();
  aimAt({0, 3});
  tap(kFire);
  // Comes too soon after the first tap, yet is not lost: it fires once the interval has passed,
  // within 0.15 s.
  tap(kFire);
  EXPECT_EQ(shots(), 1);
  advance(0.15s);
  EXPECT_EQ(shots(), 2);

  WeaponState::_clickDisparoActive = false;
  tap(kFire);
  advance(0.2s);
  WeaponState::_clickDisparoActive = true;
  // Opening the gate fires nothing by itself; the waiting tap is answered in the next step.
  EXPECT_EQ(shots(), 2);
  step();
  EXPECT_EQ(shots(), 3);
}

TEST_F(WeaponsTest, TheRollButtonShowsForTouchOnlyAndWaitsWhileHeIsHeld) {
  startLevel();
  const auto isShown = [] { return findByName("GUICamera").descendant("Canvas Botones/Rodar Button").isActiveSelf(); };
  aimAt({2, 2});
  EXPECT_FALSE(isShown());
  // While this hold lasts, even a touch may not bring up the button; it appears one step after the
  // hold is let go.
  firstHero().hold(Hold::Cinematic);
  feed("<Touch>/0", {900, 300});
  step(2);
  release("<Touch>/0");
  step(2);
  EXPECT_FALSE(isShown());
  firstHero().letGo(Hold::Cinematic);
  step();
  EXPECT_TRUE(isShown());
  // Using another device hides the button again.
  feed("<Gamepad>/leftStick", {1, 0});
  step(2);
  release("<Gamepad>/leftStick");
  EXPECT_FALSE(isShown());
}

TEST_F(WeaponsTest, ZonesAndThePowerUpChooseTheShotAndASecondActivationStillEnds) {
  startLevel();
  aimAt({0, 3});
  const ObjectRef rifle = findByName("Rifle");
  const auto plain = nextShot();
  rifle.send("ActivarPowerUp");
  advance(2s);
  // The second activation, at 2 s, starts the time anew: the power shot is still there over 9 s
  // later and gone a little more than a second after that.
  rifle.send("ActivarPowerUp");
  // Sent while the power-up runs, this choice must not outlast it: the shot afterwards is plain
  // again.
  rifle.send("CambiarTipoBullet", true);
  advance(9s);
  EXPECT_NE(nextShot(), plain);
  advance(1s);
  EXPECT_EQ(nextShot(), plain);

  rifle.send("CambiarTipoBullet", true);
  EXPECT_NE(nextShot(), plain);
  rifle.send("CambiarTipoBullet", false);
  EXPECT_EQ(nextShot(), plain);
}

TEST_F(WeaponsTest, AReloadEndsPowerBulletsAndAllowsGrenades) {
  // Both globals are set to the opposite of what is expected, so the checks pass only if building
  // the level resets them.
  WeaponState::puBulllet = true;
  WeaponState::granadasActivas = false;
  add("- {include: kits/level}");
  EXPECT_FALSE(WeaponState::puBulllet);
  EXPECT_TRUE(WeaponState::granadasActivas);
}

TEST_F(WeaponsTest, HePunchesInThePrisonUnderEveryRuleSet) {
  for (const char* rules : {"handheld", "desktop", "store_pc"}) {
    SCOPED_TRACE(rules);
    restart();
    skipToPlay({});
    // The rules and the scene's name are set before the kit is added, so the level is built under
    // them.
    host().useRules(Name(std::string_view(rules)));
    nameScene(scene::Nivel3);
    add("- {include: kits/level}");
    const ObjectRef guard =
        add("{tag: Enemy, layer: Enemy, at: [0.55, 0.3], CircleCollider: {radius: 0.1, trigger: true}}");
    advance(2.1s);
    // The opening's hold is let go by hand, so that he can turn and strike.
    firstHero().letGo(Hold::Opening);
    aimAt({2, 0.3f});
    EXPECT_EQ(WeaponState::enemigoPuñetazo, guard);
    tap(kFire);
    EXPECT_THAT(std::string(hero().get<SpriteRenderer>().sprite().id()), testing::StartsWith("punch"));
    // With an enemy in reach the same button must punch, and no bullet may appear.
    EXPECT_EQ(shots(), 0);
  }
}

TEST_F(WeaponsTest, AGrenadeNeedsRangeAndTimeToRearm) {
  startLevel();
  pickUp("grenades");
  nextWeapon();
  // Out of range: the click must cost nothing, so the count stays at 3.
  aimAt({4.7f, 0.3f});
  tap(kFire);
  advance(0.2s);
  EXPECT_EQ(arsenal.rounds(Weapon::Grenade), 3);
  aimAt({4, 0.3f});
  // Clicks come about 0.9 s apart. The first throws, the second is too early and leaves 2, the
  // third throws again; rearming therefore takes between 0.9 and 1.8 s.
  for (const int left : {2, 2, 1}) {
    tap(kFire);
    advance(0.9s);
    EXPECT_EQ(arsenal.rounds(Weapon::Grenade), left);
  }
}

TEST_F(WeaponsTest, CratesTakenTogetherShareASlotAndAnEmptySlotClosesUp) {
  startLevel();
  for (const char* crate : {"grenades", "grenades", "tnt"}) place(std::string("pickups/") + crate);
  step(2);
  EXPECT_THAT(slots(), testing::ElementsAre("AK 47", "Granada", "Tnt"));
  // Two crates of 3 add up in one slot.
  EXPECT_EQ(arsenal.rounds(Weapon::Grenade), 6);
  // The round begins at the rifle and wraps: after Tnt comes the rifle, then the grenade again.
  for (const Weapon next : {Weapon::Grenade, Weapon::Tnt, Weapon::Rifle, Weapon::Grenade}) {
    nextWeapon("<Mouse>/rightButton");
    EXPECT_EQ(arsenal.selected(), next);
  }
  // rounds() gives a reference, so this empties the selected weapon. Its slot must close and the
  // choice fall back to the rifle, not to the next slot.
  arsenal.rounds(Weapon::Grenade) = 0;
  step(3);
  EXPECT_THAT(slots(), testing::ElementsAre("AK 47", "Tnt"));
  EXPECT_EQ(arsenal.selected(), Weapon::Rifle);
}

TEST_F(WeaponsTest, ClickingASlotSelectsItWithoutFiring) {
  startLevel();
  pickUp("rockets");
  // The same mouse button fires, so the unchanged rocket count and the absence of shots show that
  // the bar kept the click for itself.
  click(Canvas::toScreen().point(findByName("Bazoka").position()));
  advance(0.5s);
  EXPECT_EQ(arsenal.selected(), Weapon::Bazooka);
  EXPECT_EQ(shots(), 0);
  EXPECT_EQ(arsenal.rounds(Weapon::Bazooka), 3);
}

// In co-op the mouse is the partner's: Kordo's bar answers only to his gamepad.
TEST_F(WeaponsTest, InCoopAClickOnKordosSlotLeavesHisWeaponAlone) {
  startLevel({.coop = true});
  pickUp("rockets");
  click(Canvas::toScreen().point(findByName("Bazoka").position()));
  advance(0.5s);
  EXPECT_EQ(arsenal.selected(), Weapon::Rifle);
  EXPECT_EQ(arsenal.rounds(Weapon::Bazooka), 3);
}

TEST_F(WeaponsTest, AGamepadsLastRocketStillFliesToTheCursor) {
  startLevel();
  moveHero({0, 20});
  pickUp("rockets");
  arsenal.rounds(Weapon::Bazooka) = 1;
  nextWeapon("<Gamepad>/rightTrigger");
  feed("<Gamepad>/rightStick", {1, 1});
  advance(0.3s);
  // The stick is released before the shot, so the cursor must stay where it was pushed.
  release("<Gamepad>/rightStick");
  tap(kPadFire);
  advance(0.5s);
  // The last rocket is spent and the rifle is back in hand while the rocket flies; it must still
  // climb past y = 20.2 from his place at y = 20.
  EXPECT_EQ(arsenal.selected(), Weapon::Rifle);
  EXPECT_GT(findByTag(tag::Bazoka).position().y, 20.2f);
}

TEST_F(WeaponsTest, AReturningCrateServesAHeroWhoWaitsOnIt) {
  startLevel({.objects = "- {use: pickups/tnt, with: {returns: true}}"});
  EXPECT_EQ(arsenal.rounds(Weapon::Tnt), 3);
  // He never leaves the spot, so the returned crate has to be taken without a new step onto it: 3
  // + 3 = 6.
  advance(7s);
  EXPECT_EQ(arsenal.rounds(Weapon::Tnt), 6);
}

TEST_F(WeaponsTest, InCoopNeitherDeviceActsForTheOtherHero) {
  startLevel({.coop = true});
  Arsenal partners(secondHero());
  pickUp("grenades");
  pickUp("grenades", partner());
  aimAt({3, 0.3f});
  press(kFire);
  advance(0.5s);
  release(kFire);
  EXPECT_EQ(shots(), 1);
  // Facing 9 is to the right, where the mouse points; only the partner may turn to it.
  EXPECT_EQ(Hero2State::_valorAnimacionIdle2, 9);
  EXPECT_NE(HeroState::_valorAnimacionIdle, 9);

  nextWeapon("<Mouse>/rightButton");
  EXPECT_EQ(partners.selected(), Weapon::Grenade);
  EXPECT_EQ(arsenal.selected(), Weapon::Rifle);
  nextWeapon("<Gamepad>/rightTrigger");
  EXPECT_EQ(arsenal.selected(), Weapon::Grenade);
  tap(kFire);
  advance(0.2s);
  EXPECT_EQ(partners.selected(), Weapon::Grenade);
  // The click spends one of the partner's three grenades and none of Kordo's, though both now hold
  // grenades.
  EXPECT_EQ(partners.rounds(Weapon::Grenade), 2);
  EXPECT_EQ(arsenal.rounds(Weapon::Grenade), 3);
}

TEST_F(WeaponsTest, InArcadeAimingATapWorksTheMeterAndShowsTheArc) {
  startLevel();
  RunState::recreativa = true;
  pickUp("grenades");
  nextWeapon();
  aimAt({-2, 0.3f});
  tap(kFire);
  const SpriteRenderer& arc = findByName("Grenade Arc").get<SpriteRenderer>();
  // The first tap only shows the meter's arc, mirrored because the aim is to the left, and no
  // grenade is spent.
  EXPECT_EQ(arc.sprite().id(), "arc_4_0");
  EXPECT_TRUE(arc.flipX());
  EXPECT_EQ(arsenal.rounds(Weapon::Grenade), 3);
}

TEST_F(WeaponsTest, InArcadeAimingOnlyAHandheldWorksTheMeter) {
  for (const HeroSide& thrower : bothHeroes()) {
    for (const char* rules : {"handheld", "desktop"}) {
      SCOPED_TRACE(fmt::format("hero {} on {}", thrower.number, rules));
      restart();
      skipToPlay({.coop = thrower.number == 2});
      host().useRules(Name(std::string_view(rules)));
      add("- {include: kits/level}");
      RunState::recreativa = true;
      advance(2.1s);
      pickUp("grenades", thrower.body());
      // The partner plays with the mouse; Kordo is tested on the gamepad, also when he plays
      // alone.
      nextWeapon(thrower.number == 2 ? "<Mouse>/rightButton" : "<Gamepad>/rightTrigger");
      const Arsenal rounds(thrower);
      ASSERT_EQ(rounds.selected(), Weapon::Grenade);
      for (int press = 0; press < 3; ++press) {
        tap(thrower.number == 2 ? kFire : kPadFire);
        advance(0.2s);
      }
      const bool isHandheld = std::string_view(rules) == "handheld";
      // Under both rule sets the three taps must throw nothing; what differs is that only the
      // handheld shows the arc.
      EXPECT_EQ(thrower.body().descendant("Facings/Grenade Arc").get<SpriteRenderer>().isEnabled(), isHandheld);
      EXPECT_EQ(rounds.rounds(Weapon::Grenade), 3);
      EXPECT_FALSE(thrower.throwing);
    }
  }
}

}  // namespace
}  // namespace kordo
