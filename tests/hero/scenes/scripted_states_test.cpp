/*
 * Drives a real level through the states that take Kordo out of the player's hands, such as gags,
 * remarks, a cinematic, a crocodile and boat rides, and checks that he comes back whole. A state
 * is begun and ended mostly by messages to his body. The tests then read what they share: the
 * HeroState and WeaponState globals, his sprite and his shield child. Game time moves only when a
 * test advances it, so the waits between a begin, an end and a check are part of what is tested.
 * Most tests call startLevel() first, and those with several cases call it again for each case.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/scene_names.h"
#include "hero/body/first_hero.h"
#include "support/level_test.h"
#include "world/gags/gag.h"

namespace kordo {
namespace {

/// A scripted state as a test drives it: what begins it, and what ends it, or how long it lasts by itself.
struct Script {
  const char* name;
  std::function<void(ObjectRef gag)> begin;
  std::function<void(ObjectRef gag)> end;  // Empty for a state that ends by itself.
  // Read only when `end` is empty, as for kFishing with its 10 s; it counts from the moment the
  // state began.
  Seconds lasts = 0s;
};

// Looked up on each call, because the constant scripts below are built before a level exists and
// so cannot keep a body of their own.
ObjectRef kordo() { return firstHero().body(); }

const Script kFishing{"fishing", [](ObjectRef) { kordo().send("Pescando"); }, {}, 10s};
const Script kComplaint{"the cat's complaint", [](ObjectRef) { kordo().send("QuejaPlayer"); }, {}, 5.1s};
// The one script here that goes through the animation manager instead of a message to his body.
const Script kCinematic{"the boss cinematic", [](ObjectRef) { PlayerPcAnimationManager::find().MidLevel(true); },
                        [](ObjectRef) { PlayerPcAnimationManager::find().MidLevel(false); }};
const Script kCrocodile{"the crocodile", [](ObjectRef) { kordo().send("CocodriloTrue"); },
                        [](ObjectRef) { kordo().send("CocodriloDead"); }};
const Script kGag{"a gag", [](ObjectRef gag) { kordo().send("GagETInicio", gag); },
                  [](ObjectRef gag) { kordo().send("GagETFin", gag); }};
// The gag is passed only when the snare begins; the end message carries nothing.
const Script kPalmSnare{"the palm snare", [](ObjectRef gag) { kordo().send("PalmeraTrampa", gag); },
                        [](ObjectRef) { kordo().send("PalmeraTrampaFin"); }};

class HeroScenesTest : public LevelTest {
protected:
  static bool isVisible() { return hero().get<SpriteRenderer>().isEnabled(); }
  // Being free takes three things at once: he steers, his weapon may fire and his sprite is drawn.
  // In a scene that keeps the weapon gate shut this is false even while he walks about.
  static bool isFree() { return HeroState::controlJugador && WeaponState::_clickDisparoActive && isVisible(); }
  // Either god mode or the shield is enough, so a false result proves both are off, while a true
  // one does not tell which is on.
  static bool isProtected() { return HeroState::modoDios || hero().child("Colisionador Special Move").isActive(); }

  ObjectRef addGag() { return add("{name: Gag, children: [{name: Actor, SpriteRenderer: {}}]}"); }

  void takeAStep() {
    press("<Keyboard>/w");
    advance(0.2s);
    release("<Keyboard>/w");
    advance(0.1s);
  }

  /// Ends a state begun at `began`, or waits for it to end by itself.
  void finish(const Script& script, ObjectRef gag, Seconds began) {
    // Here `began` and `lasts` play no part: the state stops on its end message, whenever that
    // comes.
    if (script.end) return script.end(gag);
    // The deadline counts from `began`, not from now, so time already spent in the state is not
    // waited for twice. A complaint begun at 0.5 s is over by 0.5 + 5.1 + 0.1 = 5.7 s. The limit
    // of `lasts` is long enough because callers let at least 0.5 s pass first.
    advanceUntil([&] { return gameTime() > began + script.lasts + 0.1s; }, script.lasts);
  }
};

TEST_F(HeroScenesTest, EveryScriptThatTakesHimMidRollKeepsHimAndGivesHimBack) {
  // The end names follow no single pattern, so each begin message is paired with its own by hand.
  const std::pair<Name, Name> scripts[] = {{"GagRehen1Nivel2", "GagRehen1Nivel2Fin"},
                                           {"GagRehen2Nivel2", "GagRehen21Nivel2Fin"},
                                           {"GagETInicio", "GagETFin"},
                                           {"CocodriloTrue", "CocodriloDead"},
                                           {"PalmeraTrampa", "PalmeraTrampaFin"}};
  for (const auto& [begin, end] : scripts) {
    SCOPED_TRACE(begin.str());
    startLevel();
    const ObjectRef gag = addGag();
    // The key is never released in this loop, so the unchanged position two seconds after he is
    // seized also shows that held input cannot move him.
    press("<Keyboard>/w");
    tap("<Keyboard>/shift");
    advance(0.1s);
    // Sent 0.1 s after shift, while the roll is still under way; a roll that went on would carry
    // him away from seizedAt.
    hero().send(begin, gag);
    const Vec2 seizedAt = hero().position();
    advance(2s);
    // Both must be false: he neither steers nor is drawn.
    EXPECT_FALSE(HeroState::controlJugador || isVisible());
    EXPECT_EQ(hero().position(), seizedAt);
    hero().send(end, gag);
    advance(0.1s);
    EXPECT_TRUE(isFree());
    // He is free 0.1 s after the end message but may still be protected; by 3.1 s that grace must
    // be over.
    advance(3s);
    EXPECT_FALSE(isProtected());
  }
}

TEST_F(HeroScenesTest, AGagSkippedWithoutItsEndMessageDoesNotSpoilTheNextRoll) {
  startLevel();
  hero().send("GagRehen1Nivel2", addGag());
  // The gag's end message is never sent here, so whatever protection the gag put on has to come
  // off by this path.
  giveKordoBack();
  EXPECT_FALSE(isProtected());
  tap("<Keyboard>/shift");
  advance(1s);
  EXPECT_TRUE(isFree());
}

// The gag's grace once left god mode and the shield on whenever another state had begun, and none of these ends them.
TEST_F(HeroScenesTest, AStateBegunInAGagsGraceEndsWithHimHurtableAndUnshielded) {
  for (const Script* script : {&kFishing, &kComplaint, &kCinematic, &kCrocodile}) {
    SCOPED_TRACE(script->name);
    startLevel();
    const ObjectRef gag = addGag();
    hero().send("GagRehen1Nivel2", gag);
    advance(1s);
    hero().send("GagRehen1Nivel2Fin", gag);
    advance(1s);
    // The case means something only if the grace is still running when the next state begins: one
    // second after the gag's end he is free, yet in god mode.
    ASSERT_TRUE(isFree() && HeroState::modoDios);
    const Seconds began = gameTime();
    script->begin(gag);
    // 1 s + 2.1 s puts this 3.1 s after the gag's end, so the grace must have run out on time
    // although another state now holds him.
    advance(2.1s);
    EXPECT_FALSE(HeroState::modoDios) << "the gag's grace is over";
    finish(*script, gag, began);
    advance(0.2s);
    EXPECT_TRUE(isFree());
    EXPECT_FALSE(isProtected());
  }
}

// Each holds him for itself: the first to end must not let him go while the other still holds him.
TEST_F(HeroScenesTest, OverlappingStatesGiveHimBackOnceTheLastLetsGo) {
  // The members are references to the constants above, so a row names two scripts without copying
  // them. The cinematic and the crocodile appear in both nestings, since neither may depend on
  // being the outer one.
  const struct {
    const Script& outer;
    const Script& inner;  // Ends first.
  } overlaps[] = {{kFishing, kComplaint}, {kCrocodile, kFishing},   {kCinematic, kGag},
                  {kGag, kPalmSnare},     {kCinematic, kCrocodile}, {kCrocodile, kCinematic}};
  for (const auto& [outer, inner] : overlaps) {
    SCOPED_TRACE(fmt::format("{} inside {}", inner.name, outer.name));
    startLevel();
    const ObjectRef gag = addGag();
    const Seconds outerBegan = gameTime();
    outer.begin(gag);
    advance(0.5s);
    const Seconds innerBegan = gameTime();
    inner.begin(gag);
    advance(0.5s);
    // With fishing outside and the complaint inside, the inner state ends at about 5.7 s, while
    // fishing holds him until 10 s after its own start.
    finish(inner, gag, innerBegan);
    advance(0.2s);
    EXPECT_FALSE(HeroState::controlJugador) << inner.name << " let him go";
    finish(outer, gag, outerBegan);
    advance(0.2s);
    EXPECT_TRUE(isFree());
    // Long enough for a gag's grace to end as well, in the rows that contain one.
    advance(3s);
    EXPECT_FALSE(isProtected());
  }
}

TEST_F(HeroScenesTest, NoGagArmsHimInThePrisonOrEndsThePowerUp) {
  // The gate on his weapon is shut in this scene, so a gag's end must restore that and not simply
  // open it. That is why isFree() is not used below.
  startLevel({.name = "Nivel 3"});
  const ObjectRef gag = addGag();
  hero().send("ActivarPowerUp", "invulnerable");
  hero().send("GagETInicio", gag);
  hero().send("GagETFin", gag);
  // After 3 s a gag's own grace would be over, so god mode can now come only from the power-up
  // begun before the gag.
  advance(3s);
  EXPECT_FALSE(WeaponState::_clickDisparoActive);
  EXPECT_TRUE(HeroState::controlJugador && HeroState::modoDios);
}

TEST_F(HeroScenesTest, TimedRemarksEndByThemselves) {
  for (const auto& [message, time] : {std::pair{Name("QuejaPlayer"), 5.1s}, {"Pescando", 10.0s}}) {
    startLevel();
    hero().send(message);
    // Brackets the end from both sides: the complaint must still hold him at 5.0 s and have let
    // him go by 5.2 s.
    advance(time - 0.1s);
    EXPECT_FALSE(HeroState::controlJugador);
    advance(0.2s);
    EXPECT_TRUE(isFree());
  }
}

TEST_F(HeroScenesTest, HeIdlesWhenLeftAloneButNotWhileFiringAndWakesForAnything) {
  startLevel();
  takeAStep();
  press("<Mouse>/leftButton");
  // Longer than the 20.5 s that is enough to make him idle below, so only the held button can be
  // keeping him up.
  advance(25s);
  EXPECT_TRUE(isFree());
  release("<Mouse>/leftButton");
  advance(20.5s);
  EXPECT_FALSE(isVisible() || WeaponState::_clickDisparoActive);
  takeAStep();
  EXPECT_TRUE(isFree());

  for (const Name pastime : {Name("WC"), Name("Te"), Name("SleepPlayer")}) {
    hero().send(pastime);
    advance(8s);
    ASSERT_FALSE(isVisible());
    // During a pastime this message must merely wake him: a second later he is drawn, armed and
    // steering again.
    hero().send("muertePlayer");
    advance(1s);
    EXPECT_TRUE(isFree());
  }
}

TEST_F(HeroScenesTest, TheBoatCarriesHimFromDockToDock) {
  // Start loses one of its two boat controls and gets the boat; End, four units up, begins with
  // none of these overrides.
  startLevel({.objects = "- {use: hero/dock, name: Start, override: {Control: {Control2Barca: remove, "
                         "Control1Barca: {barca: Moored Boat}}}}\n"
                         "- {use: hero/dock, name: End, at: [0, 4]}"});
  hero().send("ActivarBarca");
  press("<Keyboard>/w");
  advance(2s);
  EXPECT_TRUE(HeroState::water);
  EXPECT_TRUE(findByName("Wake(Clone)"));
  // The water flag drops on landing. He should then stand at y = 5.2, which is 1.2 beyond the End
  // dock's origin at y = 4, and the boat must show as moored there.
  ASSERT_TRUE(advanceUntil([] { return !HeroState::water; }, 2s));
  EXPECT_THAT(hero().position(), IsNear(Vec2(0, 5.2f), 0.1f));
  EXPECT_TRUE(findByName("End").child("Moored Boat").isActive());
}

// The partner has no boat: he rides in Kordo's, out of sight and out of harm's way, and steps ashore beside him.
TEST_F(HeroScenesTest, InCoopThePartnerRidesAlongAndLandsBesideKordo) {
  startLevel({.coop = true,
              .objects = "- {use: hero/dock, name: Start, override: {Control: {Control2Barca: remove, "
                         "Control1Barca: {barca: Moored Boat}}}}\n"
                         "- {use: hero/dock, name: End, at: [0, 4]}"});
  advance(2.5s);
  const ObjectRef rider = partner();
  hero().send("ActivarBarca");
  moveHero({0, 2});
  advance(1s);
  EXPECT_FALSE(rider.get<SpriteRenderer>().isEnabled() || secondHero().inControl);
  EXPECT_THAT(rider.position(), IsNear(hero().position(), 0.01f));
  // Sent while he is a hidden passenger, so it must have no effect on him.
  rider.send("muertePlayer");
  advance(0.2s);
  EXPECT_FALSE(secondHero().dead);

  moveHero({0, 4});
  ASSERT_TRUE(advanceUntil([] { return !HeroState::water; }, 1s));
  advance(0.1s);
  // Ashore he stands 0.6 to Kordo's right, and 0.1 s later he must be drawn, in control and out of
  // god mode again.
  EXPECT_THAT(rider.position(), IsNear(hero().position() + Vec2{0.6f, 0}, 0.05f));
  EXPECT_TRUE(rider.get<SpriteRenderer>().isEnabled() && secondHero().inControl);
  EXPECT_FALSE(secondHero().godMode);
}

// Nobody is left to steer once Kordo is out for good: his partner must not ride on unseen for ever.
TEST_F(HeroScenesTest, InCoopThePartnerGoesDownWithTheBoatWhenKordoIsOut) {
  startLevel({.coop = true,
              .objects = "- {use: hero/dock, name: Start, override: {Control: {Control2Barca: remove, "
                         "Control1Barca: {barca: Moored Boat}}}}"});
  advance(2.5s);
  hero().send("ActivarBarca");
  moveHero({0, 2});
  advance(1s);
  ASSERT_FALSE(partner().get<SpriteRenderer>().isEnabled());
  // With all three counters at zero the next death is final, so Kordo does not come back to steer
  // the boat.
  RunState::vidas = RunState::vidas2 = HeroState::corazonRoto = 0;
  hero().send("muertePlayer");
  EXPECT_TRUE(advanceUntil([] { return secondHero().dead; }, 8s));
  // He has to be drawn again as he dies, not vanish with the boat.
  EXPECT_TRUE(partner().get<SpriteRenderer>().isEnabled());
  EXPECT_TRUE(advanceUntil([] { return sceneName() == scene::Menu; }, 12s));
}

TEST_F(HeroScenesTest, AVictimWhoDiesOutsideTheFinishingMoveLeavesAGagAlone) {
  startLevel();
  hero().send("GagETInicio", addGag());
  advance(0.5s);
  // The message that ends the finishing move must be ignored when no such move is running; five
  // seconds later the gag still has him, held and protected.
  hero().send("TargetMuerto");
  advance(5s);
  EXPECT_FALSE(HeroState::controlJugador);
  EXPECT_TRUE(isProtected());
}

TEST_F(HeroScenesTest, TheFinishingMoveNeedsAClearRunAndOnlyItsVictimEndsIt) {
  startLevel();
  // The box covers y from 0.7 to 0.9 and so bars the way to the victim at y = 1.8.
  const ObjectRef wall = add("{layer: Obstaculo, at: [0, 0.8], BoxCollider: [2, 0.2]}");
  const ObjectRef victim = add(R"({name: Victim, tag: Enemy, layer: Enemy, at: [0, 1.8], SpriteRenderer: {},
                                   CircleCollider: {radius: 0.2, trigger: true}, children: [{use: hero/finisher_zone}]})");
  hero().send("ActivarPowerUp", "invulnerable");
  // No move has begun yet, so this must neither take him nor cancel the power-up's god mode.
  hero().send("TargetMuerto");
  advance(5s);
  EXPECT_TRUE(isFree() && HeroState::modoDios);
  hero().send("HsvTrue");

  // No key is pressed from here on: once the way is clear he must reach the victim within a
  // second.
  wall.destroy();
  advance(1s);
  EXPECT_THAT(hero().position(), IsNear(victim.position(), 0.02f));
  // The check may fall in either animation of the move, so both are accepted.
  EXPECT_TRUE(hero().get<Animator>().state().isOneOf("Arrancar", "Aplasta Craneos"));
  EXPECT_FALSE(HeroState::controlJugador || victim.get<SpriteRenderer>().isEnabled());
  hero().send("TargetMuerto");
  advance(1.1s);
  EXPECT_TRUE(isFree() && isProtected());
  // isProtected() reads god mode too, so the power-up taken some ten seconds earlier (5 + 1 + 1.1
  // + 3) must also be over by now.
  advance(3s);
  EXPECT_FALSE(isProtected());
}

}  // namespace
}  // namespace kordo
