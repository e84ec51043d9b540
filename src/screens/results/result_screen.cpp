/*
 * Closes a level: it shows score and time, stores what is better than before, and reports the
 * result. ScoreText opens a batch on the store when it is created, and ComprobarTime ends that
 * batch after the time, stars and completion flag are in. The TiempoNivel message drives the
 * second half, which takes its figures from RunState.
 */
#include "engine/storage/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/scene_names.h"
#include "foundation/state/run_state.h"
#include "screens/results/mission_record.h"
#include "services/achievement_manager.h"

namespace kordo {
namespace {

struct MissionAchievements {
  const char* easy;
  const char* nightmare;
};

/// Missions 1 to 5. The end credits report the sixth.
constexpr MissionAchievements kAchievements[] = {
    {"Rookie on Duty", "Fearless Soldier"},     {"Local Hero", "Bullets, Sweat & Glory"},
    {"Pixel Trooper", "Kordo Mode Engaged"},    {"Boom Artist", "8-Bit Veteran"},
    {"Maximum Kordo", "Blood, Sweat & Pixels"},
};

/// The screen at a level's end: it shows the mission's time, reports it, and keeps it if it is the best yet.
class CanvasPantallaTiempoFade : public Component {
public:
  static void describe(Type<CanvasPantallaTiempoFade>& type) {
    type.field("imagen", &CanvasPantallaTiempoFade::imagen);
    type.field("spriteEstrellas", &CanvasPantallaTiempoFade::spriteEstrellas);
    type.field("texto", &CanvasPantallaTiempoFade::texto);
    type.field("duracion", &CanvasPantallaTiempoFade::duracion);
    type.field("canvasGUICamera", &CanvasPantallaTiempoFade::canvasGUICamera);
    type.field("cartelGuapo", &CanvasPantallaTiempoFade::cartelGuapo, optional);
    type.message("TiempoNivel", &CanvasPantallaTiempoFade::TiempoNivel);
  }

  void onEnable() override {
    if (cartelGuapo) cartelGuapo.setActive(false);
    // Each graphic is made invisible first, so the fade starts from nothing however the scene left
    // it.
    for (const Ref<Image>& each : imagen) fadeIn(*each);
    for (const Ref<Text>& each : texto) fadeIn(*each);
    for (const Ref<Canvas>& canvas : canvasGUICamera) {
      if (canvas->isRunning()) canvas->setEnabled(false);
    }
  }

private:
  // The time is an entry of texto and the stars an entry of imagen, so reordering either list in
  // the scene moves them.
  static constexpr int kTimeEntry = 0;
  static constexpr int kStarsEntry = 2;
  static constexpr Seconds kRatingDelay = 0.2s;

  static MissionTime missionTime() { return {RunState::misionTimeMinutos, RunState::misionTimeSegundos}; }

  void fadeIn(Graphic& graphic) const {
    graphic.setOpacity(0);
    graphic.fadeTo(1, duracion);
  }

  // The time appears at once, while the comparison with the stored record waits 0.2 seconds.
  void TiempoNivel() {
    logInfo("Guardamos en VariablesGlobales los minutos y segundos del nivel hecho");
    logInfo("Escribiendo tiempo nivel en canvas");
    texto[kTimeEntry]->setText(missionTime().text());
    callLater(kRatingDelay, &CanvasPantallaTiempoFade::ComprobarTime);
  }

  void ComprobarTime() {
    logInfo("Comprobamos el tiempo con el guardado y lo grabamos si es menor");
    logInfo("La comprobacion se realiza en {}", MissionRecord::difficulty());
    const int mission = scene::missionNumber(sceneName());
    if (mission == 0) logInfo("No está definido este nivel en Canvas Pantalla Tiempo");
    // Only missions 1 to 5 pass, which keeps the index into kAchievements in range. Mission 5 is
    // marked and reported but gets no best time.
    if (mission > 0 && mission <= std::ssize(kAchievements)) {
      // This comes before markCompleted because it asks whether the mission was ever completed,
      // and the answer must be about earlier runs.
      if (mission <= MissionRecord::kLastRated) keepIfBest(mission);
      MissionRecord(mission).markCompleted();
      report(mission);
    }
    // Reached for unknown scenes too, since ScoreText opens its batch without looking at the
    // mission number.
    store().endBatch();  // The mission's outcome is whole.
  }

  void keepIfBest(int mission) {
    const MissionRecord record(mission);
    const MissionTime time = missionTime();
    const MissionTime best = record.bestTime();
    const std::string where =
        fmt::format("En {}{}", MissionRecord::difficulty(), !RunState::easy && mission == 2 ? " Nivel 2" : "");
    // The credits clear the flags of missions that were never timed too, and no time beats a missing 0:00.
    if (!record.wasEverCompleted() || best == MissionTime{}) {
      // Times compare by minutes and then by seconds. Against a best of 3:07, a 3:07 returns and
      // leaves the stars image alone, a 2:59 is logged and stored, and a 3:02 is stored without a
      // log line.
      logInfo("Es el primer registro de tiempo {}", where);
    } else if (time >= best) {
      return;
    } else if (time.minutes < best.minutes) {
      logInfo("Se ha registrado un nuevo record {}", where);
    }
    record.setBestTime(time);
    // The stars are read back from the store, so the new time has to be saved first.
    imagen[kStarsEntry]->setSprite(spriteEstrellas[record.stars()]);
  }

  static void report(int mission) {
    // Without a manager nothing is reported, but the local record is kept all the same.
    if (!AchievementManager::I) return;
    AchievementManager& games = *AchievementManager::I;
    const std::string board = fmt::format("{}. Lvl {}", RunState::easy ? "Easy" : "Nightmare", mission);
    // Both figures go out after each run of missions 1 to 5, best or not. On easy, mission 3 uses
    // the board "High Score - Easy. Lvl 3", and a time of 3:07 is sent as 187 seconds.
    games.ReportScore(RunState::score, "High Score - " + board);
    games.ReportScore(missionTime().inSeconds(), "SpeedRun - " + board);
    games.Unlock(byDifficulty(kAchievements[mission - 1].easy, kAchievements[mission - 1].nightmare));
  }

  List<Ref<Image>> imagen;
  List<Sprite> spriteEstrellas;
  List<Ref<Text>> texto;
  Seconds duracion = 1s;
  List<Ref<Canvas>> canvasGUICamera;
  ObjectRef cartelGuapo;
};

/// Shows the run's score and, on the result screen, keeps it if it is the level's best.
class ScoreText : public Component {
public:
  void onCreate() override {
    get<Text>().setNumber(RunState::score);
    if (!object().parent() || object().parent().name() != "Canvas Pantalla Tiempo Nivel") return;
    // The batch opens before the score is compared, because the time and flag are still to come
    // even when the score is no record.
    store().beginBatch();  // Some ends of a mission show their result first: the time and flag follow.
    const std::string key = fmt::format("{}score{}", sceneName(), MissionRecord::difficulty());
    // A score equal to the stored one goes on and is written again.
    if (RunState::score < store().getInt(key)) return;
    logInfo("Se ha producido un nuveo RECORD de Puntos en = {} en {} = {}", sceneName(), MissionRecord::difficulty(),
            RunState::score);
    store().setInt(key, RunState::score);
  }
};

KORDO_COMPONENT(CanvasPantallaTiempoFade);
KORDO_COMPONENT(ScoreText);

}  // namespace
}  // namespace kordo
