/*
 * Runs the roll as one coroutine: setOff takes the hero's input and switches on the feeler for his
 * direction, and after 0.15 s the roll either tumbles on or staggers. The feeler reports through
 * the side's bumped flag, which DetectCollisionScene sets and HeroRoll reads. Hero::onFrame does
 * the moving throughout, from the direction and speed left in the hero.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "hero/body/hero.h"

namespace kordo {
namespace {

constexpr int kRollDirections = 8;

/// 1 is up, then clockwise. No direction counts as up.
int eightWay(Vec2 direction) {
  constexpr float kSector = 360.f / kRollDirections;
  const float bearing = glm::degrees(std::atan2(direction.x, direction.y));
  // Rounds to the nearest sector and wraps negative bearings: right is 90 / 45 = 2, which gives 3;
  // left is -90 / 45 = -2, and -2 + 8 = 6 gives 7.
  return (static_cast<int>(std::floor(bearing / kSector + 0.5f)) + kRollDirections) % kRollDirections + 1;
}

/// Feels ahead of a rolling hero for scenery.
class DetectCollisionScene : public Component {
public:
  static void describe(Type<DetectCollisionScene>& type) {
    type.field("colider", &DetectCollisionScene::colider);
    type.field("golpeAudio", &DetectCollisionScene::golpeAudio);
    type.message("AplicarCollider", &DetectCollisionScene::AplicarCollider);
  }

  // The number counts from 1, as in eightWay, and must not exceed the count of feelers. Resting
  // them all first leaves just one on.
  void AplicarCollider(int numero) {
    rest();
    colider[numero - 1]->setEnabled(true);
  }

  void rest() {
    for (const Ref<Collider>& feeler : colider) feeler->setEnabled(false);
  }

private:
  void onEnable() override { rest(); }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Escenario)) return;
    logInfo("Detectado {}", other.tag());
    if (const HeroSide* owner = heroWithBody(object().parent().tag())) owner->bumped = true;
    golpeAudio->playUnlessPlaying();
  }

  List<Ref<Collider>> colider;
  Ref<AudioSource> golpeAudio;
};

/// The dodge: a quick tumble the way he is running, which ends in a daze if it starts into a wall.
class HeroRoll : public HeroPart {
public:
  static void describe(Type<HeroRoll>& type) {
    type.field("detectosColisionRolling", &HeroRoll::detectosColisionRolling);
    type.field("polvoPref", &HeroRoll::polvoPref);
    type.field("rotarAudio", &HeroRoll::rotarAudio);
    type.field("recovery", &HeroRoll::recovery);
  }

private:
  static constexpr float kSpeed = 2;
  static constexpr float kBoostMargin = 0.1f;  // Anyone this much faster than a walk keeps his own speed.
  static constexpr Seconds kBoostTime = 0.4s;
  static constexpr Seconds kBumpWindow = 0.15s;
  static constexpr Seconds kTumbleTime = 0.4s;
  static constexpr Seconds kDazeTime = 1.1s;

  void onFrame() override {
    if (timeScale() == 0 || side().dead) return;
    // The request is taken before control is checked, so one made while he is held is used up and
    // does not start a roll later.
    if (hero().takeRollRequest() && side().inControl) start(roll());
  }

  Routine roll() {
    setOff();
    co_await wait(kBumpWindow);
    detectosColisionRolling->rest();
    if (side().bumped) {
      co_await stagger();
    } else {
      co_await tumble();
    }
    side().bumped = false;
    hero().release(Hold::Roll);
  }

  void setOff() {
    rotarAudio->playUnlessPlaying();
    hero().tellCamera("CameraShakeEffect");
    spawn(polvoPref, position());
    // This is suspend and not seize, because seize would clear directionVector and stop the roll.
    // The gate is therefore closed by hand, and bumped is cleared before the feeler that may set
    // it is enabled.
    hero().suspend(Hold::Roll);
    side().firingGate = side().bumped = false;
    side().running = true;

    const int direction = eightWay(hero().directionVector);
    detectosColisionRolling->AplicarCollider(direction);
    animator().setFloat("rolling", static_cast<float>(direction));
    animator().setBool("idle", false);
    animator().setBool("rotar", true);
    // At a walk of 0.9 any speed below 1.0 becomes 2, while a sprint of 1.4 stays, and endBoost
    // then leaves it alone.
    if (hero().speed < hero().walkingSpeed + kBoostMargin) hero().speed = kSpeed;
    callLater(kBoostTime, &HeroRoll::endBoost);
  }

  /// A power-up taken meanwhile has set a speed of its own.
  void endBoost() {
    if (hero().speed == kSpeed) hero().FinSpeed();
  }

  Routine tumble() {
    co_await wait(kTumbleTime);
    // Input is still held, so without this the last direction would carry him on during the
    // recovery.
    hero().ResetAxis();
    co_await wait(recovery);
    animator().setBool("rotar", false);
  }

  Routine stagger() {
    hero().ResetAxis();
    animator().setBool("golpeRotar", true);
    animator().setBool("rotar", false);
    co_await wait(kTumbleTime);
    animator().setBool("golpeRotar", false);
    co_await wait(kDazeTime);
  }

  Ref<DetectCollisionScene> detectosColisionRolling;
  TemplateRef polvoPref;
  Ref<AudioSource> rotarAudio;
  Seconds recovery = 0.1s;  // From the end of the tumble until he takes input.
};

KORDO_COMPONENT(DetectCollisionScene);
KORDO_COMPONENT(HeroRoll);

}  // namespace
}  // namespace kordo
