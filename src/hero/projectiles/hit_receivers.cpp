// Nothing has health of its own: a receiver on the target turns a contact into a message to the target's brain.

#include "engine/physics/collider.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "hero/projectiles/shield.h"

namespace kordo {
namespace {

constexpr Name kSpecialMoveCollider = "Colisionador Special Move";

/// A receiver that shows where a shot has struck.
class ShowsImpacts : public Component {
public:
  static void describe(Type<ShowsImpacts>& type) {
    type.field("bulletImpactPref", &ShowsImpacts::bulletImpactPref, optional);
    type.shorthand("bulletImpactPref");
  }

protected:
  /// The impact is drawn a little above the shot: between these heights, in world units.
  void showImpact(const Collider& shot, float lowest = 0.1f, float highest = 0.3f) const {
    if (bulletImpactPref) spawn(bulletImpactPref, shot.position() + Vec2{0, randomFloat(lowest, highest)}, 0);
  }

  TemplateRef bulletImpactPref;
};

/// On every soldier: a hero's bullet kills him, unless his shield is up.
class DestroyEnemyBullet : public ShowsImpacts {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Bullet)) return takeBullet(other);
    if (!other.hasTag(tag::GranadaNew, tag::Tnt, tag::Bazoka, tag::Granada)) return;
    if (Shield* shield = object().as<Shield>()) shield->ImpactOnEnemy(true);
  }

  void takeBullet(Collider& shot) {
    shot.object().destroy();
    Shield* shield = object().as<Shield>();
    if (!shield || !shield->UsingShield()) return object().send("enemyDead");
    shield->ImpactOnEnemy(false);
    showImpact(shot);
  }
};

/// On the fat bombers.
class DestroyEnemyBulletGordito : public Component {
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Bullet)) return;
    other.object().destroy();
    object().send("muertoPorPlayer");
  }
};

/// On the heroes. Shots do not hurt a lone hero while his special-move collider is on.
class DestroyPlayerBullet : public Component {
public:
  static void describe(Type<DestroyPlayerBullet>& type) {
    type.field("colisonSpecialMove", &DestroyPlayerBullet::colisonSpecialMove, optional);
  }

private:
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::BulletEnemy, tag::BulletTanque)) return;
    other.object().destroy();
    if (RunState::cooperativo || !colisonSpecialMove || !colisonSpecialMove.isActive()) object().send("muertePlayer");
  }

  ObjectRef colisonSpecialMove;
};

/// On scenery that stops the shots of both sides, and on the special-move collider, which lets the hero's own through.
class DestroyBullet : public ShowsImpacts {
  void onFirstFrame() override {
    if (!bulletImpactPref) logInfo("Añadir Bullet Impact a {}", object().name());
  }

  void onTriggerEnter(Collider& other) override {
    const Name name = other.name();
    if (other.hasTag(tag::BulletEnemy) && name != "WallCannonBullet(Clone)") {
      if (name != "Misil Turret(Clone)") other.send("AnularBullet");
      stop(other);
    } else if (other.hasTag(tag::BulletTanque)) {
      if (!name.isOneOf("BulletCanionFuego(Clone)", "BulletCanion Fuego", "BulletCanion(Clone)"))
        other.object().destroy();
    } else if (other.hasTag(tag::Bullet) && object().name() != kSpecialMoveCollider) {
      stop(other);
    } else if (other.hasTag(tag::GranadaNew) && name == "Granada Nueva") {
      other.send("ColisionEscenario");
    }
  }

  void stop(Collider& shot) {
    if (shot.name() != kSpecialMoveCollider) showImpact(shot);
    shot.object().destroy();
  }
};

/// On what stops only the heroes' bullets.
class DestroyBulletCoop : public ShowsImpacts {
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Bullet)) return;
    showImpact(other, -0.2f, 0.1f);
    other.object().destroy();
  }
};

/// On what stops only enemy bullets.
class DestroyBulletEnemy : public Component {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::BulletEnemy)) other.object().destroy();
  }
};

/// On solid obstacles.
class ColliderImpact : public ShowsImpacts {
  void onCollisionEnter(Collider& other) override {
    if (other.hasTag(tag::Bullet) && bulletImpactPref) {
      const ContactPoint contact = other.contactWith(object());
      spawn(bulletImpactPref, contact.point).setUp(contact.normal);
    }
    removeIfShot(other);
  }

  void onTriggerStay(Collider& other) override { removeIfShot(other); }

  static void removeIfShot(Collider& other) {
    if (other.hasTag(tag::Bullet, tag::BulletEnemy)) other.object().destroy();
  }
};

/// A zone that turns a grenade into a warning of one.
class DestroyGranada : public Component {
public:
  static void describe(Type<DestroyGranada>& type) {
    type.field("alertaGranadaPrefabs", &DestroyGranada::alertaGranadaPrefabs);
  }

private:
  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::GranadaPref)) return;
    other.object().destroy();
    spawn(alertaGranadaPrefabs, position());
  }

  TemplateRef alertaGranadaPrefabs;
};

/// On what swallows enemy grenades, one at a time.
class DestroyGranadasEnemy : public Component {
  static constexpr Seconds kSwallowTime = 0.2s;

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::GranadaNew) || std::exchange(hecho, true)) return;
    other.send("DestruirGranada");
    callLater(kSwallowTime, &DestroyGranadasEnemy::Readtivar);
  }

  void Readtivar() { hecho = false; }

  bool hecho = false;
};

/// Open air, into which rockets fade.
class BulletInAir : public Component {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Air)) other.object().destroy();
    if (!other.hasTag(tag::Bazoka)) return;
    logInfo("Zona Aire");
    other.send("Desvanecer");
  }
};

/// Water, in which shells and rockets splash.
class BulletInWater : public Component {
  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Target, tag::Bazoka)) other.send("Water");
  }
};

/// Counts for an animation's events, and can switch its collider on.
class ColliderBalaCoop : public Component {
public:
  static void describe(Type<ColliderBalaCoop>& type) {
    type.message("ResetContador", &ColliderBalaCoop::ResetContador);
    type.message("Contador", [](ColliderBalaCoop& self) { ++self.contador; });
    type.message("ColisionadorTrue", [](ColliderBalaCoop& self) { self.get<Collider>().setEnabled(true); });
  }

private:
  static constexpr int kLeastLimit = 3;
  static constexpr int kGreatestLimit = 5;

  void onFirstFrame() override { ResetContador(); }

  void ResetContador() {
    contador = 0;
    opcion = randomInt(kLeastLimit, kGreatestLimit + 1);
  }

  int contador = 0;
  int opcion = 0;
};

KORDO_COMPONENT(DestroyEnemyBullet);
KORDO_COMPONENT(DestroyEnemyBulletGordito);
KORDO_COMPONENT(DestroyPlayerBullet);
KORDO_COMPONENT(DestroyBullet);
KORDO_COMPONENT(DestroyBulletCoop);
KORDO_COMPONENT(DestroyBulletEnemy);
KORDO_COMPONENT(ColliderImpact);
KORDO_COMPONENT(DestroyGranada);
KORDO_COMPONENT(DestroyGranadasEnemy);
KORDO_COMPONENT(BulletInAir);
KORDO_COMPONENT(BulletInWater);
KORDO_COMPONENT(ColliderBalaCoop);

}  // namespace
}  // namespace kordo
