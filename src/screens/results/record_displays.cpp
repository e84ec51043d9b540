/*
 * Shows stored records on the mission select and writes nothing back. Both components wait for a
 * message: one fills a row for each rated mission, the other takes the chosen mission from
 * RunState::nombreNivel, which must be set before the message comes.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/scene_names.h"
#include "foundation/state/run_state.h"
#include "screens/results/mission_record.h"

namespace kordo {
namespace {

/// On the mission select: the best time and the stars of each completed mission.
class RecordTimeManager : public Component {
public:
  static void describe(Type<RecordTimeManager>& type) {
    type.field("record", &RecordTimeManager::record);
    type.field("imagenEstrella", &RecordTimeManager::imagenEstrella);
    type.field("spriteEstrellas", &RecordTimeManager::spriteEstrellas);
    type.message("ComprobarPuntuacion", &RecordTimeManager::ComprobarPuntuacion);
  }

private:
  void ComprobarPuntuacion() {
    logInfo("Comprobamos Niveles que están realizados para imprimir su record");
    for (int mission = 1; mission <= MissionRecord::kLastRated; ++mission) {
      const MissionRecord stored(mission);
      // Missions count from 1 and the lists from 0, so mission 4 uses entry 3, and both lists need
      // four entries.
      Text& time = *record[mission - 1];
      time.object().setActive(stored.isCompleted());
      if (!stored.isCompleted()) continue;
      logInfo("Existe Record en Nivel {} {}", mission, MissionRecord::difficulty());
      time.setText(stored.bestTime().text());
      // stars() returns 0 to 6, so spriteEstrellas needs seven sprites, ordered by the number of
      // stars.
      imagenEstrella[mission - 1]->setSprite(spriteEstrellas[stored.stars()]);
    }
  }

  List<Ref<Text>> record;
  List<Ref<Image>> imagenEstrella;
  List<Sprite> spriteEstrellas;
};

/// On the mission select: the stamp that says the chosen mission is completed.
class CompletadoImage : public Component {
public:
  static void describe(Type<CompletadoImage>& type) {
    type.message("ComprobarSiCompletado", &CompletadoImage::ComprobarSiCompletado);
  }

  void onCreate() override { get<Image>().setEnabled(false); }

private:
  // The position gives the mission number, so the order matters: Nivel3Intro at index 2 is mission
  // 3.
  static constexpr Name kEntryScenes[] = {scene::Nivel1Intro2, scene::Nivel2Intro, scene::Nivel3Intro,
                                          scene::Nivel4Intro};
  static constexpr int kLastLogged = 2;

  void ComprobarSiCompletado() {
    const Name* entry = std::ranges::find(kEntryScenes, RunState::nombreNivel);
    // For a scene that is not in the list the stamp stays as it last was, hidden if no message has
    // shown it yet.
    if (entry == std::end(kEntryScenes)) return;
    const int mission = static_cast<int>(entry - kEntryScenes) + 1;
    const bool completed = MissionRecord(mission).isCompleted();
    get<Image>().setEnabled(completed);
    if (mission <= kLastLogged)
      logInfo("{} {} imagen", RunState::easy ? "Facil" : "Hard", completed ? "enable" : "disable");
  }
};

KORDO_COMPONENT(RecordTimeManager);
KORDO_COMPONENT(CompletadoImage);

}  // namespace
}  // namespace kordo
