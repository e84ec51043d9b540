#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/storage/storage.h"
#include "foundation/flow/level_loader.h"
#include "foundation/flow/scene_fade.h"
#include "foundation/scene_names.h"
#include "foundation/sound/level_music.h"
#include "foundation/sound/volume_settings.h"
#include "foundation/tags.h"
#include "hero/body/first_hero.h"
#include "hero/death/tombstones.h"

namespace kordo {
namespace {

constexpr Seconds kBeat = 1s;  // Between the steps of the sequence.

/// Where a co-op game goes after each mission. It has no result screens or briefings to lead it on.
constexpr Name kAfterMission[] = {scene::Nivel2Intro, scene::Nivel3Intro, scene::Nivel4Intro,
                                  scene::Nivel5,      scene::Nivel6Intro, scene::EndCredits};

int mission() { return scene::missionNumber(sceneName()); }

void tellClock(Name message, const Value& argument = {}) {
  if (const ObjectRef clock = findByTag(tag::CounterTime)) clock.childAt(0).send(message, argument);
}

void switchOn(ObjectRef object) {
  if (object) object.setActive(true);
}

/// What both heroes do when the mission is won: they dance, and in co-op lead on to the next one.
class HeroVictory : public HeroPart {
public:
  static void describe(Type<HeroVictory>& type) {
    type.field("danceSpot", &HeroVictory::danceSpot);
    type.field("pairedDanceOffset", &HeroVictory::pairedDanceOffset);
    type.message("FinalNivel", &HeroVictory::FinalNivel);
  }

protected:
  static constexpr Seconds kDanceTime = 6s;

  void onFrame() override {
    if (RunState::FinNivel && !side().dead) FinalNivel();
  }

  void FinalNivel() {
    if (std::exchange(finNivel, true)) return;
    // What the mission's end stores, from the mission reached to the result screen's records, is kept as one.
    store().beginBatch();
    removeTombstones();
    hero().suspend(Hold::LevelEnd);
    hero().ResetAxis();
    hero().standIdle();
    hero().guard(Hold::LevelEnd, kShield);
    start(celebrate());
  }

  virtual Routine celebrate() {
    co_await wait(2 * kBeat);
    startDancing();
    co_await wait(kDanceTime + kBeat);
    stopDancing();
    co_await wait(kBeat);
    co_await leadPartnersOn();
  }

  void startDancing() {
    if (mission() == 1) {
      sprite().setOrder(kAboveTheWreckage);
      object().setPosition(side().partner().isAlive() ? danceSpot + pairedDanceOffset : danceSpot);
    }
    if (!side().dead) animator().setBool("baile", true);
  }

  void stopDancing() {
    animator().setBool("baile", false);
    animator().setBool("idle", true);
  }

  /// Either hero may be the only one left to do it; the sooner one's scene load ends the other's wait.
  Routine leadPartnersOn() {
    SceneFade::find().FadeOut();
    co_await wait(SceneFade::kDuration);
    const Name next = mission() > 0 ? kAfterMission[mission() - 1] : scene::Menu;
    resetLevelProgress(0);
    // As in the menus, a mission that is not in the game yet leaves the way open to the menu only.
    loadScene(sceneExists(next) ? next : scene::Menu);
  }

private:
  static constexpr int kAboveTheWreckage = 500;

  Vec2 danceSpot{-0.19f, 75.32f};  // Mission 1 ends with a dance before the fortress.
  Vec2 pairedDanceOffset{0, 0};
  bool finNivel = false;
};

/// Kordo's victory, which also plays the jingle and hands over to the mission's result screen or briefing.
class HeroLevelEnd : public HeroVictory {
public:
  static void describe(Type<HeroLevelEnd>& type) {
    using Self = HeroLevelEnd;
    type.inherit<HeroVictory>();
    type.field("canvasPantallaTime", &Self::canvasPantallaTime, optional);
    type.field("camaraInforme", &Self::camaraInforme, optional);
    type.field("informeMision", &Self::informeMision, optional);
    type.field("informeMision6", &Self::informeMision6);
    type.message("CanvasPantallaTime", &Self::CanvasPantallaTime);
  }

private:
  static constexpr Seconds kClockLinkDelay = 2s;
  static constexpr Seconds kResultDelay = 3s;

