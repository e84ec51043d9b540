/*
 * Checks the helicopter of Nivel 6 from take-off to wreck, and the bombing run that goes with it.
 * openHelipad sets it on its pad with the hero below; moving him up to about y 34 sends it into
 * the air, and passing y 38.2 starts the bombs. The tests then time its shots with moments, which
 * switches off what it finds, or strike it and read the Animator's "explosion" flag.
 */
#include "engine/graphics/sprite_renderer.h"
#include "heavy_test.h"

namespace kordo {
namespace {

constexpr Vec2 kPad{2.4f, 36};

class Helicopter : public HeavyTest {
protected:
  void openHelipad(bool nightmare = false, bool coop = false) {
    startSafeLevel({.nightmare = nightmare,
                    .coop = coop,
                    .name = "Nivel 6",
                    .objects =
                        "- {name: Home, at: [2.4, 36]}\n"
                        "- {use: heavy/helicopter, at: [2.4, 36], with: {pad: [-1.8, -2.2], padSize: [8, 1.4]}}\n"
                        "- {use: heavy/helicopter_bombing, at: [0, 38.2]}"});
    // 4.5 below the pad, short of the line that starts the machine, so each test chooses when it
    // takes off.
    moveHero({0, 31.5f});
  }

  static ObjectRef helicopter() { return findByName("Helicoptero"); }
  static bool isUp() { return helicopter().get<Animator>().getBool("run"); }
  static Sprite bar() { return helicopter().child("Barra Damage").get<SpriteRenderer>().sprite(); }

