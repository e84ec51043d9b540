#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape.h"
#include "platform/store_services/local_profile.h"
#include "support/level_test.h"

namespace kordo {
namespace {

enum class Ending { Finished, Skipped, Escaped, Lost };

struct Encounter {
  std::string what;
  Vec2 approach;  ///< Where Kordo stands first.
  Vec2 into;      ///< Where he steps in.
  Ending ending;
  bool nightmare = false;
  std::string achievement = {};
};

void PrintTo(const Encounter& encounter, std::ostream* out) { *out << encounter.what; }

// Every scene and trap of the mission where it stands, left by each way there is out of it.
const Encounter kEncounters[] = {
    {"crocodile, escaped", {-0.2, 5.6f}, {-1.8f, 6.4f}, Ending::Escaped},
    {"crocodile, lost", {-0.2, 5.6f}, {-1.8f, 6.4f}, Ending::Lost, true},
    {"hostage by the pool", {-0.4f, 12}, {-0.4f, 12.6f}, Ending::Finished, false, "jaws"},
    {"hostage by the pool, skipped", {-0.4f, 12}, {-0.4f, 12.6f}, Ending::Skipped},
    {"palm snare, escaped", {1.6f, 16.8f}, {1.6f, 17.6f}, Ending::Escaped, true},
    {"palm snare, lost", {1.6f, 16.8f}, {1.6f, 17.6f}, Ending::Lost, true},
    {"fishing", {-3.6f, 15.1f}, {-4.4f, 16}, Ending::Finished, false, "fisherman"},
    {"village", {0.6f, 29.2f}, {0.6f, 30}, Ending::Finished},
    {"village, skipped", {-2.4f, 29.2f}, {-2.4f, 30}, Ending::Skipped},
    {"village, from its far right", {4.2f, 29.2f}, {4.2f, 30}, Ending::Finished},
    {"kitten, at the edge of the way", {4.2f, 37.6f}, {4.2f, 38.3f}, Ending::Finished, false, "cat"},
    {"hostage who glows", {-0.6f, 41.6f}, {-0.6f, 42.3f}, Ending::Finished, false, "radioactive"},
    {"hostage who glows, skipped", {-0.6f, 41.6f}, {-0.6f, 42.3f}, Ending::Skipped},
};

class SwampTest : public LevelTest, public testing::WithParamInterface<Encounter> {
protected:
  static bool isUnlocked(const std::string& id) {
    return dynamic_cast<LocalProfile&>(service<GameService>()).isUnlocked(id);
  }

  bool struggleOut() {
    for (int presses = 0; presses < 400 && !HeroState::controlJugador; ++presses) {
      press("<Mouse>/leftButton");
      step(2);
      release("<Mouse>/leftButton");
      step(3);
    }
    return HeroState::controlJugador;
  }

  /// Puts Kordo before a scene's trigger, then into it.
  void stepInto(Vec2 approach, Vec2 into) {
    moveHero(approach);
    step(2);
    moveHero(into);
    step(3);
  }

  /// How far he gets in half a second with that key.
  float walk(std::string_view key) {
    const Vec2 before = hero().position();
    press(key);
    advance(0.5s);
    release(key);
    step(2);
    return glm::distance(hero().position(), before);
  }
};

TEST_P(SwampTest, LeavesKordoSeenFreeAndArmedOrDead) {
  const Encounter& encounter = GetParam();
  skipToPlay({.nightmare = encounter.nightmare});
  openScene("Nivel 2");
  advance(2.5s);
  for (const std::string_view wave :
       {"Shore Troops", "Mangrove Troops", "Pit Troops", "Outskirts Troops", "Works Troops"}) {
    findByName(Name(wave)).setActive(false);
  }
  feed("<Mouse>/position", {640, 600});
  stepInto(encounter.approach, encounter.into);
  ASSERT_FALSE(HeroState::controlJugador) << "it did not start";

  switch (encounter.ending) {
    case Ending::Finished: ASSERT_TRUE(advanceUntil([] { return HeroState::controlJugador; }, 45s)); break;
    case Ending::Skipped:
      advance(3s);
      tap("<Keyboard>/enter");
      step(2);
      break;
    case Ending::Escaped:
      advance(3.2s);
      ASSERT_TRUE(struggleOut());
      break;
    case Ending::Lost:
      advance(3s);
      hero().send("muertePlayer");  // A shot, or the crocodile's teeth.
      ASSERT_TRUE(advanceUntil([] { return HeroState::_muerte; }, 15s));
      ASSERT_TRUE(advanceUntil([] { return !HeroState::_muerte && HeroState::controlJugador; }, 20s));
      break;
  }
  ASSERT_TRUE(advanceUntil([] { return HeroState::controlJugador && !HeroState::modoDios; }, 5s));
  EXPECT_TRUE(hero().get<SpriteRenderer>().isEnabled());
  EXPECT_TRUE(WeaponState::_clickDisparoActive);
  EXPECT_TRUE(RunState::sonidoDisparos);
  EXPECT_GT(std::max({walk("<Keyboard>/s"), walk("<Keyboard>/a"), walk("<Keyboard>/d")}), 0.3f);
  if (!encounter.achievement.empty()) {
    EXPECT_TRUE(isUnlocked(encounter.achievement));
  }
}

// Crossing into the village by its right end once left the hidden Kordo waiting inside the jungle for the whole scene.
TEST_F(SwampTest, TheHiddenKordoWaitsOnOpenGroundWhereverHeCrossedIntoTheVillage) {
  skipToPlay({});
  openScene("Nivel 2");
  advance(2.5s);
  const auto walledIn = [](Vec2 point) {
    return std::ranges::any_of(findComponents<Collider>(), [&](const Ref<Collider>& collider) {
      if (collider->isTrigger() || collider->bodyObject() == hero()) return false;
      return physics::Shape(collider->worldFigure(), glm::mat2(1)).contains(point);
    });
  };
  for (const float x : {-4.6f, 0.6f, 4.2f}) {
    SCOPED_TRACE(x);
    moveHero({x, 29.2f});
    step(2);
    moveHero({x, 30});
    step(3);
    ASSERT_FALSE(HeroState::controlJugador) << "the scene did not start";
    advance(3s);
    EXPECT_FALSE(walledIn(hero().position())) << hero().position().x;
    openScene("Nivel 2");
    advance(2.5s);
  }
}

// The rod lies a few steps from the pool: Kordo can be fishing before the hostage scene's grace is over, and must
// not come out of it safe for the rest of his life.
TEST_F(SwampTest, FishingRightAfterTheHostageSceneLeavesHimHurtable) {
  skipToPlay({});
  openScene("Nivel 2");
  advance(2.5s);
  stepInto({-0.4f, 12}, {-0.4f, 12.6f});
  ASSERT_FALSE(HeroState::controlJugador) << "the scene did not start";
  ASSERT_TRUE(advanceUntil([] { return HeroState::controlJugador; }, 45s));
  ASSERT_TRUE(HeroState::modoDios);
  stepInto({-3.6f, 15.1f}, {-4.4f, 16});
  ASSERT_FALSE(HeroState::controlJugador) << "he did not fish";
  ASSERT_TRUE(advanceUntil([] { return HeroState::controlJugador; }, 11s));
  advance(0.5s);
  EXPECT_FALSE(HeroState::modoDios);
  EXPECT_FALSE(hero().child("Colisionador Special Move").isActive());
}

INSTANTIATE_TEST_SUITE_P(Mission2, SwampTest, testing::ValuesIn(kEncounters));

}  // namespace
}  // namespace kordo
