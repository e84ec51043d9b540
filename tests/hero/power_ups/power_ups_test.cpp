/*
 * Runs levels in which crates at the hero's spot fill the slots of the power-up bar, the use
 * button starts an effect and game time ends it. Effects are read from static flags of HeroState,
 * RunState and WeaponState, and the bar from its slot objects. A crate needs a few frames to be
 * taken, so pickUp() steps before it returns and a test can press the button straight after.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "foundation/flow/level_loader.h"
#include "hero/power_ups/power_up_bar.h"
#include "support/level_test.h"

namespace kordo {
namespace {

constexpr auto kUse = "<Mouse>/middleButton";

class PowerUpsTest : public LevelTest {
protected:
  ObjectRef pickUp(const std::string& kind) {
    const ObjectRef crate = add("{use: pickups/power_up, with: {kind: " + kind + "}}");
    step(3);
    return crate;
  }
  // A slot counts as taken while its own object is switched on.
  static int slotsInUse() {
    const List<ObjectRef> slots = findByName("Canvas PowerUp").descendant("Bar/Slots").children();
    return static_cast<int>(std::ranges::count_if(slots, &ObjectRef::isActiveSelf));
  }
};

TEST_F(PowerUpsTest, OneCountsDownTenSecondsAndEndsEvenBehindACinematic) {
  startLevel();
  pickUp("invulnerable");
  tap(kUse);
  EXPECT_TRUE(HeroState::modoDios);
  const Text& countdown = findByName("Contador").get<Text>();
  EXPECT_EQ(countdown.text(), "9");
  const ObjectRef hud = findByName("GUICamera");
  // The countdown has to catch up after its camera was off: 10 - 2.5 leaves 7.5 seconds, shown as
  // 7.
  hud.setActive(false);
  advance(2.5s);
  hud.setActive(true);
  EXPECT_EQ(countdown.text(), "7");
  // 2.5 + 7.3 makes 9.8 seconds, just short of the end, and the next 0.3 goes past it to 10.1.
  advance(7.3s);
  EXPECT_TRUE(HeroState::modoDios);
  advance(0.3s);
  EXPECT_FALSE(HeroState::modoDios);
  EXPECT_FALSE(RunState::invulnerable);
  EXPECT_EQ(slotsInUse(), 0);
}

TEST_F(PowerUpsTest, ThereAreThreeSlotsAndOneEffectOfAKindAtATime) {
  startLevel();
  for (const char* kind : {"speed", "ratio", "speed", "invulnerable"}) pickUp(kind);
  EXPECT_EQ(slotsInUse(), 3);
  tap(kUse);
  EXPECT_TRUE(RunState::speed);
  // The three slots hold speed, ratio and speed, as invulnerable came too late. puBulllet must
  // still be off when the second turn begins, so the first scroll and use may not start it. Two
  // effects have run out by the end, which leaves 3 - 2 = 1 slot taken.
  for (int slot = 0; slot < 2; ++slot) {
    EXPECT_FALSE(WeaponState::puBulllet);
    feed("<Mouse>/scroll", {0, -1});
    step(2);
    tap(kUse);
  }
  EXPECT_TRUE(WeaponState::puBulllet);
  advance(10.1s);
  EXPECT_EQ(slotsInUse(), 1);
}

TEST_F(PowerUpsTest, ASlotWaitsForTheHeroToRiseBeforeItFrees) {
  startLevel({.coop = true});
  pickUp("speed");
  tap("<Gamepad>/leftTrigger");
  advance(9.5s);
  ASSERT_TRUE(RunState::speed);
  // At 9.5 + 1 = 10.5 seconds the effect is overdue, yet it and its slot must hold while _muerte
  // is set, and both must go within 0.6 seconds once it is cleared.
  HeroState::_muerte = true;
  advance(1s);
  EXPECT_TRUE(RunState::speed);
  EXPECT_EQ(slotsInUse(), 1);
  HeroState::_muerte = false;
  advance(0.6s);
  EXPECT_FALSE(RunState::speed);
  EXPECT_EQ(slotsInUse(), 0);
}

TEST_F(PowerUpsTest, ACrateSaysThatTheSlotsAreFullOnlyWhenTheyAre) {
  startLevel();
  const auto leaveCrate = [this](const std::string& kind) {
    const ObjectRef crate = pickUp(kind);
    moveHero({3, 0});
    step(2);
    bool complains = false;
    for (const Ref<AudioSource>& source : crate.findAll<AudioSource>()) {
      if (source->clip().name() == "ui/error") complains = source->isPlaying();
    }
    // The crate has to go before the hero returns to the origin, where it stands, or he would
    // touch it again and disturb the slot count.
    crate.destroy();
    moveHero({0, 0});
    return complains;
  };
  const ObjectRef slots = findByName("Canvas PowerUp");
  // With the canvas off a crate must neither complain nor fill a slot, so the count is still 0
  // when the canvas is back on.
  slots.setActive(false);
  EXPECT_FALSE(leaveCrate("speed"));
  slots.setActive(true);
  EXPECT_EQ(slotsInUse(), 0);
  for (const char* kind : {"speed", "ratio", "invulnerable"}) EXPECT_FALSE(leaveCrate(kind));
  EXPECT_EQ(slotsInUse(), 3);
  EXPECT_TRUE(leaveCrate("speed"));
}

TEST_F(PowerUpsTest, NightmareKeepsOnlyItsOwnCratesAndBringsThemBackLater) {
  startLevel({.nightmare = true});
  EXPECT_FALSE(pickUp("speed").isActive());
  EXPECT_EQ(slotsInUse(), 0);
  add("{use: pickups/power_up, with: {nightmare: true, returns: true}}");
  // One crate fills both slots. At 9.5 seconds it has been taken once, and by 10.5 it has come
  // back and been taken again by the hero, who has not moved.
  advance(9.5s);
  EXPECT_EQ(slotsInUse(), 1);
  advance(1s);
  EXPECT_EQ(slotsInUse(), 2);
}

TEST_F(PowerUpsTest, ExtraLivesStopAtNineAndStayTaken) {
  constexpr int kCrates = kMostLifeCrates + 4;  // More than the record has room for at first.
  const std::string crates = fmt::format(
      "{{use: pickups/extra_lives, "
      "children: [{{use: pickups/extra_life, at: [0, 1], row: {{count: {}, step: [0, 1]}}}}]}}",
      kCrates);
  startLevel({.nightmare = true, .objects = "- " + crates});
  RunState::vidas = 8;
  // Crate i stands at y = i + 1, so these two stops take the last two, kCrates - 2 and kCrates -
  // 1. The first raises the lives from 8 to 9; the second adds none but still counts as taken.
  for (const int y : {kCrates - 1, kCrates}) {
    moveHero({0, static_cast<float>(y)});
    EXPECT_EQ(RunState::vidas, 9);
  }
  moveHero({3, 0});
  // Adding the same row again must bring back each crate except those two, so the record of taken
  // crates has to outlive the objects. The hero steps aside first so that he takes none of the new
  // ones.
  const ObjectRef reloaded = add(crates);
  advance(0.2s);
  for (int i = 0; i < kCrates; ++i) EXPECT_EQ(reloaded.childAt(i).isActive(), i < kCrates - 2) << i;
}

}  // namespace
}  // namespace kordo
