/*
 * Puts gags into a level, brings a hero to them, lets game time pass and checks who is in control,
 * what is on show and what was unlocked. Two broad tests run through a shared table of scenes, one
 * letting them play out and one cutting them short; the later tests pick single gags by name. Many
 * of them end in one common check that a hero is fully back in play, so whatever a scene leaves
 * switched off shows up there. Hero and run state are globals, so tests set them only after the
 * level has been started.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "platform/store_services/local_profile.h"
#include "support/level_test.h"

namespace kordo {
namespace {

constexpr Vec2 kSpot{0, 3};
// A pointer position for mouse and touch, not a place in the level like the one above.
constexpr Vec2 kSkipButton{1010, 62};

// One scene and what the two table-driven tests expect of it. The fields are filled by position,
// so a row that needs a later one must spell out those before it, as the skeleton does with its
// empty achievement.
struct Sketch {
  std::string name;
  // The first test allows a second either way, so 27s passes from 26 to 28.
  Seconds length;  // Roughly.
  // Empty means that nothing is checked, not that nothing may be unlocked.
  std::string achievement = {};
  bool skippable = true;
  // If false, the gag must leave both heroes alone in co-op: no loss of control, no skip button,
  // no achievement.
  bool playsInCoop = false;
  // Where the hero ends up, relative to the gag.
  Vec2 start{0, 0};
};

const Sketch kSketches[] = {
    {"jungle_hostage", 27s, "jaws"},
    {"radioactive_hostage", 29s, "radioactive"},
    {"river_hostage", 29s, "radioactive"},
    {"prison_hostage", 22s, "breakout"},
    {"alien", 14s, "phone"},
    {"paint_can", 14s},
    {"skeleton", 27s, "", true, false, {-1, 0}},
    {"village", 35s, "", true, true, {0, 0.9f}},
    {"village_gossip", 35s, "", true, true, {0, 0.9f}},
    {"cat", 5s, "cat", false, false, {0, 0.7f}},
    {"alien_room", 5s, "encounter", false, true},
    {"fishing_rod", 10s, "fisherman", false, true},
};

class GagsTest : public LevelTest {
protected:
  // Starts the level afresh, so references from an earlier call must not be used after it. The
  // hero is moved twice: first to the gag's own height, then to the offset. With {0, 0.9} he is at
  // (0, 3) and then at (0, 3.9); with no vertical offset both moves go to the same point. The
  // three steps let the gag notice him before the caller looks.
  ObjectRef walkInto(const std::string& name, const Level& level = {}, Vec2 start = {0, 0}) {
    startLevel(level);
    const ObjectRef gag = place("gags/" + name, kSpot);
    moveHero(kSpot + Vec2{start.x, 0});
    moveHero(kSpot + start);
    step(3);
    return gag;
  }

  // The cast is to a reference, so it throws if the running service is not the local profile.
  static bool isUnlocked(const std::string& id) {
    return dynamic_cast<LocalProfile&>(service<GameService>()).isUnlocked(id);
  }

  static bool isSkipOffered() { return static_cast<bool>(findByName("Skip Button")); }

  /// Seen, mortal, with the whole view, and answering his controls.
  void expectPlayable(const HeroSide& side) {
    // Allows up to 4s for control to return and god mode to end. A failure here leaves this
    // function only; the calling test carries on.
    ASSERT_TRUE(advanceUntil([&] { return side.inControl && !side.godMode; }, 4s));
    // In co-op the first hero is on the gamepad and the second on the keyboard. Alone, the first
    // hero has the keyboard.
    const bool onPad = side.number == 1 && RunState::cooperativo;
    const Vec2 before = side.body().position();
    onPad ? feed("<Gamepad>/leftStick", {0, -1}) : press("<Keyboard>/s");
    advance(0.3s);
    release(onPad ? "<Gamepad>/leftStick" : "<Keyboard>/s");
    advance(1s);
    // Down was held for 0.3s; the second after the release lets him come to rest before he is
    // measured.
    EXPECT_LT(side.body().position().y, before.y - 0.15f);
    EXPECT_TRUE(side.body().get<SpriteRenderer>().isEnabled());
    // In the prison level the gate must stay shut even when he is free to move, so a gag that
    // opens it there fails too.
    EXPECT_EQ(side.firingGate, sceneName() != "Nivel 3");
    EXPECT_TRUE(RunState::sonidoDisparos);
    EXPECT_FALSE(isSkipOffered());
    EXPECT_GT(findByTag(tag::MainCamera).get<Camera>().size(), 3);
  }

  void shoot(ObjectRef target) {
    // The bullet is set down a quarter unit above the target instead of being fired, so aim and
    // travel play no part.
    place("combat/bullet", target.position() + Vec2{0, 0.25f});
    step(3);
  }

  // Presses and releases until the hero is free, at most 400 times, and tells whether he got out.
  // A press takes five steps, two held and three let go, so a failed attempt costs 2000 steps of
  // game time. A hero already in control counts as out without a press.
  bool struggle(const HeroSide& side, std::string_view button) {
    for (int presses = 0; presses < 400 && !side.inControl; ++presses) {
      // A touch needs a position as its value, the other buttons just a press.
      button == "<Touch>/0" ? feed(button, {900, 300}) : press(button);
      step(2);
      release(button);
      step(3);
    }
    return side.inControl;
  }
};

TEST_F(GagsTest, EverySceneEndsWithAPlayableHeroAndItsAchievement) {
  for (const Sketch& sketch : kSketches) {
    for (const bool coop : {false, true}) {
      SCOPED_TRACE(sketch.name + (coop ? " in co-op" : ""));
      walkInto(sketch.name, {.coop = coop}, sketch.start);
      // Alone every row plays; in co-op only those marked for it. The cat, for instance, must take
      // about 5s alone and give control at once in co-op.
      const bool plays = !coop || sketch.playsInCoop;
      EXPECT_EQ(HeroState::controlJugador, !plays);
      EXPECT_EQ(isSkipOffered(), plays && sketch.skippable);
      const Seconds began = gameTime();
      ASSERT_TRUE(advanceUntil([] { return HeroState::controlJugador; }, 40s));
      EXPECT_NEAR((gameTime() - began).count(), plays ? sketch.length.count() : 0, 1);
      expectPlayable(firstHero());
      if (coop) expectPlayable(secondHero());
      if (!sketch.achievement.empty()) {
        // The co-op round comes second and expects the achievement just earned alone to be locked
        // again, so this relies on each level start giving a fresh profile.
        EXPECT_EQ(isUnlocked(sketch.achievement), plays);
      }
    }
  }
}

TEST_F(GagsTest, EverySceneIsSkippedFromEveryDeviceAtAnyPoint) {
  // The share is the part of the scene that has passed when the skip comes: a 27s scene is touched
  // at 0.4, that is after 10.8s.
  const std::pair<std::string_view, float> skips[] = {{"<Keyboard>/enter", 0.02f},
                                                      {"<Mouse>/leftButton", 0.09f},
                                                      {"<Touch>/0", 0.4f},
                                                      {"<Gamepad>/buttonSouth", 0.62f},
                                                      {"<Gamepad>/buttonEast", 0.9f}};
  for (const Sketch& sketch : kSketches) {
    for (const auto& [control, share] : skips) {
      if (!sketch.skippable) continue;
      SCOPED_TRACE(sketch.name + " by " + std::string(control));
      // Co-op is tried with touch alone, which covers the two village scenes; the other co-op rows
      // cannot be skipped.
      const bool coop = sketch.playsInCoop && control == "<Touch>/0";
      walkInto(sketch.name, {.coop = coop}, sketch.start);
      advance(sketch.length * share);
      // The mouse has to be over the button before its click arrives. Keys and pad buttons ignore
      // the position.
      feed("<Mouse>/position", kSkipButton);
      // For touch the value is the point touched; for the rest, 1 means held down.
      feed(control, control == "<Touch>/0" ? kSkipButton : Vec2{1, 0});
      step(2);
      release(control);
      step(2);
      ASSERT_TRUE(HeroState::controlJugador);
      // Waits out the remainder, 16.2s in the example of 10.8s out of 27s, so that anything still
      // scheduled by the scene would show.
      advance(sketch.length * (1 - share));  // Nothing of the scene may come back.
      press("<Keyboard>/d");                 // Nor should he doze off meanwhile.
      step(3);
      release("<Keyboard>/d");
      expectPlayable(firstHero());
      if (coop) expectPlayable(secondHero());
      if (!sketch.achievement.empty()) {
        // A skipped scene earns nothing, except that the prisoner's counts even when cut off after
        // 0.44s of its 22s.
        EXPECT_EQ(isUnlocked(sketch.achievement), sketch.name == "prison_hostage");
      }
    }
  }
}

TEST_F(GagsTest, ALineStaysUpUntilTheSceneTakesItDown) {
  const auto line = [](ObjectRef bubble) { return std::string(bubble.get<SpriteRenderer>().sprite().id()); };
  {
    SCOPED_TRACE("the glowing hostage");
    const ObjectRef gag = walkInto("radioactive_hostage");
    const ObjectRef kordo = gag.child("Actor").child("Kordo Says");
    const ObjectRef hostage = gag.child("Hostage").child("Hostage Says");
    ASSERT_TRUE(advanceUntil([&] { return kordo.isActive(); }, 20s));
    EXPECT_EQ(line(kordo), "");  // It pops up empty, and has its line a physics step later.
    step();
    EXPECT_THAT(line(kordo), testing::StartsWith("glow_2"));
    EXPECT_TRUE(hostage.isActive());
    EXPECT_THAT(line(hostage), testing::StartsWith("glow_1"));
  }
  {
    SCOPED_TRACE("the skeleton");
    const ObjectRef gag = walkInto("skeleton", {}, {-1, 0});
    const ObjectRef help = gag.child("Actor").child("Kordo Says");
    ASSERT_TRUE(advanceUntil([&] { return gag.child("Skeleton Says").isActive(); }, 5s));
    // Together with the wait below, this pins the end of his line to between 0.9s and 1.1s after
    // the skeleton starts to speak.
    advance(0.9s);
    EXPECT_TRUE(help.isActive());
    advance(0.2s);
    EXPECT_FALSE(help.isActive());
  }
  {
    SCOPED_TRACE("the prisoner");
    const ObjectRef gag = walkInto("prison_hostage");
    const ObjectRef kordo = gag.child("Actor").child("Kordo Says");
    ASSERT_TRUE(advanceUntil([&] { return kordo.isActive(); }, 20s));
    step();
    // His bubble is mirrored while he talks to the prisoner, and must be turned back by the time
    // he has control.
    EXPECT_TRUE(kordo.get<SpriteRenderer>().flipX());
    EXPECT_TRUE(gag.child("Hostage").child("Hostage Says").isActive());
    ASSERT_TRUE(advanceUntil([] { return HeroState::controlJugador; }, 20s));
    EXPECT_FALSE(kordo.get<SpriteRenderer>().flipX());
  }
}

TEST_F(GagsTest, HittingTheCastStopsKordoOnlyForAWhile) {
  const std::tuple<std::string, Name, Vec2> victims[] = {{"cat", "Gato", {0, 0.7f}},
                                                         {"alien", "Alien", {0, 0}},
                                                         {"skeleton", "Esqueleto", {-1, 0}},
                                                         {"prisoner_a", "Body", {-1, 0}}};
  for (const auto& [gag, victim, start] : victims) {
    SCOPED_TRACE(gag);
    walkInto(gag, {}, start);
    // The scene has to be over first, or the loss of control checked below could be the scene's
    // own.
    ASSERT_TRUE(advanceUntil([] { return HeroState::controlJugador; }, 40s));
    shoot(findByName(victim));
    EXPECT_FALSE(HeroState::controlJugador);
    ASSERT_TRUE(advanceUntil([] { return HeroState::controlJugador; }, 8s));
    expectPlayable(firstHero());
  }
}

TEST_F(GagsTest, TheSkeletonGivesInputInThePrisonHoweverItStarts) {
  for (const std::string_view start : {"skipped at once", "co-op", "checkpoint"}) {
    SCOPED_TRACE(start);
    openLevel({.coop = start == "co-op", .name = "Nivel 3", .objects = "- {use: gags/skeleton, at: [1, 0.2]}"});
    // Set once the level is open but before time passes, and also cleared for the other two
    // starts.
    RunState::respawnNivel3 = start == "checkpoint";
    advance(0.3s);
    if (start == "skipped at once") tap("<Keyboard>/enter");
    advance(3s);
    expectPlayable(firstHero());
  }
}

TEST_F(GagsTest, FistsReachThePrisoners) {
  for (const std::string name : {"skeleton", "prisoner_a", "prisoner_b"}) {
    SCOPED_TRACE(name);
    startLevel({.name = "Nivel 3"});
    const ObjectRef prisoner = place("gags/" + name, {0, 0.6f});
    advance(0.2s);
    // Cuts the scene short, so that he is free to walk up and strike.
    tap("<Keyboard>/enter");
    feed("<Mouse>/position", {640, 600});
    press("<Keyboard>/w");
    advance(0.5s);
    release("<Keyboard>/w");
    tap("<Mouse>/leftButton");
    advance(1.5s);
    // Either state counts as knocked down, since the three prisoners do not share one.
    EXPECT_TRUE(prisoner.findInChildren<Animator>()->state().isOneOf("Heap", "Out"));
    advance(3s);
    expectPlayable(firstHero());
  }
}

TEST_F(GagsTest, TheCatLeavesOnceKordoHasLostHisTemper) {
  walkInto("cat", {}, {0, 0.7f});
  advance(15s);
  tap("<Keyboard>/s");  // Or he would doze off.
  // Needs him to stay beside the cat: 15s of waiting, then up to 12s for the complaint and up to
  // 16s more for the cat to go.
  ASSERT_TRUE(advanceUntil([] { return static_cast<bool>(findByName("Complaint")); }, 12s));
  ASSERT_TRUE(advanceUntil([] { return !findByName("Gato"); }, 16s));
  expectPlayable(firstHero());
}

TEST_F(GagsTest, TheCatCannotLeaveTheFiringGateShut) {
  // At the gag's own spot, short of where its scene starts, the cat shuts the gate.
  walkInto("cat");
  EXPECT_FALSE(firstHero().firingGate);

  startLevel();
  place("gags/cat", kSpot);
  moveHero(kSpot + Vec2{0, 0.7f});
  // Outlasts the 5s scene. Going back to the spot that shut the gate before must now leave it
  // open.
  advance(6s);
  moveHero(kSpot);
  step(2);
  EXPECT_TRUE(firstHero().firingGate);
}

TEST_F(GagsTest, AHostageWhoIsShotPlaysNoScene) {
  for (const std::string name : {"jungle_hostage", "radioactive_hostage"}) {
    startLevel();
    place("gags/" + name, kSpot);
    // The hostage's cry for help stands for his being alive. The limit of 300 keeps the loop
    // finite, and the check after it turns running out of shots into a failure.
    for (int shots = 0; shots < 300 && findByName("Help"); ++shots) shoot(findByName("Hostage"));
    ASSERT_FALSE(findByName("Help"));
    advance(1s);
    moveHero(kSpot);
    step(2);
    EXPECT_TRUE(HeroState::controlJugador) << name;
  }
}

TEST_F(GagsTest, EitherHeroStrugglesOutOfEitherTrapWithHisOwnButton) {
  // Whether it is co-op, the hero's index, and the button that frees him. Alone, three devices
  // work for the one hero; in co-op each hero has his own.
  const std::tuple<bool, int, std::string_view> players[] = {{false, 0, "<Mouse>/leftButton"},
                                                             {false, 0, "<Gamepad>/rightShoulder"},
                                                             {false, 0, "<Touch>/0"},
                                                             {true, 0, "<Gamepad>/rightShoulder"},
                                                             {true, 1, "<Mouse>/leftButton"}};
  for (const std::string trap : {"crocodile", "palm_snare"}) {
    for (const auto& [coop, index, button] : players) {
      SCOPED_TRACE(fmt::format("{}, hero {} by {}", trap, index + 1, button));
      startLevel({.coop = coop});
      const HeroSide& side = bothHeroes()[static_cast<std::size_t>(index)];
      place("gags/" + trap, {0, 1.5f});
      feed("<Mouse>/position", {900, 300});
      side.body().setPosition({0, 1.5f});
      advance(1s);
      EXPECT_FALSE(side.body().get<SpriteRenderer>().isEnabled());
      if (coop) {
        // The other hero's button is tried for the full 400 presses, long enough for a trap to
        // kill him, so he is kept alive until his own button gets its turn.
        side.immortal = true;
        EXPECT_FALSE(struggle(side, index == 0 ? "<Mouse>/leftButton" : "<Gamepad>/rightShoulder"));
        side.immortal = false;
      }
      ASSERT_TRUE(struggle(side, button));
      expectPlayable(side);
    }
  }
}

TEST_F(GagsTest, TheCrocodileTakesAHeartEveryTenSecondsAndThenALife) {
  walkInto("crocodile");
  advance(12.5s);
  // The first heart goes between 12.5s and 13.5s after he is caught.
  EXPECT_EQ(HeroState::corazonRoto, 6);
  advance(1s);
  EXPECT_EQ(HeroState::corazonRoto, 5);
  // Leaves room for six more spans of ten seconds: five for the remaining hearts and one for the
  // life.
  ASSERT_TRUE(advanceUntil([] { return HeroState::_muerte; }, 62s));
  advance(3s);
  EXPECT_TRUE(findByName("Cocodrilo").get<Animator>().isInState("Eaten"));
  EXPECT_FALSE(findByName("Prompt"));
}

TEST_F(GagsTest, InCoopATrapGivesBackAHeroWhoHasLostToIt) {
  for (const std::string trap : {"crocodile", "palm_snare"}) {
    for (const bool nightmare : {false, true}) {
      // The sides are fetched before the level is started again inside the loop, so they must stay
      // valid across a restart.
      for (const HeroSide& side : bothHeroes()) {
        if (trap == "palm_snare" && !nightmare) continue;  // It has no time limit.
        SCOPED_TRACE(fmt::format("{}, hero {}, nightmare {}", trap, side.number, nightmare));
        startLevel({.nightmare = nightmare, .coop = true});
        place("gags/" + trap, {0, 1.5f});
        side.body().setPosition({0, 1.5f});
        advance(3s);
        // The snare does not kill by itself, so his death is sent to him.
        if (trap == "palm_snare") side.body().send("muertePlayer");
        // On nightmare he must die within the 11s; otherwise he must live through them.
        EXPECT_EQ(advanceUntil([&] { return side.dead; }, 11s), nightmare);
        advance(5.5s);
        // Nobody has struggled here, so the game itself must have let him go, dead or not.
        expectPlayable(side);
      }
    }
  }
}

TEST_F(GagsTest, ALoneHeroShotInTheSnareIsLeftHanging) {
  const ObjectRef palm = walkInto("palm_snare", {.nightmare = true});
  advance(3s);
  hero().send("muertePlayer");
  advance(4s);
  // Limp and without a prompt: there is no way out left. After a grenade, tested further down, the
  // prompt stays and he can still struggle free.
  EXPECT_TRUE(palm.get<Animator>().isInState("Limp"));
  EXPECT_FALSE(findByName("Prompt"));
  EXPECT_FALSE(HeroState::controlJugador);
}

TEST_F(GagsTest, ByTheRiverKordoPlaysHimself) {
  const ObjectRef gag = walkInto("river_hostage", {.name = "Nivel 4"});
  EXPECT_TRUE(hero().get<SpriteRenderer>().isEnabled());
  // In the other level the gag's own actor stands in for him; here the actor stays hidden and the
  // hero is seen.
  EXPECT_FALSE(gag.child("Actor").get<SpriteRenderer>().isEnabled());
  advance(30s);
  expectPlayable(firstHero());
}

TEST_F(GagsTest, AGrenadeStunsAHeroInTheSnareWhoMustStillStruggleOut) {
  const ObjectRef palm = walkInto("palm_snare");
  advance(3s);
  // A bare trigger with the grenade's tag, half a unit above the snare's foot, is enough to set
  // this off.
  add("{tag: Granada, at: [0, 3.5], CircleCollider: {radius: 0.1, trigger: true}}");
  advance(10s);
  EXPECT_TRUE(palm.get<Animator>().isInState("Limp"));
  EXPECT_TRUE(findByName("Prompt"));
  EXPECT_FALSE(HeroState::controlJugador);
  feed("<Mouse>/position", {900, 300});
  ASSERT_TRUE(struggle(firstHero(), "<Mouse>/leftButton"));
  expectPlayable(firstHero());
}

TEST_F(GagsTest, AShotAtTheSnareBleedsAndTheBloodRunsDown) {
  walkInto("palm_snare");
  advance(3s);
  add("{tag: BulletEnemy, at: [0, 3.5], CircleCollider: {radius: 0.05, trigger: true}}");
  step(2);
  const ObjectRef blood = findByName("Blood(Clone)");
  ASSERT_TRUE(blood);
  const Vec2 spilt = blood.position();
  advance(1s);
  EXPECT_LT(distance(blood.position(), spilt), 0.5f);
  // Where the blood ends up is marked by an object of its own, and it must get there within the
  // second.
  EXPECT_LT(blood.distanceTo(findByName("Blood Runs To")), 0.11f);
  EXPECT_FALSE(HeroState::controlJugador);
}

TEST_F(GagsTest, TheBarGirlHasOneKiss) {
  for (const bool nightmare : {false, true}) {
    startLevel({.nightmare = nightmare});
    place("gags/bar_girl", kSpot);
    const int lives = RunState::vidas;
    HeroState::corazonRoto = 2;
    // The second visit shows that she gives only once: on nightmare 3 lives must become 4, not 5.
    // Between visits he walks away, so that he arrives anew.
    for (int visit = 0; visit < 2; ++visit) {
      moveHero(kSpot - Vec2{0, 0.4f});
      advance(1.5s);
      moveHero({0, 0});
    }
    EXPECT_EQ(HeroState::corazonRoto, nightmare ? 2 : 6);
    // The flag adds as 1 or 0, so lives grow on nightmare only, where the hearts stay at 2.
    EXPECT_EQ(RunState::vidas, lives + nightmare);
  }
}

TEST_F(GagsTest, VillagersOnlyMindBulletsAfterTheirScene) {
  const ObjectRef village = walkInto("village", {}, {0, 0.9f});
  shoot(village.child("Persona 2"));
  EXPECT_FALSE(village.child("Bocadillo 1").isActive());
  tap("<Keyboard>/enter");
  shoot(village.child("Persona 2"));
  EXPECT_TRUE(village.child("Bocadillo 1").isActive());
  // Neither the scene nor its skipping may have shifted him from where he entered.
  EXPECT_THAT(hero().position(), IsNear(kSpot + Vec2(0, 0.9f), 0.01f));
}

TEST_F(GagsTest, TheVillageCriesAtEveryBlinkAndFallsSilentAtItsEnd) {
  startLevel();
  const ObjectRef village = place("gags/village", kSpot);
  const ObjectRef bubble = village.child("Bocadillo 0");
  const AudioSource& cry = village.child("Cry 0").get<AudioSource>();
  ASSERT_TRUE(advanceUntil([&] { return bubble.isActive(); }, 5s));
  EXPECT_TRUE(cry.isPlaying());
  ASSERT_TRUE(advanceUntil([&] { return !bubble.isActive(); }, 5s));
  // The cry belongs to both edges of the blink, the bubble's going as well as its coming.
  EXPECT_TRUE(cry.isPlaying());

  moveHero(kSpot + Vec2{0, 0.9f});
  ASSERT_TRUE(advanceUntil([] { return HeroState::controlJugador; }, 40s));
  for (const Ref<AudioSource>& source : village.findAll<AudioSource>()) {
    EXPECT_FALSE(source->isPlaying()) << source->clip().name();
    // For a bonk, silence is not enough: its source must be disabled too, so that it cannot sound
    // again.
    EXPECT_FALSE(source->clip().name().view().ends_with("bonk") && source->isEnabled());
  }
}

TEST_F(GagsTest, RoadsideThingsGetTheirRemarks) {
  walkInto("wally", {}, {0, -0.5f});
  EXPECT_TRUE(findByName("Wally Snapshot"));
  advance(3s);
  EXPECT_FALSE(findByName("Wally Snapshot"));
  EXPECT_TRUE(isUnlocked("wally"));

  walkInto("vanity_poster", {}, {0, -0.5f});
  advance(3.2s);
  EXPECT_TRUE(findByName("Handsome"));

  startLevel();
  place("gags/fear_zone", kSpot);
  for (int visit = 1; visit <= 9; ++visit) {
    moveHero(kSpot - Vec2{0, 0.8f});
    // Eight visits frighten him; from the ninth he no longer believes it.
    EXPECT_TRUE(findByName(visit <= 8 ? Name("Scared") : Name("Disbelief"))) << visit;
    moveHero({0, 0});
  }
}

TEST_F(GagsTest, AFishSwimsItsRoundAndJumps) {
  const ObjectRef pond = place("gags/fish");
  const ObjectRef fish = pond.child("Pez");
  // Six checks on five points, 0 1 2 3 4 0, so the last one proves that the round closes.
  for (int point = 0; point < 6; ++point) {
    EXPECT_TRUE(advanceUntil([&] { return fish.distanceTo(pond.child("Route").childAt(point % 5)) < 0.21f; }, 4s));
  }
  EXPECT_TRUE(advanceUntil([&] { return !fish.get<Animator>().isInState("Swim"); }, 90s));
}

}  // namespace
}  // namespace kordo
