/*
 * Runs the finishing move as a cycle of four phases, from the zone that marks a soldier to the
 * sound of the blow. A trigger zone sends the mark; the hero watches each frame for a chance to
 * charge, runs to the soldier, plays one of the finishers and then recovers. The finisher is drawn
 * once at the start, and that one number picks the animation, the bubble and the value sent to the
 * soldier. The bubble runs on its own routine beside the phases and tells itself when to play its
 * sound.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/line_cast.h"
#include "foundation/tags.h"
#include "hero/body/hero.h"

namespace kordo {
namespace {

/// The finishing move: close to a marked soldier and with a clear run at him, Kordo deals with him by hand.
class SpecialMove : public HeroPart {
public:
  static void describe(Type<SpecialMove>& type) {
    using Self = SpecialMove;
    type.field("speed", &Self::speed);
    type.field("especiales", &Self::especiales);
    type.field("coliderSorprendido", &Self::coliderSorprendido);
    type.field("parte1", &Self::parte1);
    type.field("parte2", &Self::parte2);
    type.message("NuevoTarget", &Self::NuevoTarget);
    type.message("TargetMuerto", &Self::TargetMuerto);
    // Guarded under a Hold of its own, which nothing in this class takes off again.
    type.message("ColisionadorFinNivel", [](Self& self) { self.hero().guard(Hold::LevelEnd, kShield); });
    type.message("ColisionadorSpecialTrue", [](Self& self) { self.setShielded(true); });
    type.message("ColisionadorSpecialFalse", [](Self& self) { self.setShielded(false); });
  }

private:
  enum class Phase { Watching, Charging, Finishing, Recovering };

  // The index is opcion, which also indexes especiales, so that list needs a bubble for each
  // entry, in this order.
  static constexpr Name kFinishers[] = {"arrancarPlay", "aplastaCraneos"};
  static constexpr float kRange = 2;
  static constexpr float kArrived = 0.01f;
  static constexpr Seconds kChargeCue = 0.1s;
  static constexpr Seconds kFinisherDelay = 0.05s;
  static constexpr Seconds kBubbleDelay = 1s;
  static constexpr Seconds kPunchlineDelay = 1.5s;
  static constexpr Seconds kBubbleTime = 5s;
  static constexpr Seconds kControlDelay = 1s;
  static constexpr Seconds kGraceTime = 4s;

  // A newer mark replaces one not yet used, and an empty one leaves canCharge nothing to go for.
  void NuevoTarget(ObjectRef soldier) { marked = soldier; }

  void onFrame() override {
    if (phase == Phase::Watching && canCharge()) begin();
    // A victim who vanishes can no longer say that it is over.
    if (isUnderWay() && (!target || !target.isActive())) start(TargetMuerto());
    if (phase == Phase::Charging) charge();
  }

  bool isUnderWay() const { return phase == Phase::Charging || phase == Phase::Finishing; }

  // The cheap tests come first, so the line is cast only for a living mark less than 2 units away
  // while the hero has control. The first thing hit must be the soldier himself: a wall between
  // them refuses the charge, and so does a line that hits nothing.
  bool canCharge() const {
    if (!marked || !marked.isActive() || marked.hasTag(tag::Finish, tag::EnemyFinish)) return false;
    if (!side().inControl || object().distanceTo(marked) >= kRange) return false;
    const auto hit = lineCast(position(), marked.position(), exceptLayers("PlayerLayer"));
    return hit && (hit->object() == marked || hit->collider->object() == marked);
  }

  void begin() {
    phase = Phase::Charging;
    // Taking the mark out of its slot stops the same soldier from being charged twice, and leaves
    // room for a zone to mark the next one during this move.
    target = std::exchange(marked, {});
    opcion = randomInt(0, std::ssize(kFinishers));
    RunState::_golpeEspecial = true;
    hero().seize(Hold::SpecialMove);
    setShielded(true, kBothGuards);
    hero().tellCamera("CamaraDownFalse");
    hero().tellCamera("ZoomTrue");
    parte1->play();
    target.send("NoCollider");
    target.send("MiedoTrue");
    target.send("FinDead", opcion);
    faceTarget();
    animator().setBool("movEspecial", true);
    callLater(kChargeCue, [this] { animator().setBool("movEspecial", false); });
    start(Globo());
  }

  /// 0 is up, then clockwise in eighths.
  void faceTarget() {
    // With x passed first, atan2 measures clockwise from up. A soldier straight to the right gives
    // 90 degrees, so 2; one straight to the left gives -90, so -2, which wraps to 6.
    const Vec2 way = target.position() - position();
    const float eighths = std::round(glm::degrees(std::atan2(way.x, way.y)) / 45);
    animator().setFloat("animacionEspecial", eighths < 0 ? eighths + 8 : eighths);
  }

  void charge() {
    // At the default speed of 4, a charge from just under 2 units takes about half a second if the
    // soldier stands still.
    if (object().distanceTo(target) > kArrived) {
      return object().setPosition(moveTowards(position(), target.position(), speed * frameSeconds()));
    }
    phase = Phase::Finishing;
    parte2->play();
    target.get<SpriteRenderer>().setEnabled(false);  // The finisher's pictures hold them both.
    // The phase is read when the delay ends, not now: if the soldier died in between, this writes
    // false instead of starting a finisher that TargetMuerto has already stopped.
    callLater(kFinisherDelay, [this] { animator().setBool(kFinishers[opcion], phase == Phase::Finishing); });
  }

  // Counted from the start of the charge, the bubble opens at 1 second, gets PlayAudio at 2.5 and
  // closes at 6, whatever phase the move has reached.
  Routine Globo() {
    Collider& feet = hero().caida.get<Collider>();
    feet.setEnabled(false);
    co_await wait(kBubbleDelay);
    feet.setEnabled(true);
    const ObjectRef bubble = especiales[opcion];
    bubble.setActive(true);
    co_await wait(kPunchlineDelay);
    bubble.send("PlayAudio");
    co_await wait(kBubbleTime - kPunchlineDelay);
    bubble.setActive(false);
  }

  /// Soldiers also say this when they die in other ways.
  Routine TargetMuerto() {
    // Messages outside a move are dropped here. The phase changes before the first wait, so a
    // second report of the same death ends here too.
    if (!isUnderWay()) co_return;
    phase = Phase::Recovering;
    RunState::_golpeEspecial = false;
    animator().setBool(kFinishers[opcion], false);
    hero().standIdle();
    hero().tellCamera("ZoomFalse");
    hero().tellCamera("CamaraDownTrue");
    co_await wait(kControlDelay);
    hero().release(Hold::SpecialMove);
    // He has control again after 1 second but stays guarded until 4, and no new charge can begin
    // before then.
    co_await wait(kGraceTime - kControlDelay);
    setShielded(false, kBothGuards);
    phase = Phase::Watching;
  }

  void setShielded(bool shielded, unsigned guards = kShield) {
    if (shielded) {
      hero().guard(Hold::SpecialMove, guards);
    } else {
      hero().unguard(Hold::SpecialMove, guards);
    }
    coliderSorprendido.setActive(shielded);
  }

  float speed = 4;
  List<ObjectRef> especiales;  // The bubble of each finisher.
  ObjectRef coliderSorprendido;
  Ref<AudioSource> parte1, parte2;

  Phase phase = Phase::Watching;
  ObjectRef marked;  // The next victim.
  ObjectRef target;  // The present one.
  int opcion = 0;
};

/// A zone that marks a soldier for the finishing move when the hero first walks in.
class NuevoTargetEspecial : public Component {
public:
  static void describe(Type<NuevoTargetEspecial>& type) {
    type.field("target", &NuevoTargetEspecial::target, optional);
  }

private:
  void onCreate() override {
    if (!target) logInfo("Debes de Añadir el Target al Script");
  }

  void onTriggerEnter(Collider& other) override {
    // The tag is tested first, so somebody else walking in does not use up the single shot.
    if (other.hasTag(tag::Player) && !std::exchange(hecho, true)) other.send("NuevoTarget", target);
  }

  ObjectRef target;
  bool hecho = false;
};

/// A finisher's punchline, and the sound of the blow that goes with it.
class BocadilloManager : public Component {
public:
  static void describe(Type<BocadilloManager>& type) {
    type.field("bocadilloSP", &BocadilloManager::bocadilloSP);
    type.field("bocadilloIN", &BocadilloManager::bocadilloIN);
    type.field("golpeSpecialAudio", &BocadilloManager::golpeSpecialAudio);
    type.message("PlayAudio", &BocadilloManager::PlayAudio);
  }

private:
  static constexpr Seconds kHurlDelay = 0.08s;
  static constexpr Seconds kHammerDelay = 0.6s;

  void onEnable() override { sprite().setSprite((RunState::idioma == kSpanish ? bocadilloSP : bocadilloIN).pick()); }

  // The object's name chooses the delay that matches the blow, 0.08 or 0.6 seconds after the
  // message. Under another name the bubble stays silent, so renaming the object in a scene loses
  // its sound.
  void PlayAudio() {
    const auto play = [this] { golpeSpecialAudio->play(); };
    if (object().name() == "Bocadillo Desmembrar") callLater(kHurlDelay, play);
    if (object().name() == "Bocadillo Aplasta Craneos") callLater(kHammerDelay, play);
  }

  List<Sprite> bocadilloSP;
  List<Sprite> bocadilloIN;
  Ref<AudioSource> golpeSpecialAudio;
};

KORDO_COMPONENT(SpecialMove);
KORDO_COMPONENT(NuevoTargetEspecial);
KORDO_COMPONENT(BocadilloManager);

}  // namespace
}  // namespace kordo
