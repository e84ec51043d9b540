/*
 * Hands the first hero a power-up through ManagerPowerUp when he touches the crate, and can fill
 * itself again later. The kind lives in three flags, set by the template or by drawKind; kind()
 * and bubble() read them afresh at each call. Entering either opens the crate or notes in sinHueco
 * that the slots were full, and leaving then flattens the crate or plays the error sound. Unless
 * the run is easy, a crate without IsInHardLevel is switched off on its first frame.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "hero/power_ups/power_up_bar.h"
#include "hero/weapons/crate.h"

namespace kordo {
namespace {

/// A crate with a power-up, for the first hero, if he has a slot free.
class PowerUp : public Crate {
public:
  static void describe(Type<PowerUp>& type) {
    type.inherit<Crate>();
    type.field("canvasPowerUp", &PowerUp::canvasPowerUp, optional);
    type.field("invulnerable", &PowerUp::invulnerable);
    type.field("ratio", &PowerUp::ratio);
    type.field("speed", &PowerUp::speed);
    type.field("aleatorio", &PowerUp::aleatorio);
    type.field("kind", &PowerUp::readKind);
    type.field("respawn", &PowerUp::respawn);
    type.field("IsInHardLevel", &PowerUp::IsInHardLevel);
    type.field("powerCogido", &PowerUp::powerCogido);
    type.field("powerError", &PowerUp::powerError);
    type.field("bocadilloInvulnerable", &PowerUp::bocadilloInvulnerable);
    type.field("bocadilloRatio", &PowerUp::bocadilloRatio);
    type.field("bocadilloSpeed", &PowerUp::bocadilloSpeed);
  }

private:
  static constexpr Seconds kBubbleDelay = 3s;
  static constexpr Seconds kErrorPause = 1s;

  // With no flag set this falls back to ratio. bubble() has to test the flags in the same order,
  // or the picture would not fit the contents.
  Name kind() const { return speed ? power_up::Speed : invulnerable ? power_up::Invulnerable : power_up::Ratio; }
  ObjectRef bubble() const { return speed ? bocadilloSpeed : invulnerable ? bocadilloInvulnerable : bocadilloRatio; }

  /// Sets the flag of that name, so that a template can take the kind as one word.
  void readKind(const Data& data, Loader& loader) {
    Name word;
    decode(data, loader, word);
    invulnerable = word == power_up::Invulnerable;
    ratio = word == power_up::Ratio;
    speed = word == power_up::Speed;
    aleatorio = word == "aleatorio";
    if (!invulnerable && !ratio && !speed && !aleatorio) data.fail("not a kind of power-up");
  }

  void onCreate() override {
    if (!canvasPowerUp) logInfo("Añade Canvas PowerUp de GUICamera a Caja PowerUp");
    // Both the kind and hecho are read when the delay ends: a random kind has been drawn by then,
    // and a crate that is already open gets no bubble.
    callLater(kBubbleDelay, [this] { bubble().setActive(!hecho); });
  }

  void onFirstFrame() override {
    if (aleatorio) drawKind();
    if (!RunState::easy && !IsInHardLevel) object().setActive(false);
  }

  void drawKind() {
    const int drawn = randomInt(0, 3);
    invulnerable = drawn == 0;
    ratio = drawn == 1;
    speed = drawn == 2;
  }

  void onTriggerEnter(Collider& other) override {
    // While the slots are not on the screen the crate stays shut, and keeps its power-up for later.
    if (hecho || !other.hasTag(tag::Caida) || !canvasPowerUp || !canvasPowerUp.isActive()) return;
    ManagerPowerUp& bar = canvasPowerUp.get<ManagerPowerUp>();
    sinHueco = !bar.hasRoom();
    if (sinHueco) return;
    bar.ActivarPowerUp(kind());
    open();
    powerCogido->playUnlessPlaying();
    cheer(firstHero());
    // Has to come before Respawn draws a new kind, since bubble() would then pick another bubble
    // and leave this one showing.
    bubble().setActive(false);
    if (respawn) callLater(byDifficulty<Seconds>(5s, 10s), &PowerUp::Respawn);
  }

  void onTriggerExit(Collider& other) override {
    if (!other.hasTag(tag::Caida)) return;
    if (hecho) return flatten();
    // The exchange comes first, so the note is cleared even when _error or a sound still playing
    // keeps the crate silent.
    if (!std::exchange(sinHueco, false) || _error || powerError->isPlaying()) return;
    powerError->play();
    _error = true;
    callLater(kErrorPause, [this] { _error = false; });
  }

  Routine Respawn() {
    if (aleatorio) drawKind();
    co_await shut();
    bubble().setActive(true);
  }

  ObjectRef canvasPowerUp;
  bool invulnerable = false;
  bool ratio = false;
  bool speed = false;
  bool aleatorio = false;
  bool respawn = false;
  bool IsInHardLevel = false;
  bool _error = false;
  bool sinHueco = false;  // The hero came with every slot full, and is told so as he leaves.
  Ref<AudioSource> powerCogido;
  Ref<AudioSource> powerError;
  ObjectRef bocadilloInvulnerable;
  ObjectRef bocadilloRatio;
  ObjectRef bocadilloSpeed;
};

KORDO_COMPONENT(PowerUp);

}  // namespace
}  // namespace kordo
