/*
 * Drops a great rock on the soldiers below it when its barrel is shot or told to explode. One
 * guarded routine plays the sequence: the supports vanish at once, the blast wave shows briefly,
 * and then signs and soldiers receive their messages. A separate message flashes the blast wave
 * alone and then disables the component.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "world/props/prop.h"

namespace kordo {
namespace {

/// The big barrel that holds a rock over some sleeping soldiers.
class BarrilGranRocaExplosion : public Prop {
  using Self = BarrilGranRocaExplosion;

public:
  static void describe(Type<Self>& type) {
    type.field("enemys", &Self::enemys);
    type.field("rocaAudio", &Self::rocaAudio);
    type.field("animationTime", &Self::animationTime);
    type.field("colider1", &Self::colider1);
    type.field("ondaExpansiva", &Self::ondaExpansiva, optional);
    type.field("detectorPuntero", &Self::detectorPuntero, optional);
    type.field("cartel", &Self::cartel);
    type.message("enemyDead", &Self::Explosion);
    type.message("Explosion", &Self::Explosion);
    type.message("ActivarOndaExpansiva", &Self::ActivarOndaExpansiva);
    type.ignore("Huir");
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Bullet)) start(Explosion());
  }

private:
  static constexpr Seconds kFuse = 0.2s;
  static constexpr Seconds kBlast = 0.1s;
  static constexpr int kRubbleOrder = 20;

  Routine Explosion() {
    // Both messages and every bullet start this routine, and the first to arrive is the one that
    // goes on.
    if (std::exchange(exploded, true)) co_return;
    playOwnSound();
    (detectorPuntero ? detectorPuntero : object()).setTag(tag::Finish);
    animator().setBool("explosion", true);
    colider1->setEnabled(false);
    object().child("Collider Roca Grande").setActive(false);
    stopAnimatorIn(animationTime);

    // Under this name only the rock kills, and the sleepers are worth no points.
    const ObjectRef blast = object().name() == "Barril_Gran_Roca_Explosion" ? ObjectRef() : ondaExpansiva;
    co_await wait(kFuse);
    setActiveIfLinked(blast, true);

    co_await wait(kBlast);
    // Reached 0.3 seconds after the start, 0.2 of fuse and 0.1 of blast, which gives the rock time
    // to fall before anyone dies.
    sendToAll(cartel, "Explosion");
    sendToAll(enemys, "enemyDead");
    rocaAudio->play();
    sprite().setOrder(kRubbleOrder);
    setActiveIfLinked(blast, false);
  }

  // Does not touch `exploded`, and ignores the name test above: the wave shows for 0.1 seconds
  // whatever the object is called.
  Routine ActivarOndaExpansiva() {
    setActiveIfLinked(ondaExpansiva, true);
    co_await wait(kBlast);
    setActiveIfLinked(ondaExpansiva, false);
    setEnabled(false);
  }

  List<ObjectRef> enemys;
  Ref<AudioSource> rocaAudio;
  Seconds animationTime = 2s;
  Ref<Collider> colider1;
  ObjectRef ondaExpansiva;
  ObjectRef detectorPuntero;
  List<ObjectRef> cartel;

  bool exploded = false;
};

KORDO_COMPONENT(BarrilGranRocaExplosion);

}  // namespace
}  // namespace kordo
