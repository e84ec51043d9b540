#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/input/input_interpreter.h"
#include "foundation/state/hero_side.h"
#include "hero/power_ups/power_up_bar.h"

namespace kordo {
namespace {

/// A picture on the HUD that blinks and beeps to warn that an effect is running out.
class ExpiryBlinker : public Component {
protected:
  static constexpr Seconds kWarningTime = 6s;

  void startWarning() {
    if (!HeroState::_muerte) get<AudioSource>().playUnlessPlaying();
    callRepeating(0s, kBlinkTime, &ExpiryBlinker::blink);
  }

  void stopWarning() {
    cancelCall(&ExpiryBlinker::blink);
    descendente = false;
    get<Image>().setOpacity(1);
  }

private:
  static constexpr Seconds kBlinkTime = 0.5s;
  static constexpr float kDimOpacity = 0.2f;

  void blink() {
    descendente = !descendente;
    get<Image>().fadeTo(descendente ? kDimOpacity : 1, kBlinkTime, Timing::Real);
  }

  bool descendente = false;
};

/// The overlay of a power-down.
class PowerDoun : public ExpiryBlinker {
  void onEnable() override {
    stopWarning();
    callLater(kWarningTime, &PowerDoun::startWarning);
  }
};

/// One power-up slot: it holds a power-up until the player fires it, and frees itself when the effect is over.
class PowerUpOn : public ExpiryBlinker {
public:
  static void describe(Type<PowerUpOn>& type) {
    type.field("hueco", &PowerUpOn::hueco);
    type.field("powerUpSeleccionado", &PowerUpOn::powerUpSeleccionado);
    type.field("controles", &PowerUpOn::controles);
    type.field("fireAudio", &PowerUpOn::fireAudio);
    type.message("GestionarPowerUpOn", &PowerUpOn::GestionarPowerUpOn);
    type.message("ActivarAnimador", &PowerUpOn::ActivarAnimador);
    type.message("HuecoSeleccionado", &PowerUpOn::HuecoSeleccionado);
  }

private:
  static constexpr float kDisabledAlpha = 0.45f;
  static constexpr float kSmallScale = 0.9f;
  static constexpr float kLargeScale = 1.2f;
  static constexpr float kScaleSpeed = 2;
  static constexpr Seconds kRetryTime = 0.5s;

  struct Effect {
    bool& running;
    Name pose;
    Name endMessage;  // For the hero. The rifle ends its own effect.
  };

  Effect effect() const {
    if (nombrePowerUp == power_up::Invulnerable) return {RunState::invulnerable, "inv", "FinControlModoDios"};
    if (nombrePowerUp == power_up::Speed) return {RunState::speed, "speed", "FinSpeed"};
    return {RunState::ratio, "ratio", {}};
  }

  void ActivarAnimador(int animation) { valor = static_cast<float>(animation % 3 + 1); }
  void HuecoSeleccionado(int slot) { seleccionado = slot; }

  // Here and not at switch-on, which also happens when the HUD comes back from a cinematic.
  void GestionarPowerUpOn(Name kind) {
    nombrePowerUp = kind;
    hecho = false;
    stopWarning();
    powerUpSeleccionado->object().setActive(true);
    powerUpSeleccionado->select(hueco);
    sistemaContolMovilTarget = SistemaControlMovil::findAimInstance();
    dropPress();
  }

  void onFrame() override {
    if (!sistemaContolMovilTarget) return;
    const bool pressed = sistemaContolMovilTarget->upActionState || powerUpSeleccionado->powerUpButtonPressed;
    if (hueco == seleccionado && pressed && !hecho && !RunState::cocodrilo) usePress();
    if (hueco == seleccionado) showHint();
    animator().setFloat("valor", valor);
    animator().setBool(effect().pose, hecho);
    get<Image>().setColor(kWhite.withAlpha(RunState::cocodrilo ? kDisabledAlpha : 1));
    const Vec2 wanted(escalar ? kLargeScale : kSmallScale);
    object().setLocalScale(moveTowards(object().localScale(), wanted, length(Vec2(kScaleSpeed)) * frameSeconds()));
  }

  void onTriggerEnter(Collider& other) override { escalar = escalar || isFrame(other); }
  void onTriggerExit(Collider& other) override { escalar = escalar && !isFrame(other); }
  bool isFrame(const Collider& other) const { return other.object() == powerUpSeleccionado->object(); }

  void showHint() const {
    const Name kind = RunState::tipoEntrada;
    const int shown = kind == input_kind::Gamepad ? 0 : kind == input_kind::Touchscreen ? 1 : 2;
    for (int i = 0; i < controles.count(); ++i) controles[i].setActive(i == shown && !hecho);
  }

  void dropPress() {
    if (sistemaContolMovilTarget) sistemaContolMovilTarget->upActionState = false;
    powerUpSeleccionado->powerUpButtonPressed = false;
  }

  void usePress() {
    logInfo("Segundo Paso");
    logInfo("Hueco {}", hueco);
    logInfo("Seleccionado {}", seleccionado);
    dropPress();
    if (effect().running) return;
    hecho = effect().running = true;
    callLater(kWarningTime, &PowerUpOn::startWarning);
    callLater(power_up::kDuration, &PowerUpOn::LiberarHueco, OnSwitchOff::Continue);
    object().childAt(0).setActive(true);
    fireAudio->play();
    tellHero("ActivarPowerUp", nombrePowerUp);
  }

  void LiberarHueco() {
    // A dead hero keeps his slot and its effect. In co-op he rises again, and then the slot frees itself.
    if (HeroState::_muerte) {
      callLater(kRetryTime, &PowerUpOn::LiberarHueco, OnSwitchOff::Continue);
      return;
    }
    object().childAt(0).setActive(false);
    object().findInParents<ManagerPowerUp>()->LiberarHueco(hueco);
    powerUpSeleccionado->Comprobar();
    effect().running = false;
    if (!effect().endMessage.empty()) tellHero(effect().endMessage);
  }

  static void tellHero(Name message, const Value& argument = {}) {
    if (const ObjectRef hero = firstHero().body()) hero.send(message, argument);
  }

  int hueco = 0;
  int seleccionado = 0;
  Name nombrePowerUp;
  float valor = 1;       // Its picture.
  bool hecho = true;     // It has been fired.
  bool escalar = false;  // The frame is on it.
  Ref<PowerUpSeleccionado> powerUpSeleccionado;
  List<ObjectRef> controles;  // How to fire it: by gamepad, by touch, by mouse.
  Ref<AudioSource> fireAudio;
  Ref<SistemaControlMovil> sistemaContolMovilTarget;
};

/// The whole seconds that a running power-up has left.
class ContadorPowerUp : public Component {
  void onEnable() override {
    // One that comes back with the HUD after a cinematic carries on.
    if (gameTime() >= endsAt - frameTime()) endsAt = gameTime() + power_up::kDuration;
    onFrame();
  }

  void onFrame() override {
    const int last = static_cast<int>(power_up::kDuration.count()) - 1;
    get<Text>().setNumber(std::clamp(static_cast<int>((endsAt - gameTime()).count()), 0, last));
  }

  Seconds endsAt = -1s;
};

KORDO_COMPONENT(PowerDoun);
KORDO_COMPONENT(PowerUpOn);
KORDO_COMPONENT(ContadorPowerUp);

}  // namespace
}  // namespace kordo
