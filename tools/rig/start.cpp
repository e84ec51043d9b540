/*
 * Brings a fresh world to the point where a run begins. startGame() applies the settings, opens a
 * scene, adds the placed objects and moves the heroes, in that order, because the later steps work
 * on the scene that is open by then. Requests that cannot be met, such as an unknown scene, throw
 * a runtime_error.
 */
#include "rig/start.h"

#include "engine/host/host.h"
#include "engine/storage/storage.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "platform/desktop.h"
#include "platform/store_services/local_store.h"

namespace kordo::rig {
namespace {

/// Where templates are looked at when no scene is named.
constexpr Name kEmptyStage = "Stage";
constexpr const char* kStageCamera = R"({name: Main Camera, tag: MainCamera, Camera: {background: "#c9b27c"}})";

void applySettings(const StartOptions& options) {
  if (!options.playerFolder.empty()) service<Storage>().open(options.playerFolder, flushToDisk);
  if (!options.rules.empty()) host().useRules(options.rules);
  if (!options.language.empty()) {
    host().setSystemLanguage(options.language);
    // Erased only when a language is asked for; otherwise the stored entry stays as it was.
    store().erase("idioma");
  }
}

// A named scene wins, even with placements, which are then added to it. Placements alone get the
// empty stage. With neither, the world's first scene opens without skipToPlay(), so the choices
// are not used here.
void openScene(World& world, const StartOptions& options) {
  provideLocalStoreServices();
  if (!options.scene.empty()) {
    requireScene(options.scene);
    skipToPlay(options.choices);
    world.openScene(options.scene);
  } else if (!options.placements.empty()) {
    skipToPlay(options.choices);
    world.openEmptyScene(kEmptyStage);
  } else {
    requireScene(world.firstScene());
    world.openScene(world.firstScene());
  }
}

// Writes one line of data for each placement, such as `- {use: Crate, at: [3, 4]}`.
void place(World& world, const std::vector<Placement>& placements) {
  // All in one list, so that they can link to each other as they would in a scene.
  std::string objects;
  for (const auto& [name, position] : placements) {
    objects += fmt::format("- {{use: {}, at: [{}, {}]}}\n", name, position.x, position.y);
  }
  world.addObjects(Data::parse(objects, "--place"));
  // Looked up after the objects are added, so a camera among them is used and no second one is
  // made.
  if (!findByTag(tag::MainCamera)) world.addObjects(Data::parse(kStageCamera, "--place"));
}

// Both heroes move by the same offset and so keep their distance. With the first at (2, 1), a
// target of (10, 5) gives (8, 4), and a partner at (1, 1) lands on (9, 5).
void moveHeroes(Vec2 target) {
  const ObjectRef hero = firstHero().body();
  if (!hero) throw std::runtime_error("--hero-at: this scene has no hero");
  const Vec2 offset = target - hero.position();
  for (const HeroSide& side : bothHeroes()) {
    if (const ObjectRef body = side.body()) body.move(offset);
  }
  // Only the height follows the target; the camera keeps its x.
  if (const ObjectRef camera = findByTag(tag::MainCamera)) camera.setPosition({camera.position().x, target.y});
}

}  // namespace

World::Settings worldSettings(const StartOptions& options) {
  return {contentFolder() / "data", contentFolder() / "assets", options.seed, options.screenSize};
}

void startGame(World& world, const StartOptions& options) {
  applySettings(options);
  openScene(world, options);
  if (!options.placements.empty()) place(world, options.placements);
  if (options.heroAt) moveHeroes(*options.heroAt);
}

void requireScene(Name scene) {
  if (!sceneExists(scene)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", scene));
}

}  // namespace kordo::rig
