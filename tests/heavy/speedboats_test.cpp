/*
 * Runs a speedboat raid against a hero who is himself afloat, and checks when boats come, what
 * sinks them and what they leave behind. startRaid begins a raid down one straight column, and
 * loneBoat cuts it short after the first boat by switching off the hero's Barca child. A boat
 * reference turns false once the boat is destroyed, which the sinking checks rely on.
 */
#include "engine/graphics/sprite_renderer.h"
#include "support/fight_test.h"

namespace kordo {
namespace {

class Speedboats : public FightTest {
protected:
  /// Every course runs straight down through that x, from y = 6 to -4.
  void startRaid(const Level& level, float x) {
    startLevel(level);
    hero().send("ActivarBarca");
    // Doubled braces print as single ones. With x = 3, from becomes [[3, 6], [3, 6], [3, 6]] and
    // to the same with -4, so the three courses coincide.
    add(fmt::format("{{use: heavy/speedboat_raid, with: {{from: [{0}, {0}, {0}], to: [{1}, {1}, {1}]}}}}",
                    fmt::format("[{}, 6]", x), fmt::format("[{}, -4]", x)));
  }

  ObjectRef loneBoat(float x) {
    startRaid({}, x);
    advance(0.5s);
    hero().child("Barca").setActive(false);
    return findByName("Speedboat");
  }
};

TEST_F(Speedboats, ComeForAsLongAsKordoIsAfloat) {
  for (const bool nightmare : {false, true}) {
    startRaid({.nightmare = nightmare}, 3);
    EXPECT_EQ(appearances(tag::ObjectGranada, 19s).size(), nightmare ? 4u : 5u);
    hero().child("Barca").setActive(false);
    advance(12s);
    // Going afloat again must not restart a raid that has ended.
    hero().child("Barca").setActive(true);
    EXPECT_TRUE(appearances(tag::ObjectGranada, 6s).empty());
  }
}

TEST_F(Speedboats, TheEleventhBulletOrABlastSinksOne) {
  const ObjectRef boat = loneBoat(3);
  hit(boat.position(), "Bazoka");
  // The rocket and ten bullets leave it afloat, so a direct rocket does not count towards the
  // eleven.
  for (int hits = 0; hits < 10; ++hits) hit(boat.position(), "Bullet");
  advance(0.6s);
  ASSERT_TRUE(boat);
  hit(boat.position(), "Bullet");
  advance(0.6s);
  EXPECT_FALSE(boat);
  EXPECT_EQ(RunState::score, 0);

  const ObjectRef another = loneBoat(3);
  place("combat/blast", another.position()).setActive(true);
  advance(0.7s);
  EXPECT_FALSE(another);
}

TEST_F(Speedboats, AShotHurtsOnceAndFliesOn) {
  loneBoat(0);
  ASSERT_TRUE(advanceUntil(isHurt, 4s));
  const ObjectRef shot = findByName("Boat Bullet");
  advance(0.5s);
  // Still 5 half a second after the hit, with only the first heart lost, while the shot has flown
  // on below him: passing through must not hurt twice.
  EXPECT_EQ(HeroState::corazonRoto, 5);
  EXPECT_LT(shot.position().y, -1);
}

TEST_F(Speedboats, OneThatHasArrivedLeavesNoMoreShotsOrWake) {
  const ObjectRef boat = loneBoat(3);
  ASSERT_TRUE(advanceUntil([&] { return !boat.isActive(); }));
  advance(1s);
  EXPECT_FALSE(advanceUntil([] { return findByName("Boat Bullet") || findByName("Wake(Clone)"); }, 6s));
}

// Both are told the life that is left, and must still show the hits taken, one stage at a time.
TEST_F(Speedboats, TheirBarsAndTheTrucksFillWithEachHit) {
  const auto barShows = [](const ObjectRef& owner) {
    return owner.descendant("Barra Damage").get<SpriteRenderer>().sprite().id();
  };
  for (const bool isBoat : {true, false}) {
    SCOPED_TRACE(isBoat ? "speedboat" : "truck");
    ObjectRef target;
    if (isBoat) {
      target = loneBoat(3);
    } else {
      startLevel({});
      HeroState::inmortal = true;
      target = place("heavy/truck", {0, 8}).child("Camion");
    }
    EXPECT_EQ(barShows(target), "of10_0");
    for (int hits = 1; hits <= 9; ++hits) {
      hit(target.position() + Vec2{0, 0.1f}, "Bullet");
      EXPECT_EQ(barShows(target), fmt::format("of10_{}", hits));
    }
  }
}

}  // namespace
}  // namespace kordo
