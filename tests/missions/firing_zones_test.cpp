/*
 * Walks Kordo to chosen spots in the real missions and checks what his rifle or a grenade does
 * there. The main tool is one shot fired to the left: its layer tells an ordinary bullet from a
 * high one, and its life tells how far it carries. Spots are given as coordinates in the mission's
 * own scene, so they have to move along with the scenery.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "foundation/state/hero_state.h"
#include "foundation/state/weapon_state.h"
#include "support/fight_test.h"

namespace kordo {
namespace {

// The places in the missions where the ground under Kordo's feet decides what his rifle may do.
class FiringZonesTest : public FightTest {
protected:
  void openMission(Name scene) {
    skipToPlay({});
    openScene(scene);
    advance(2s);
    // Set once the scene is open, so that enemies cannot end the test while he stands still to
    // shoot.
    HeroState::inmortal = true;
  }

  struct Shot {
    // Stays -1 when no shot appeared, so a weapon that is not allowed to fire can be checked in
    // the same way as a layer.
    int layer = -1;
    Seconds life{};
  };

  /// Fires once, to the left where nothing stands, and times the shot until it is gone.
  Shot fireOnce() {
    // Lets the firing interval pass, so that a shot just fired does not hold this one back.
    advance(0.3s);
    feed("<Mouse>/position", mainCamera().worldToScreen(hero().position() + Vec2{-5, 0.5f}));
    step(3);
    // Enemy or earlier bullets may still be in the air; the new one is whichever was not in this
    // list.
    const List<ObjectRef> before = findAllByTag(tag::Bullet);
    tap("<Mouse>/leftButton");
    ObjectRef shot;
    for (const ObjectRef& bullet : findAllByTag(tag::Bullet)) {
      if (std::ranges::count(before, bullet) == 0) shot = bullet;
    }
    if (!shot) return {};
    const Seconds fired = gameTime();
    const int layer = shot.layer();
    // The handle turns false when the shot is destroyed. After 3 s the wait gives up, so a longer
    // life is reported as about 3 s.
    advanceUntil([&] { return !shot; }, 3s);
    return {layer, gameTime() - fired};
  }

  static int layer(std::string_view name) { return service<Layers>().number(name); }
  static long alerts() {
    return std::ranges::count_if(rootObjects(),
                                 [](const ObjectRef& root) { return root.name() == "Alerta Granada(Clone)"; });
  }
};

TEST_F(FiringZonesTest, UnderTheTunnelRoofKordoCannotFire) {
  openMission("Nivel 5");
  // This spot is under the roof and the next, 1.6 further up, is past it; the gate must open just
  // by his leaving.
  moveHero({0, 51});
  EXPECT_FALSE(WeaponState::_clickDisparoActive);
  EXPECT_EQ(fireOnce().layer, -1);
  moveHero({0, 52.6f});
  EXPECT_TRUE(WeaponState::_clickDisparoActive);
  EXPECT_EQ(fireOnce().layer, layer("Bullet"));
}

TEST_F(FiringZonesTest, CloseBehindSandbagsHeFiresOverThem) {
  const std::tuple<Name, Vec2, Vec2> cases[] = {
      {"Nivel 6", {-1.6f, 12.2f}, {-0.2f, 11}},  // on the bridge's deck
      {"Nivel 5", {1.4f, 8.1f}, {0.2f, 7.4f}},   // in the sidings
  };
  // In each row the first spot is close behind the sandbags and the second a little way off, where
  // the shot must be ordinary again.
  for (const auto& [scene, behind, away] : cases) {
    restart();
    openMission(scene);
    moveHero(behind);
    EXPECT_EQ(fireOnce().layer, layer("HighShot")) << scene;
    moveHero(away);
    EXPECT_EQ(fireOnce().layer, layer("Bullet")) << scene;
  }
}

TEST_F(FiringZonesTest, FromTheBombingLineHisShotsCarryFarEnoughForTheHelicopter) {
  openMission("Nivel 6");
  moveHero({0, 37.4f});
  const Shot before = fireOnce();
  moveHero({0, 38.2f});
  const Shot after = fireOnce();
  EXPECT_EQ(before.layer, layer("Bullet"));
  EXPECT_EQ(after.layer, layer("HighShot"));
  // The layer alone would not prove the reach, so the high shot must also live over half a second
  // longer.
  EXPECT_GT(after.life, before.life + 0.5s);
  moveHero({0, 53.2f});  // The silos' gate brings them down again.
  EXPECT_EQ(fireOnce().layer, layer("Bullet"));
}

TEST_F(FiringZonesTest, AGrenadeOnSpiltFuelSetsItAlight) {
  openMission("Nivel 2");
  moveHero({-2.2f, 47.6f});
  launch("grenade", {-2.2f, 50.1f});
  const ObjectRef alert = findByName("Alerta Granada(Clone)");
  ASSERT_TRUE(alert);
  EXPECT_NEAR(alert.position().x, -2.2f, 0.01f);
  advance(2.5s);
  // The alert must outlast the blast and show the scorched ground, not be cleared away.
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert.get<SpriteRenderer>().sprite().id(), "scorch_1");

  launch("grenade", {0, 51.4f});  // Clean floor: no second blast.
  // The one alert counted is the one left from the first grenade; a second would mean that clean
  // floor had caught fire too.
  EXPECT_EQ(alerts(), 1);
}

}  // namespace
}  // namespace kordo
