/*
 * Finds the scene a mission opens with and starts it, wiping the level progress just before the
 * load.
 */
#include "screens/menu/mission_entry.h"

#include "foundation/flow/level_loader.h"
#include "foundation/flow/mission_progress.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"

namespace kordo {
namespace {

constexpr Name kOpeningComic = "Nivel 1 Intro";

bool hasEverWonMission1() { return !store().getString(completionKey(1, /*easy=*/true)).empty(); }

}  // namespace

std::optional<Name> latestEntryScene(int mission) {
  static constexpr Name kEntries[] = {scene::Nivel1Intro2, scene::Nivel2Intro, scene::Nivel3Intro,
                                      scene::Nivel4,       scene::Nivel5,      scene::Nivel6Intro};
  // Walks back from the mission asked for, entry scene before level: 3 tries Nivel3Intro, then
  // kLevels[2], then the same pair for 2. Mission 0 skips the loop and yields nothing.
  for (int index = mission - 1; index >= 0; --index) {
    for (const Name candidate : {kEntries[index], scene::kLevels[index]}) {
      if (sceneExists(candidate)) return candidate;
    }
  }
  return std::nullopt;
}

void prepareMission() { resetLevelProgress(kMostLifeCrates); }

void enterOrFadeBack(std::optional<Name> scene) {
  if (!scene || !sceneExists(*scene)) return SceneFade::find().FadeIn();
  prepareMission();
  // The comic stands in for mission 1's usual entry while its easy completion key holds no text.
  loadSceneAsync(*scene == scene::Nivel1Intro2 && !hasEverWonMission1() ? kOpeningComic : *scene);
}

}  // namespace kordo
