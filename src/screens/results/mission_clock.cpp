/*
 * Counts a mission's time in minutes and seconds and works out the medal flags from the minutes in
 * each frame. The count survives a reload of the same scene and starts again in a different one.
 * At the end, the result screen must have been registered through PantallaTimeGameObject before
 * the delayed hand-over sends it TiempoNivel; EnviarParcial() copies the time out without stopping
 * it.
 */
#include "engine/scene/event.h"
#include "foundation/state/medal_state.h"
#include "foundation/state/run_state.h"

namespace kordo {
namespace {

/// Times a mission through deaths and reloads, and says which medal it is still worth.
class CounterTime : public Component, public MedalState {
public:
  static inline float& secondsCount = shared(0.f);  ///< Within the current minute.

  static void describe(Type<CounterTime>& type) {
    type.message("PantallaTimeGameObject", &CounterTime::PantallaTimeGameObject);
    type.message("ActivarTextoCounterTime", &CounterTime::ActivarTextoCounterTime);
    type.message("ResetTime", &CounterTime::ResetTime);
    type.message("EnviarParcial", &CounterTime::EnviarParcial);
  }

  void onCreate() override {
    ResetTime();  // The seconds outlive the last run's clock.
    nombreEscenaAnterior = sceneName();
    onSceneLoaded().add(this, [this] {
      // The exchange returns the previous scene's name while storing the new one. Reloading after
      // a death gives equal names and keeps the time; another scene resets it.
      if (std::exchange(nombreEscenaAnterior, sceneName()) != sceneName()) ResetTime();
    });
  }

  // The parent is what is kept, so this object stays alive together with everything else under it.
  void onFirstFrame() override { object().parent().keepAcrossScenes(); }

  void onFrame() override {
    if (!activarTexto) secondsCount += frameSeconds();
    if (secondsCount >= kSecondsPerMinute) {
      // A new minute starts at exactly 0: a count of 60.01 becomes 1 minute and 0 seconds.
      secondsCount = 0;
      ++minuteCount;
    }
    // Exactly one flag is true at a time. Gold lasts through 2:59, silver covers minute 3, from
    // 3:00 to 3:59, and bronze starts at 4:00.
    oroPoints = minuteCount < kSilverMinute;
    plataPoints = minuteCount == kSilverMinute;
    broncePoints = minuteCount > kSilverMinute;
  }

private:
  static constexpr float kSecondsPerMinute = 60;
  static constexpr int kSilverMinute = 3;
  static constexpr Seconds kHandOverDelay = 0.2s;

  void PantallaTimeGameObject(ObjectRef resultScreen) { canvasPantalla = resultScreen; }
  // The clock runs on during this short delay and stops in EnviarTiempo().
  void ActivarTextoCounterTime() { callLater(kHandOverDelay, &CounterTime::EnviarTiempo); }

  // The time is written to RunState before the result screen gets its message, so the screen can
  // read it there. Seconds are cut, not rounded: 42.9 is handed over as 42.
  void EnviarTiempo() {
    RunState::misionTimeMinutos = minuteCount;
    RunState::misionTimeSegundos = static_cast<int>(secondsCount);
    activarTexto = true;
    logInfo("Enviando Tiempo");
    logInfo("{}:{}", RunState::misionTimeMinutos, RunState::misionTimeSegundos);
    logInfo("Se han grabado las variables globales misionTimeMinutos y misionTimeSegundos para ser comparadas");
    canvasPantalla.send("TiempoNivel");
  }

  // Also lets the clock run again if a hand-over had stopped it.
  void ResetTime() {
    activarTexto = false;
    minuteCount = 0;
    secondsCount = 0;
  }

  void EnviarParcial() {
    RunState::minutosNivelActual = minuteCount;
    RunState::segundosNivelActual = static_cast<int>(secondsCount);
    logInfo("Parcial Enviado, Minutos = {}. Segundos = {}", minuteCount, RunState::segundosNivelActual);
  }

  int minuteCount = 0;
  bool activarTexto = false;  ///< The time has been handed over, and the clock stands still.
  ObjectRef canvasPantalla;
  Name nombreEscenaAnterior;
};

KORDO_COMPONENT(CounterTime);

}  // namespace
}  // namespace kordo
