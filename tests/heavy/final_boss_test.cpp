/*
 * Plays the last fight of Nivel 6 and checks how it begins, how it is won or lost and what
 * follows. Most tests take one path: enterLair builds the level and leaves the hero short of the
 * door, wakeHim puts him on it and waits until the boss can be fought, and blows or thrown
 * grenades then wear the boss down. Results are read from the statics of RunState and HeroState,
 * from the Animator's state and from the objects found in the scene. The two parameterized suites
 * at the end repeat this path once for each area attack and once for each outro.
 */
#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/text_field.h"
#include "foundation/debug/boss_tuning.h"
#include "heavy_test.h"

namespace kordo {
namespace {

// The hero waits 1.6 below this point, at 71.6, where the boss stays dormant; being moved here
// starts the entrance.
constexpr Vec2 kLairDoor{0, 73.2f};

class FinalBoss : public HeavyTest {
protected:
  // Both texts are pasted unquoted into the level's object list, so boss must be a brace mapping
  // such as "{speed: 0}"; "{}" overrides nothing. The hero is moved last, once the lair exists.
  void enterLair(const std::string& outro = "OutroB", const std::string& boss = "{}", bool coop = false) {
    startSafeLevel({.coop = coop,
                    .name = "Nivel 6",
                    .objects = "- include: nivel_6/lair\n"
                               "  override: {Boss Final: {BossController: " +
                               boss +
                               "}}\n"
                               "- include: nivel_6/cinematics\n"
                               "  override: {Informe Mision 6: {InformeMision6: {selectedOutro: " +
                               outro + "}}}"});
    moveHero({0, 71.6f});
  }

  static ObjectRef boss() { return findByName("Boss Final"); }
  static Animator& bossAnimator() { return boss().get<Animator>(); }
  // The boss is looked up by name at each call, so this also works after a scene has been loaded
  // again, but he must exist when it is called.
  static bool fightRuns() { return boss().get<PolygonCollider>().isEnabled(); }

  /// Through his entrance and title, to the moment he is let loose.
  void wakeHim() {
    moveHero(kLairDoor);
    // The limit covers entrance and title together, and the wait ends as soon as the collider is
    // on. A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_TRUE(advanceUntil(fightRuns, 120s));
  }

  void knockHimDown() {
    // Ten are enough because each takes slightly more than a tenth of his life. His position is
    // read again before each blast, as he may have moved.
    for (int blast = 0; blast < 10; ++blast) hit(boss().position() + Vec2{0, 1}, tag::GranadaNew.str());
  }

  /// His fireballs, embers and rocks: nothing else in the lair shoots.
  static int thrownObjects() { return findAllByTag(tag::BulletEnemy).count() + findAllByTag(tag::FallenRock).count(); }

