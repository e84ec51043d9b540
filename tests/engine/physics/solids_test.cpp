/*
 * Walks bodies into walls, corners, pens and each other and checks where they come to rest.
 * walker() builds a body whose collider sits on a child and runs one step; walk() then asks for
 * one stride before each step, so the resting place shows how much of the movement was allowed.
 * The last tests cover impulses, drag and an object stripped of its body.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/game_test.h"

namespace kordo {
namespace {

class SolidsTest : public GameTest {
protected:
  ObjectRef walker(const std::string& collider = "CircleCollider: 0.1") {
    const ObjectRef body =
        add(fmt::format("{{name: Walker, RigidBody: {{}}, children: [{{name: Feet, {}}}]}}", collider));
    step();
    return body;
  }
  void walk(const ObjectRef& body, Vec2 stride, int steps) {
    for (int i = 0; i < steps; ++i) {
      body.move(stride);
      step();
    }
  }
};

TEST_F(SolidsTest, BodiesSlideAlongEveryKindOfWallWithoutCatchingOnSeams) {
  for (const char* wall :
       {"{at: [0, 1], BoxCollider: [20, 1]}", "{at: [-1, 1], row: {count: 12, step: [0.5, 0]}, BoxCollider: [0.5, 1]}",
        "{EdgeCollider: [[-1, 0.5], [1, 0.5], [1.5, 0.5], [2, 0.5], [9, 0.5]]}",
        "{PolygonCollider: [[-1, 0.5], [1, 0.5], [2, 0.5], [9, 0.5], [9, 3], [2, 1], [-1, 3]]}"}) {
    for (const char* feet : {"CircleCollider: 0.1", "BoxCollider: [0.3, 0.2]"}) {
      restart();
      add(std::string(wall).insert(1, "name: Wall, "));
      const ObjectRef body = walker(feet);
      // Every wall has its lower face at y = 0.5, and both feet reach 0.1 above the centre, so the
      // body stops at 0.4. Sideways nothing may be lost: 125 * 0.024 = 3.
      walk(body, {0.024f, 0.024f}, 125);
      EXPECT_THAT(body.position(), IsNear(Vec2(3, 0.4f), 0.01f)) << wall << feet;
    }
  }
}

TEST_F(SolidsTest, ABodyPressedIntoACornerStandsStill) {
  for (const float halfWidth : {7.f, 3.f, 1.f, 0.3f}) {
    restart();
    // The apex is at (0, 1.5). The narrowest wedge stops a circle of radius 0.1 about 0.67 below
    // it, near y = 0.83, hence the bound of 0.7 below.
    add(fmt::format("{{name: Wedge, EdgeCollider: [[-{0}, -0.5], [0, 1.5], [{0}, -0.5]]}}", halfWidth));
    const ObjectRef body = walker();
    walk(body, {0.004f, 0.033f}, 100);
    const Vec2 rest = body.position();
    EXPECT_GT(rest.y, 0.7f);
    for (int i = 0; i < 20; ++i) {
      walk(body, {0.004f, 0.033f}, 1);
      ASSERT_THAT(body.position(), IsNear(rest, 0.001f)) << halfWidth;
    }
  }
}

TEST_F(SolidsTest, NoDashLeavesAJaggedPenButAJumpDoes) {
  add("{name: Pen, Outline: [[-1, -1], [0, -0.4], [1, -1], [0.5, 0], [2, 2], [0, 0.5], [-1, 1]], EdgeCollider: {}}");
  const ObjectRef body = walker("CircleCollider: 0.05");
  add("{name: Crate, at: [0.3, 0], BoxCollider: [0.2, 0.2], RigidBody: {}}");
  for (int dash = 0; dash < 300; ++dash) {
    // A stride can be 0.3, six times the radius, so a body checked only at the end of its stride
    // could land beyond an edge.
    walk(body, directionAt(randomFloat(0, 360)) * randomFloat(0.02f, 0.3f), 8);
    ASSERT_TRUE((Rect{{-1, -1}, {2, 2}}.contains(body.position()))) << dash;
  }
  // setPosition() is a jump, not a movement, so the pen does not hold it back.
  body.setPosition({5, 5});
  step();
  EXPECT_EQ(body.position(), Vec2(5, 5));
}

TEST_F(SolidsTest, SceneryThatAppearsOverARestingBodyPushesItOut) {
  const ObjectRef body = walker();
  add("{name: Wreck, PolygonCollider: [[-3, -0.5], [3, -0.5], [3, 3], [0, 2], [-3, 3]]}");
  step();
  EXPECT_THAT(body.position(), IsNear(Vec2(0, -0.6f), 0.01f));
}

TEST_F(SolidsTest, ABodyCrushedAgainstAWallStaysOnItsSideAndCanWalkAway) {
  add("{name: Wall, EdgeCollider: [[-9, 0.3], [9, 0.3]]}");
  const ObjectRef body = walker();
  // 45 steps would lift the tank's top from -0.5 to 0.4, past the edge at 0.3. The body between
  // them must stay below the edge, at 0.3 - 0.1 = 0.2.
  walk(add("{name: Tank, at: [0, -1], BoxCollider: [1, 1], RigidBody: {kinematic: true}}"), {0, 0.02f}, 45);
  EXPECT_NEAR(body.position().y, 0.2f, 0.01f);
  walk(body, {0.02f, 0.005f}, 60);
  EXPECT_GT(body.position().x, 1);
  EXPECT_LT(body.position().y, 0.21f);
}

TEST_F(SolidsTest, ADynamicBodyCanBePushedUpToAWallAndAKinematicOneCannot) {
  add("{name: Wall, EdgeCollider: [[-9, 2], [9, 2]]}");
  const ObjectRef barrel = add("{name: Barrel, at: [0, 0.5], BoxCollider: [0.4, 0.4], RigidBody: {kinematic: true}}");
  const ObjectRef body = walker();
  walk(body, {0, 0.02f}, 60);
  EXPECT_EQ(barrel.position(), Vec2(0, 0.5f));
  barrel.get<RigidBody>().setKinematic(false);
  // The barrel now gives way until its top meets the wall: 2 - 0.2 = 1.8. The body ends below it,
  // at 1.8 - 0.2 - 0.1 = 1.5.
  walk(body, {0, 0.02f}, 200);
  EXPECT_THAT(barrel.position(), IsNear(Vec2(0, 1.8f), 0.01f));
  EXPECT_THAT(body.position(), IsNear(Vec2(0, 1.5f), 0.01f));
}

TEST_F(SolidsTest, ImpulsesAddUpAndDragWearsThemOff) {
  const ObjectRef shell = add("{name: Shell, RigidBody: {mass: 2}}");
  const ObjectRef grenade = add("{name: Grenade, RigidBody: {drag: 4}}");
  // Three impulses on mass 2 give a speed of 1.5, so 6 units in 4 seconds. The grenade's speed of
  // 2 decays with drag 4 and carries it 2 / 4 = 0.5 in all.
  for (int i = 0; i < 3; ++i) shell.get<RigidBody>().addImpulse({0, 1});
  grenade.get<RigidBody>().addImpulse({2, 0});
  advance(4s);
  EXPECT_THAT(shell.position(), IsNear(Vec2(0, 6), 0.01f));
  EXPECT_THAT(grenade.position(), IsNear(Vec2(0.5f, 0), 0.01f));
}

TEST_F(SolidsTest, WithoutItsBodyAnObjectIsNoLongerStopped) {
  add("{name: Wall, EdgeCollider: [[-9, 0.3], [9, 0.3]]}");
  const ObjectRef body = walker();
  body.get<RigidBody>().remove();
  walk(body, {0, 0.02f}, 50);
  EXPECT_NEAR(body.position().y, 1, 0.001f);
}

}  // namespace
}  // namespace kordo
