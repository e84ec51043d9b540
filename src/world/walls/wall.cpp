/*
 * Breaks doors, fences and walls, each by its own set of weapons. Trigger hooks sort what has
 * struck by tag or name, and a hit strong enough leads to an enemyDead(), which messages can also
 * call directly. There the break follows one pattern: sound, animator flags, top and colliders
 * off, the wreck lowered in drawing order, and the animator stopped after the collapse. Door and
 * fence remember that they are broken, while the steel door and the wall keep no such flag.
 */
#include "world/walls/wall.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/sprites/sprite_sorting.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

constexpr Seconds kCollapse = 1.5s;
// The wall's rubble is lowered to 2 and the other wrecks to 4. The wall's SortingOrder message
// also gives it 4.
constexpr int kRubbleOrder = 2;
constexpr int kWreckOrder = 4;

// Shared by the door and the wall. The fence has its own list, which also takes in tank shells and
// TNT.
bool isThrownOrFired(const Collider& other) { return other.hasTag(tag::Bazoka, tag::GranadaNew, tag::Granada); }

/// A door that any explosive breaks.
class IAPuerta : public Prop {
public:
  static void describe(Type<IAPuerta>& type) {
    type.message("enemyDead", &IAPuerta::enemyDead);
    // This door has no damaged state, so mere damage breaks it as well.
    type.message("Dañado", &IAPuerta::enemyDead);
  }

  void onTriggerEnter(Collider& other) override {
    if (isThrownOrFired(other)) enemyDead();
  }

private:
  void enemyDead() {
    // The explosive is not destroyed here and more may follow, so the flag keeps the collapse from
    // starting again.
    if (std::exchange(hecho, true)) return;
    playOwnSound();
    animator().setBool("explosion", true);
    setActiveIfLinked(object().child("Top"), false);
    setSolid(false);
    lowerWreck(object(), kWreckOrder);
    stopAnimatorIn(kCollapse);
  }

  bool hecho = false;
};

/// A fence that also gives way to bullets and fists.
class IAValla : public Prop {
public:
  static void describe(Type<IAValla>& type) {
    type.field("impacto", &IAValla::impacto);
    type.field("explosion", &IAValla::explosion);
    type.field("ordenObjeto", &IAValla::ordenObjeto, optional);
    type.field("ObjetoOnOff", &IAValla::ObjetoOnOff, optional);
    type.message("enemyDead", &IAValla::enemyDead);
    type.message("Dañado", &IAValla::enemyDead);
    // A blow sent by message counts the same as a bullet.
    type.message("AccionPuerta", &IAValla::takeHit);
    type.message("DisparoFalse", &IAValla::DisparoFalse);
    type.message("TopOn", &IAValla::TopOn);
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Bullet, tag::BulletEnemy)) {
      // The missile fills the count to 10, so the hit below makes it 11 and breaks the fence at
      // once.
      if (other.name() == "Misil Turret(Clone)") contador = kHitsWithstood;
      other.object().destroy();
      takeHit();
    } else if (other.hasTag(tag::GranadaNew, tag::Tnt, tag::Bazoka, tag::BulletTanque)) {
      other.object().destroy();
      enemyDead();
    } else if (other.hasTag(tag::FallenRock)) {
      // The rock breaks the fence but, unlike the shells above, is not destroyed.
      enemyDead();
    }
  }

private:
  static constexpr int kHitsWithstood = 10;
  static constexpr Seconds kShudder = 0.2s;

  void takeHit() {
    if (hecho) return;
    impacto->play();
    // Ten hits only shake the fence; the 11th breaks it. The impact is heard either way.
    if (++contador > kHitsWithstood) return enemyDead();
    animator().setBool("disparo", true);
    // The top is hidden while the fence shakes. It returns after two delays of 0.2 s, through
    // DisparoFalse() and then TopOn(), so about 0.4 s after the hit.
    showTop(false);
    callLater(kShudder, &IAValla::DisparoFalse);
  }

  void DisparoFalse() {
    animator().setBool("disparo", false);
    callLater(kShudder, &IAValla::TopOn);
  }

  void TopOn() {
    // If a later hit has another TopOn() waiting, the top stays hidden and is left for that call
    // to show.
    if (!isPending(&IAValla::TopOn)) showTop(true);
  }

  void showTop(bool shown) const { object().child("Top").get<SpriteRenderer>().setEnabled(shown); }

  void enemyDead() {
    if (std::exchange(hecho, true)) return;
    // A pending DisparoFalse() from the last hit would otherwise clear the flag that is set again
    // below.
    cancelCalls();
    explosion->playUnlessPlaying();
    object().child("Top").setActive(false);
    animator().setBool("disparo", true);
    animator().setBool("explosion", true);
    setSolid(false);
    lowerWreck(object(), kWreckOrder);
    sendIfLinked(ordenObjeto, "Activar");
    // Flips the linked object, so one that was off comes on and one that was on goes off.
    if (ObjetoOnOff) ObjetoOnOff.setActive(!ObjetoOnOff.isActiveSelf());
    stopAnimatorIn(kCollapse);
  }

  Ref<AudioSource> impacto;
  Ref<AudioSource> explosion;
  ObjectRef ordenObjeto;
  ObjectRef ObjetoOnOff;

  int contador = 0;
  bool hecho = false;
};

