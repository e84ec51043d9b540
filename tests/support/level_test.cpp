#include "support/level_test.h"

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

}  // namespace kordo