  /// When each new object of that name appears. Each is switched off once seen, so that the next is found.
  std::vector<Seconds> moments(Name name, Seconds duration) {
    std::vector<Seconds> found;
    advanceUntil(
        [&] {
          // Takes at most one object a step, so two that appear together are recorded a step
          // apart.
          if (const ObjectRef made = findByName(name)) {
            made.setActive(false);
            found.push_back(gameTime());
          }
          return false;
        },
        duration);
    return found;
  }
};

TEST_F(Helicopter, TakesOffAsKordoPassesAndHangsAboveHimFiringItsLaser) {
  openHelipad();
  advance(4s);
  EXPECT_FALSE(isUp());
  EXPECT_THAT(helicopter().position(), IsNear(kPad, 0.01));
  moveHero({0.6f, 34});
  EXPECT_TRUE(isUp());
  const std::vector<Seconds> shots = moments("Laser(Clone)", 7s);
  ASSERT_GE(shots.size(), 3u);
  // The pause is 1.5 seconds plus one step of a sixtieth, about 1.517. It is measured from the
  // second shot to the third, which leaves the first shot after take-off out of it.
  EXPECT_NEAR((shots[2] - shots[1]).count(), 1.5 + 1.0 / 60, 0.02);
  EXPECT_NEAR(helicopter().position().y - hero().position().y, 3.4, 0.6);
  EXPECT_LT(helicopter().localScale().x, 0.71f);
}

TEST_F(Helicopter, InCoopTakesOffForThePartnerAndHangsAboveHimOnlyWhileKordoIsDown) {
  for (const bool kordoDown : {false, true}) {
    SCOPED_TRACE(fmt::format("Kordo down {}", kordoDown));
    openHelipad(false, true);
    // Kordo is kept far to the left, so that what the helicopter does comes from the partner's
    // crossing. The partner takes a step below the line first, then passes it.
    moveHero({-12, 31.5f});
    HeroState::_muerte = kordoDown;
    partner().setPosition({0, 31.5f});
    step();
    partner().setPosition({0.6f, 34});
    advance(6s);
    EXPECT_EQ(isUp(), kordoDown);
    if (kordoDown) {
      EXPECT_NEAR(helicopter().position().y - partner().position().y, 3.4, 0.6);
    }
  }
}

TEST_F(Helicopter, BombsEveryFiveSecondsOnceKordoIsPastTheLine) {
  openHelipad();
  moveHero({0.6f, 34});
  moveHero({0.2f, 38.2f});
  moveHero({0.2f, 39.4f});
  moveHero({0.2f, 38.2f});  // Crossing again starts no second series.
  const Seconds start = gameTime();
  const std::vector<Seconds> drops = moments("Fire Bomb(Clone)", 14s);
  // Drops at 3, 8 and 13 seconds fit into the 14 watched; a second series would add to them.
  ASSERT_EQ(drops.size(), 3u);
  EXPECT_NEAR((drops[0] - start).count(), 3, 0.05);
  EXPECT_NEAR((drops[1] - drops[0]).count(), 5, 0.05);
}

TEST_F(Helicopter, FallsToAHundredBulletsOrThreeGrenades) {
  const struct {
    Name tag;
    int hits;
  } kCases[] = {{tag::Bullet, 100}, {tag::Granada, 3}};
  for (const auto& [tag, hits] : kCases) {
    openHelipad();
    moveHero({0.6f, 34});
    advance(3s);
    // Stops one short, at 99 bullets or 2 grenades, which must leave it flying; the single hit
    // after the check brings it down.
    for (int shot = 1; shot < hits; ++shot) hit(helicopter().position() + Vec2{0, 0.35f}, tag.str());  // It moves.
    EXPECT_FALSE(helicopter().get<Animator>().getBool("explosion")) << tag.str();
    hit(helicopter().position() + Vec2{0, 0.35f}, tag.str());
    EXPECT_TRUE(helicopter().get<Animator>().getBool("explosion")) << tag.str();
    EXPECT_EQ(helicopter().tag(), tag::Finish);
    countSpawned("Laser(Clone)", 0.05s);  // Those already on their way.
    EXPECT_EQ(countSpawned("Laser(Clone)", 4s), 0);
  }
}

TEST_F(Helicopter, ThrownGrenadesCountOnceEach) {
  openHelipad();
  moveHero({0.6f, 34});
  advance(3s);
  for (int grenade = 1; grenade <= 3; ++grenade) {
    EXPECT_FALSE(helicopter().get<Animator>().getBool("explosion")) << grenade;
    launch("grenade", helicopter().position());
    EXPECT_FALSE(findByName("Granada Nueva").child("Shrapnel")) << "it takes the burst";
    // Clears the spent grenade away, so that findByName returns the new one next time. Were a
    // grenade counted twice, the second would already bring the helicopter down and the check at
    // the start of the third round would fail.
    findByName("Granada Nueva").parent().destroy();
  }
  EXPECT_TRUE(helicopter().get<Animator>().getBool("explosion"));
}

TEST_F(Helicopter, ItsBarShowsATenthOfItsDamageAPicture) {
  openHelipad();
  const ObjectRef barObject = helicopter().child("Barra Damage");
  const Sprite whole = bar();
  barObject.send("BarraDamageBullet", 0);
  EXPECT_EQ(bar(), whole);
  // The picture is (damage - 1) / 100 in whole numbers: 100 gives 0, 101 gives 1, 450 gives 4 and
  // 999 gives 9. A full hundred thus still belongs to the lower picture, and zero damage, sent
  // above, leaves the bar as it was.
  const struct {
    int damage;
    int picture;
  } kCases[] = {{50, 0}, {100, 0}, {101, 1}, {450, 4}, {901, 9}, {999, 9}};
  for (const auto& [damage, picture] : kCases) {
    barObject.send("BarraDamageBullet", damage);
    EXPECT_EQ(bar().name(), fmt::format("combat/bars/of10_{}", picture)) << damage;
  }
}

TEST_F(Helicopter, ABombLowInTheWorldStillBursts) {
  startSafeLevel({.name = "Nivel 6"});
  moveHero({0, -3});
  const ObjectRef bomb = place("combat/fire_bomb", {0, 0.4f});
  // The reference turns false once the bomb has been destroyed.
  EXPECT_TRUE(advanceUntil([&] { return !bomb; }, 12s));
}

TEST_F(Helicopter, SentHomeFromHomeItLandsAtOnce) {
  openHelipad();
  helicopter().send("Despegar");
  helicopter().send("GoingBack", true);
  step(2);
  const Vec2 at = helicopter().position();
  // It is sent home while still on its pad, with no distance to cover. A direction found by
  // dividing by that zero length would be NaN and would spoil the position.
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
  EXPECT_THAT(at, IsNear(kPad, 0.05));
  advance(2s);
  EXPECT_EQ(countSpawned("Laser(Clone)", 3s), 0);
}

}  // namespace
}  // namespace kordo
