#include "support/level_test.h"

#include "engine/graphics/sprite_renderer.h"

namespace kordo {

void LevelTest::openLevel(const Level& level) {
  restart();
  skipToPlay({.nightmare = level.nightmare, .coop = level.coop});
  nameScene(level.name);
  add("- {include: kits/level}\n" + level.objects);
}

void LevelTest::startLevel(const Level& level) {
  openLevel(level);
  advance(2.1s);
  firstHero().letGo(Hold::Opening);  // "Nivel 3" leaves this to its opening scene.
}

void LevelTest::moveHero(Vec2 position) {
  findByTag(tag::MainCamera).move(position - hero().position());
  hero().setPosition(position);
  step();
}

void LevelTest::expectAComplaintToOutlast(std::string_view state) {
  constexpr Seconds kStateOver = 3s;        // Longer than the spike pit's climb and the zip line's ride.
  constexpr Seconds kComplaintOver = 2.5s;  // The complaint holds him 5.1 s in all.
  hero().send("QuejaPlayer");
  advance(kStateOver);
  EXPECT_TRUE(hero().get<SpriteRenderer>().isEnabled()) << state << " is over";
  EXPECT_FALSE(HeroState::controlJugador) << "the complaint still holds him";
  advance(kComplaintOver);
  EXPECT_TRUE(HeroState::controlJugador);
}

}  // namespace kordo
