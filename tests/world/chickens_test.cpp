/*
 * Tests chickens one by one and in flocks: how they run and turn, what is left of them when shot,
 * and how a flock sounds and scatters. Touches and shots stand for heroes and projectiles, and the
 * outcome is read from the animation state, the sprite and the playing sounds.
 */
#include "engine/audio/audio_source.h"
#include "world/prop_test.h"

namespace kordo {
namespace {

using Chickens = PropTest;

TEST_F(Chickens, OneFacesWhereItRuns) {
  struct Case {
    Vec2 to;
    float pose;
    bool mirrored;
  };
  // The pose runs from 0 for straight up through 2 for sideways to 4 for straight down, with the
  // diagonals between. Runs to the right are mirrored, and so is the one straight down. The last
  // case leans about 6 degrees to the left and still counts as straight up.
  for (const Case each : {Case{{0, 2}, 0, false}, Case{{2, 2}, 1, true}, Case{{2, 0}, 2, true}, Case{{0, -2}, 4, true},
                          Case{{-2, -2}, 3, false}, Case{{-2, 0}, 2, false}, Case{{-0.2f, 2}, 0, false}}) {
    const ObjectRef group = add(
        fmt::format("{{use: world/chicken, at: [0, 5], with: {{route: [[0, 0], [{}, {}]]}}}}", each.to.x, each.to.y));
    const ObjectRef hen = group.childAt(0);
    advance(0.3s);
    touch({0, 5.8f}, tag::Player);
    advance(1.5s);
    EXPECT_THAT(hen.localPosition(), IsNear(each.to, 0.21f));
    EXPECT_EQ(stateOf(hen), "Peck");
    EXPECT_EQ(hen.get<Animator>().getFloat("rotacion"), each.pose);
    EXPECT_EQ(hen.get<SpriteRenderer>().flipX(), each.mirrored);
    // The next hen is placed on the same spot, where the touch would otherwise reach this one too.
    group.destroy();
  }
}

TEST_F(Chickens, ARoastIsWorthOneHeartAndIsForEasyOnly) {
  for (const bool nightmare : {true, false}) {
    startLevel({.nightmare = nightmare});
    ObjectRef roast;
    // Not every hen shot becomes a roast, so up to ten are tried, at x 2, 5 and so on to 29. On
    // nightmare all ten must fail to give one.
    for (float x = 2; x < 30 && !roast; x += 3) {
      const ObjectRef hen = place("world/chicken", {x, 3}).childAt(0);
      EXPECT_FALSE(shoot({x, 3}));
      EXPECT_EQ(hen.tag(), tag::Finish);
      if (stateOf(hen) == "Roast") roast = hen;
    }
    ASSERT_EQ(static_cast<bool>(roast), !nightmare);
    if (!roast) continue;
    HeroState::corazonRoto = 3;
    advance(0.5s);
    // The touch tagged Player2 comes first, yet the count still rises from 3 to 4: it neither uses
    // up the roast nor adds a second heart.
    touch(roast.position(), tag::Player2);
    touch(roast.position(), tag::Player);
    advance(2.1s);
    EXPECT_EQ(HeroState::corazonRoto, 4);
    EXPECT_FALSE(roast.isActive());
  }
}

TEST_F(Chickens, AShellKillsUnderEitherOfItsTags) {
  for (const Name shell : {tag::BulletTanque, tag::Bullet_Tanque}) {
    const ObjectRef hen = place("world/chicken", {0, 3}).childAt(0);
    EXPECT_TRUE(touch({0, 3.2f}, shell));
    EXPECT_EQ(stateOf(hen), "Burst");
  }
}

TEST_F(Chickens, AFlocksNoiseFollowsItsNumberAndEndsWithIt) {
  const ObjectRef flock = place("world/flock", {0, 4});
  // Joins the labels of all loops that are playing. Two at once would show as one run-together
  // word, and silence as an empty string.
  const auto loops = [&] {
    std::string labels;
    for (const auto& source : flock.findAll<AudioSource>()) {
      if (source->isPlaying() && source->loops()) labels += source->label().str();
    }
    return labels;
  };
  std::vector<std::string> heard;
  for (const ObjectRef& hen : flock.child("Hens").children()) {
    hen.send("enemyDead");
    heard.push_back(loops());
  }
  // There are six hens. With five or four left the flock sounds like many, with three or two like
  // few, and a last one alone makes no loop.
  EXPECT_THAT(heard, testing::ElementsAre("many", "many", "few", "few", "", ""));
}

TEST_F(Chickens, AFlockScattersAndSettles) {
  const ObjectRef flock = place("world/flock", {0, 2});
  walkUp(0.6s);
  advance(3s);
  for (const ObjectRef& hen : flock.child("Hens").children()) {
    // Every hen must have left the middle of the flock and be pecking again, so none may still be
    // running after three seconds.
    EXPECT_GT(hen.distanceTo(flock), 1);
    EXPECT_EQ(stateOf(hen), "Peck");
  }
}

}  // namespace
}  // namespace kordo
