/*
 * Casts lines through small scenes and checks which collider answers first, by name. One test
 * sorts out what a cast passes over, by layer, kind and distance; the other sweeps a ring of
 * sectors for gaps and wrong neighbours. Both also change an object and cast again without a step
 * between.
 */
#include "engine/physics/line_cast.h"

#include "support/game_test.h"

namespace kordo {
namespace {

using LineCastTest = GameTest;

Name nameOf(const std::optional<LineHit>& hit) { return hit ? hit->collider->name() : Name("nothing"); }

TEST_F(LineCastTest, GivesTheNearestColliderThatItMaySee) {
  add(R"(
    - {name: Own, CircleCollider: 0.5}
    - {name: Hollow, PolygonCollider: [[-1, -1], [1, -1], [1, 1], [0, 0.6], [-1, 1]]}
    - {name: Zone, at: [0, 1.5], layer: Zone, BoxCollider: {size: [1, 1], trigger: true}}
    - {name: Sector, at: [0, 2], BoxCollider: {size: [1, 1], queryOnly: true}}
    - {name: Palm, at: [0, 6], layer: Tree, CircleCollider: 0.5}
    - name: Hero
      at: [0, 4]
      RigidBody: {}
      children: [{name: Feet, layer: PlayerLayer, BoxCollider: {size: [1, 1], trigger: true}}]
  )");
  // The line starts inside Own and Hollow and gets neither, then passes Zone and Sector. Feet
  // spans y from 3.5 to 4.5, so the hit is at 3.5, and its object is Hero, which carries the body,
  // not the child.
  const auto hit = lineCast({0, 0}, {0, 9});
  ASSERT_EQ(nameOf(hit), "Feet");
  EXPECT_EQ(hit->object().name(), "Hero");
  EXPECT_THAT(hit->point, IsNear(Vec2(0, 3.5f), 0.001f));
  EXPECT_THAT(hit->normal, IsNear(Vec2(0, -1), 0.001f));
  EXPECT_EQ(nameOf(lineCast({0, 0}, {0, 9}, exceptLayers("PlayerLayer"))), "Palm");
  EXPECT_EQ(nameOf(lineCast({0, 0}, {0, 3})), "nothing");
  EXPECT_EQ(nameOf(lineCast({0, 0}, {0, 0})), "nothing");
  EXPECT_EQ(nameOf(lineCast3D({0, 0}, {0, 9})), "Sector");

  findByName("Hero").move({3, 0});
  EXPECT_EQ(nameOf(lineCast({0, 0}, {0, 9})), "Palm") << "Casts see a move at once.";
}

TEST_F(LineCastTest, ARingAnswersEveryBearingWithItsSectorAndMirrorsWithItsOwner) {
  for (const int count : {4, 8, 32}) {
    restart();
    const ObjectRef owner = add(fmt::format(R"(
      name: Owner
      at: [3, 180]
      children: [{{name: $i, ring: {{count: {0}}}, SectorCollider: {{index: $i, of: {0}, queryOnly: true}}}}]
    )",
                                            count));
    const auto sectorAt = [&](float slices) {
      // Slice 0 points straight up and higher slices go clockwise: with 4 sectors, slice 1 is at
      // 90 - 90 = 0 degrees. Each sector reaches half a slice to either side, so at 0.5 two
      // neighbours meet and either may answer.
      const Vec2 direction = directionAt(90 - slices * 360 / static_cast<float>(count));
      return nameOf(lineCast3D(owner.position(), owner.position() + direction * 6.f)).str();
    };
    for (int i = 0; i < count; ++i) {
      for (const float within : {-0.49f, 0.f, 0.49f})
        EXPECT_EQ(sectorAt(static_cast<float>(i) + within), std::to_string(i));
      EXPECT_NE(sectorAt(static_cast<float>(i) + 0.5f), "nothing");
    }
    // Mirroring in x swaps left and right, so sector 1 now answers one slice anticlockwise of the
    // top.
    owner.setLocalScale({-1, 1});
    EXPECT_EQ(sectorAt(-1), "1");
  }
}

}  // namespace
}  // namespace kordo