  // Goes through the cameras of all objects, switched off ones too, because findByName no longer
  // finds the director once the fight has begun. The result is an empty reference if there is
  // none.
  static ObjectRef director() {
    for (const Ref<Camera>& camera : findComponents<Camera>(Search::AllObjects)) {
      if (camera->object().name() == Name("Informe Mision 6")) return camera->object();
    }
    return {};
  }
};

TEST_F(FinalBoss, WakesOnceAndHoldsKordoThroughHisEntranceAndTitle) {
  enterLair();
  advance(3s);
  EXPECT_TRUE(bossAnimator().isInState("Dormant"));
  moveHero(kLairDoor);
  advance(0.5s);
  EXPECT_TRUE(bossAnimator().isInState("Spawn"));
  EXPECT_FALSE(HeroState::controlJugador);

  ASSERT_TRUE(advanceUntil([] { return static_cast<bool>(findByName("Boss Title")); }, 90s));
  EXPECT_FALSE(fightRuns());
  // The director's object can still be found during the title, with its camera already off; once
  // the fight runs, the object itself can no longer be found.
  EXPECT_FALSE(findByName("Informe Mision 6").get<Camera>().isEnabled());
  // With the wait of one second below, this puts the release between 3.5 and 4.5 seconds after the
  // title appears.
  advance(3.5s);
  EXPECT_FALSE(HeroState::controlJugador);
  ASSERT_TRUE(advanceUntil(fightRuns, 1s));
  EXPECT_TRUE(HeroState::controlJugador);
  EXPECT_FALSE(findByName("Informe Mision 6"));

  // Leaves the door and crosses it again, which must neither replay the entrance nor take control
  // from the player.
  moveHero({0, 71.6f});
  moveHero(kLairDoor);
  advance(2s);
  EXPECT_FALSE(bossAnimator().isInState("Spawn"));
  EXPECT_TRUE(HeroState::controlJugador);
}

TEST_F(FinalBoss, FallsOnceForTenThousandAndTakesHisFireWithHim) {
  enterLair();
  wakeHim();
  // Something must be in the air before he falls, or the count of zero afterwards would prove
  // nothing.
  EXPECT_TRUE(advanceUntil([] { return thrownObjects() > 0; }, 20s));
  moveHero({-4, 72.4f});
  const int before = RunState::score;
  knockHimDown();
  EXPECT_TRUE(RunState::FinNivel);
  EXPECT_EQ(thrownObjects(), 0);
  // Ten more blasts on the fallen boss: the score below must still show one payment of 30000 and
  // not two.
  knockHimDown();
  EXPECT_EQ(RunState::score - before, 10000 * 3);  // Under the gold medal's time.
  // Nothing of his attacks goes on while Kordo dances.
  EXPECT_EQ(countSpawned("Ember(Clone)", 8s) + countSpawned("Fireball(Clone)", 1s), 0);
  EXPECT_TRUE(bossAnimator().isInState("Wreck"));
}

TEST_F(FinalBoss, InCoopThePartnerWakesHimOnlyWhileKordoIsDown) {
  // The loop value is also the expected answer. With Kordo up the wait runs its full 60 seconds
  // and advanceUntil returns false; with him down it returns true.
  for (const bool kordoDown : {false, true}) {
    SCOPED_TRACE(fmt::format("Kordo down {}", kordoDown));
    enterLair("OutroB", "{}", true);
    HeroState::_muerte = kordoDown;
    partner().setPosition(kLairDoor);
    EXPECT_EQ(advanceUntil(fightRuns, 60s), kordoDown);
  }
}

// Needs no lair: each projectile is placed by itself 2 above the partner, with Kordo 20 to the
// left and out of its way.
TEST_F(FinalBoss, InCoopHisFireballsAndRocksHitThePartnerOnlyWhileKordoIsDown) {
  for (const std::string thrown : {"boss_fireball", "falling_rock"}) {
    for (const bool kordoDown : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, Kordo down {}", thrown, kordoDown));
      startLevel({.nightmare = true, .coop = true});
      HeroState::inmortal = true;
      moveHero({-20, 0});
      partner().setPosition({0, 0});
      HeroState::_muerte = kordoDown;
      place("combat/" + thrown, {0, 2});
      advance(2s);
      EXPECT_EQ(Hero2State::_muerte2, kordoDown);
    }
  }
}

TEST_F(FinalBoss, AfterKillingKordoHeSleepsAgainUntilHeComesBack) {
  skipToPlay({.nightmare = true});
  // Set before the scene opens, so that it loads with both marks on. This test uses the whole
  // scene, because it needs the FinalRespawn point.
  RunState::respawnNivel6 = RunState::respawnFinal6 = true;
  openScene("Nivel 6");
  advance(3s);
  wakeHim();
  // Keeps hold of the hero who dies. The reference turns false when he is destroyed, while hero()
  // below finds the one who replaces him.
  const ObjectRef dying = hero();
  dying.send("muertePlayer");
  ASSERT_TRUE(advanceUntil([&] { return !dying; }, 15s));
  advance(3s);
  EXPECT_THAT(hero().position(), IsNear(findByTag("FinalRespawn").position(), 0.1));
  EXPECT_TRUE(bossAnimator().isInState("Dormant"));
  EXPECT_FALSE(RunState::FinNivel);
  wakeHim();
  EXPECT_TRUE(HeroState::controlJugador);
}

TEST_F(FinalBoss, TheDebugMenuTunesHimInMidFight) {
  enterLair();
  wakeHim();
  tap("<Keyboard>/o");
  EXPECT_TRUE(RunState::pausa);
  const ObjectRef menu = findByName("Boss Debug Menu");
  TextField& speed = menu.descendant("Panel/Speed/Value").get<TextField>();
  TextField& waves = menu.descendant("Panel/Waves/Value").get<TextField>();
  EXPECT_EQ(speed.text(), "0.6");
  EXPECT_EQ(waves.text(), "3");
  speed.setText("1.5");
  // Not a number, so Accept must leave the waves at 3 while it still takes the new speed from the
  // other field.
  waves.setText("lots");
  menu.send("Accept");
  EXPECT_FALSE(RunState::pausa);
  const BossTuning& tuning = boss().get<BossTuning>();
  EXPECT_FLOAT_EQ(tuning.speed, 1.5f);
  EXPECT_EQ(tuning.specialAttackWaves, 3);
}

// The menu pauses and silences the fight: closing it must not switch on a sound the player had off, open a gate that
// a scene had shut, or set the game running under the pause menu.
TEST_F(FinalBoss, ClosingTheDebugMenuLeavesVolumeGateAndPauseAsItFoundThem) {
  // Each row changes the running fight in one way before the debug menu opens; the last three
  // fields are what must hold after Accept. The pause menu's row expects silence and a shut gate,
  // because that menu had already brought them about.
  const struct {
    const char* before;
    std::function<void()> setUp;
    float volume;
    bool gate;
    bool paused;
  } cases[] = {
      {"sound switched off",
       [] {
         RunState::audioIn = false;
         audio().setListenerVolume(0);
       },
       0, true, false},
      {"a scene holds the gate", [] { WeaponState::_clickDisparoActive = false; }, 1, false, false},
      {"the pause menu open", [this] { tap("<Keyboard>/escape"); }, 0, false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.before);
    enterLair();
    wakeHim();
    each.setUp();
    tap("<Keyboard>/o");
    // Shows that the menu really opened and stopped time, without which the checks after closing
    // it would mean little.
    ASSERT_EQ(timeScale(), 0);
    findByName("Boss Debug Menu").send("Accept");
    EXPECT_EQ(audio().listenerVolume(), each.volume);
    EXPECT_EQ(WeaponState::_clickDisparoActive, each.gate);
    EXPECT_EQ(RunState::pausa, each.paused);
    EXPECT_EQ(timeScale(), each.paused ? 0 : 1);
  }
}

TEST_F(FinalBoss, WithOnlyHisSpiralSwitchedOnHeKeepsSpinning) {
  enterLair("OutroB", "{_testAttack1: false, _testAttack3: false}");
  wakeHim();
  int spirals = 0;
  bool charging = false;
  advanceUntil(
      [&] {
        // Counts entries into the state, not steps spent in it. For the samples no, yes, yes, no,
        // yes the count goes 0, 1, 1, 1, 2. When now is false the exchange is skipped, so the
        // assignment below is what clears charging for the next entry.
        const bool now = bossAnimator().isInState("ChargeAttack2");
        spirals += now && !std::exchange(charging, now) ? 1 : 0;
        charging = now;
        // Keeps the watch going for the full 40 seconds.
        return false;
      },
      40s);
  EXPECT_GE(spirals, 2);
  EXPECT_EQ(countSpawned("Fireball(Clone)", 1s), 0);
}

TEST_F(FinalBoss, HisFaceGoesFromSmugToAngryToPanicAsHisBarEmpties) {
  enterLair("OutroB", "{_testAttack1: false, _testAttack2: false, _testAttack3: false}");
  wakeHim();
  const auto face = [] {
    const std::string_view id = boss().get<SpriteRenderer>().sprite().id();
    for (const char* mood : {"smug", "angry", "panic"}) {
      if (id.find(mood) != std::string_view::npos) return std::string(mood);
    }
    // With no known mood in the id, the whole id is returned, so that a failed comparison prints
    // it.
    return std::string(id);
  };
  // A grenade takes a tenth of his life and a little more.
  const struct {
    int grenades;
    const char* mood;
  } cases[] = {{0, "smug"}, {2, "smug"}, {2, "angry"}, {2, "angry"}, {2, "panic"}};
  for (const auto& step : cases) {
    for (int blast = 0; blast < step.grenades; ++blast) hit(boss().position() + Vec2{0, 1}, tag::GranadaNew.str());
    advance(0.5s);
    EXPECT_EQ(face(), step.mood) << "after more grenades: " << step.grenades;
  }
  EXPECT_FALSE(RunState::FinNivel);
}

TEST_F(FinalBoss, TenThrownGrenadesBringHimDownAndNineDoNot) {
  enterLair("OutroB", "{_testAttack1: false, _testAttack2: false, _testAttack3: false, speed: 0}");
  wakeHim();
  moveHero({-4, 72.4f});
  // Body, shrapnel and blast of each one all reach him at the burst.
  for (int grenade = 1; grenade <= 9; ++grenade) {
    launch("grenade", boss().position() + Vec2{0, 1});
    // If the three parts of a grenade each counted, the fourth grenade would already bring the
    // twelfth blow and end the fight here.
    ASSERT_FALSE(RunState::FinNivel) << "after grenade " << grenade;
  }
  launch("grenade", boss().position() + Vec2{0, 1});
  EXPECT_TRUE(RunState::FinNivel);
}

/// Each of his area attacks shows on the ground before it comes, long enough ahead for Kordo to step aside.
struct Warning {
  // Override for the boss that switches off the other two attacks, so that what is thrown belongs
  // to the mark being watched.
  const char* onlyAttack;
  const char* mark;
};

class FinalBossWarning : public FinalBoss, public testing::WithParamInterface<Warning> {};

TEST_P(FinalBossWarning, ShowsOnTheGroundInTimeToStepAside) {
  enterLair("OutroB", GetParam().onlyAttack);
  wakeHim();
  const ObjectRef mark = boss().child(Name(std::string_view(GetParam().mark)));
  ASSERT_TRUE(mark);
  ASSERT_EQ(thrownObjects(), 0);
  ASSERT_TRUE(advanceUntil([&] { return mark.isActive(); }, 20s));
  // This wait is meant to run out: nothing may be thrown for 0.8 seconds after the mark shows. The
  // next line allows 2 seconds more, so the warning lasts between 0.8 and 2.8 seconds.
  EXPECT_FALSE(advanceUntil([] { return thrownObjects() > 0; }, 0.8s));
  EXPECT_TRUE(advanceUntil([] { return thrownObjects() > 0; }, 2s));
}

// The last argument names each case after its mark. GoogleTest wants these names unique and made
// of letters, digits and underscores, so a mark with a space in it would not do.
INSTANTIATE_TEST_SUITE_P(Attacks, FinalBossWarning,
                         testing::Values(Warning{"{_testAttack1: false, _testAttack2: false}", "Quake"},
                                         Warning{"{_testAttack1: false, _testAttack3: false}", "Spokes"}),
                         [](const testing::TestParamInfo<Warning>& info) { return std::string(info.param.mark); });

class FinalBossEnding : public FinalBoss, public testing::WithParamInterface<const char*> {};

TEST_P(FinalBossEnding, LeadsToTheCredits) {
  enterLair(GetParam());
  wakeHim();
  knockHimDown();
  advance(2s);
  // As Kordo's level end does, once he has danced.
  director().setActive(true);
  // Sent only after the object has been switched on again, as it has been off since the fight
  // began.
  director().send("BossDefeated");
  // The std::string makes this a comparison of text; two plain char pointers would be compared by
  // address.
  const Name outro = GetParam() == std::string("OutroA") ? Name("Outro A") : Name("Outro B");
  ASSERT_TRUE(advanceUntil([&] { return static_cast<bool>(findByName(outro)); }, 5s));
  EXPECT_TRUE(director().get<Camera>().isEnabled());
  EXPECT_TRUE(advanceUntil([] { return sceneName() == Name("EndCredits"); }, 120s));
  EXPECT_TRUE(logged("Audio off"));
}

INSTANTIATE_TEST_SUITE_P(Outros, FinalBossEnding, testing::Values("OutroA", "OutroB"));

}  // namespace
}  // namespace kordo