/// A steel door in a wall, which only a blast opens. Its wreck still rings at each later one.
class PuertaMuro : public Prop {
public:
  static void describe(Type<PuertaMuro>& type) {
    type.field("colider", &PuertaMuro::colider);
    type.message("enemyDead", &PuertaMuro::enemyDead);
    type.message("Dañado", &PuertaMuro::Dañado);
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::ObjetivoTnt)) enemyDead();
  }

private:
  // Changes only the look; the collider stays on and the door still bars the way.
  void Dañado() { animator().setBool("dañado", true); }

  // Has no guard on purpose of the repeated sound: a later blast goes through every step again,
  // which leaves the flags and the collider as they were.
  void enemyDead() {
    playOwnSound();
    Dañado();
    animator().setBool("explosion", true);
    colider->setEnabled(false);
    lowerWreck(object(), kWreckOrder);
    stopAnimatorIn(kCollapse);
  }

  Ref<Collider> colider;
};

/// Stops the shells that fly over all other scenery.
class MuroBalasCanion : public Component {
public:
  void onTriggerEnter(Collider& other) override {
    // Matched by the full object name, so a shell renamed in any way would pass.
    if (other.name() == "BulletTanqueNoCollision(Clone)") other.object().destroy();
  }
};

KORDO_COMPONENT(IAPuerta);
KORDO_COMPONENT(IAValla);
KORDO_COMPONENT(PuertaMuro);
KORDO_COMPONENT(MuroBalasCanion);

}  // namespace

void IAMuro::describe(Type<IAMuro>& type) {
  type.field("coliderTrigger", &IAMuro::coliderTrigger);
  type.field("colider", &IAMuro::colider);
  type.field("topSpriteDañado", &IAMuro::topSpriteDañado);
  type.field("bunkerAmarillo", &IAMuro::bunkerAmarillo, optional);
  type.field("explosionAudio", &IAMuro::explosionAudio);
  type.field("dañoAudio", &IAMuro::dañoAudio);
  type.field("topEspecial", &IAMuro::topEspecial, optional);
  type.field("_wallTriggers", &IAMuro::_wallTriggers);
  type.message("enemyDead", &IAMuro::enemyDead);
  // Unlike the door and the fence, the wall can be damaged and stay standing.
  type.message("Dañado", &IAMuro::Dañado);
  type.message("bunkerAmarilloTrue", [](IAMuro& wall) { setActiveIfLinked(wall.bunkerAmarillo, true); });
  type.message("bunkerAmarilloFalse", [](IAMuro& wall) { setActiveIfLinked(wall.bunkerAmarillo, false); });
  type.message("SortingOrder", [](IAMuro& wall) { wall.sprite().setOrder(kWreckOrder); });
}

void IAMuro::onTriggerEnter(Collider& other) {
  if (!isThrownOrFired(other)) return;
  other.object().destroy();
  // A direct hit clears the link whatever the wall's tag; enemyDead() does so only for one tagged
  // ObjectGranada.
  setActiveIfLinked(bunkerAmarillo, false);
  enemyDead();
}

void IAMuro::enemyDead() {
  explosionAudio->play();
  top().setEnabled(false);
  animator().setBool("dañado", true);
  animator().setBool("explosion", true);
  lowerWreck(object(), kRubbleOrder);
  // Only the wall of this name has a second top to take away, and the link may still be empty.
  if (object().name() == "Muro Especial") setActiveIfLinked(topEspecial, false);
  colider->setEnabled(false);
  coliderTrigger->setEnabled(false);
  if (object().hasTag(tag::ObjectGranada)) setActiveIfLinked(bunkerAmarillo, false);
  stopAnimatorIn(kCollapse);
}

// Swaps the picture of the top and marks the animator, but leaves both colliders on.
void IAMuro::Dañado() {
  dañoAudio->play();
  top().setSprite(topSpriteDañado);
  animator().setBool("dañado", true);
}

// Looked up by name at each call, so every wall needs a child called Top with a sprite renderer.
SpriteRenderer& IAMuro::top() const { return object().child("Top").get<SpriteRenderer>(); }

KORDO_COMPONENT(IAMuro);

}  // namespace kordo