  void onCreate() override {
    if (!canvasPantallaTime) logInfo("Debes Agregar Canvas Pantalla Time a PlayerPcAnimationManager");
    if ((mission() == 1 || mission() == 6) && !camaraInforme) logInfo("Añade Camara Informe a Kordo");
    if ((mission() == 1 && !informeMision) || (mission() == 6 && informeMision6.count() != 2)) {
      logInfo("Añade Informe Mision a Kordo");
    }
    callLater(kClockLinkDelay, [this] { tellClock("PantallaTimeGameObject", canvasPantallaTime); });
  }

  void onFrame() override {
    if (RunState::debugVersion && input().key(Key::F).up) {
      logWarning("Launch cinematic");
      FinalNivel();
    }
    if (salidaAudio && RunState::audioIn) audio().setListenerVolume(audio().listenerVolume() - frameSeconds());
    HeroVictory::onFrame();
  }

  Routine celebrate() override {
    hero().tellCamera("OcultarPuntero");
    if (mission() > 0) store().setString("mision", fmt::format("nivel{}", mission()));
    // The last mission has no result screen to stop the clock, and the credits report its time.
    if (mission() == 6) tellClock("ActivarTextoCounterTime");
    salidaAudio = true;
    co_await wait(kBeat);
    salidaAudio = false;
    hero().tellHud("NivelCompletado");
    co_await wait(kBeat);
    co_await dance();
    co_await wait(kBeat);
    start(RunState::cooperativo ? leadPartnersOn() : leaveForBriefing());
  }

  Routine dance() {
    const bool showsResult = mission() == 1 || mission() == 2 || mission() == 4;
    if (showsResult && !RunState::cooperativo) callLater(kResultDelay, &HeroLevelEnd::CanvasPantallaTime);
    startDancing();
    co_await wait(jingleLength());
    hero().tellHud("BaileSonido");
    if (!RunState::cooperativo) openReport();
    if (mission() == 1) hero().tellCamera("CameraShakeMedio");
    co_await wait(kBeat);
    stopDancing();
  }

  Seconds jingleLength() const {
    const Ref<AudioMusicLevelManager> music = get<PlayerPcAnimationManager>().music();
    return music ? music->audioMusic[AudioMusicLevelManager::Jingle]->clip().length() : kDanceTime;
  }

  void openReport() {
    if (mission() == 1) switchOn(informeMision);
    if (mission() == 2) switchOn(canvasPantallaTime);
    if (mission() == 6 && informeMision6.hasIndex(1)) switchOn(informeMision6[1]);
    if (mission() == 0) {
      logInfo("Load Menu scene");
      loadScene(scene::Menu);
    }
  }

  Routine leaveForBriefing() {
    if (mission() == 6) {
      beginCinematic("BossDefeated");
      co_await wait(kBeat);
      hero().setVisible(false);
      hideHud();
      co_return;
    }
    // Mission 5's last line runs its own result screen and briefing; a fade from here would black out the result
    // as soon as it shows.
    const bool hasBriefing = mission() == 1;
    if (hasBriefing) SceneFade::find().FadeOut();
    co_await wait(kBeat);
    if (hasBriefing) {
      logWarning("Starting end cinematic {}", sceneName());
      hero().setVisible(false);
      switchOn(camaraInforme);
    }
    co_await wait(kBeat);
    hideHud();
    if (mission() == 1) beginCinematic("InformeAccion");
  }

  void beginCinematic(Name cue) {
    HeroState::showingCinematic = true;
    if (camaraInforme) camaraInforme.send(cue);
  }

  void hideHud() {
    if (hero().GUICamara) hero().GUICamara.setActive(false);
  }

  void CanvasPantallaTime() {
    logInfo("CanvasPantallaTime");
    switchOn(canvasPantallaTime);
    tellClock("ActivarTextoCounterTime");
  }

  ObjectRef canvasPantallaTime;
  ObjectRef camaraInforme;
  ObjectRef informeMision;
  List<ObjectRef> informeMision6;
  bool salidaAudio = false;  // All sound is fading, to make way for the jingle.
};

KORDO_COMPONENT(HeroVictory);
KORDO_COMPONENT(HeroLevelEnd);

}  // namespace
}  // namespace kordo
