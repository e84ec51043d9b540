#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/stands_its_ground.h"
#include "foundation/state/run_state.h"
#include "foundation/tags.h"
#include "heavy/aiming/aiming.h"
#include "heavy/damage/armour.h"

namespace kordo {
namespace {

/// Moves an object one frame's way toward the end of its course, and returns whether it has as good as arrived.
bool runCourse(const ObjectRef& runner, const ObjectRef& end, float speed) {
  constexpr float kArrivalReach = 0.2f;
  runner.setPosition(moveTowards(runner.position(), end.position(), speed * frameSeconds()));
  return runner.distanceTo(end) < kArrivalReach;
}

/// Makes a root of the first child of a spawned template, and clears the empty wrapper away.
void leaveWrapper(const ObjectRef& object, Seconds wrapperLife) {
  const ObjectRef padre = object.parent();
  if (!padre) return;
  object.setParent({});
  padre.destroy(wrapperLife);
}

/// Sends speedboats down three courses, from when the hero enters until he leaves his own boat.
class GestorLanchasEnemy : public Component {
public:
  static void describe(Type<GestorLanchasEnemy>& type) {
    type.field("inicio", &GestorLanchasEnemy::inicio);
    type.field("destino", &GestorLanchasEnemy::destino);
    type.field("lanchasPrefbs", &GestorLanchasEnemy::lanchasPrefbs);
    type.field("barca", &GestorLanchasEnemy::barca, optional);
  }

  void onCreate() override {
    if (!barca) logInfo("Debes añadir el objeto Barca de Kordo al Inspector");
  }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Player) || std::exchange(hecho, true)) return;
    callRepeating(kFirstBoat, byDifficulty(kPeriodOnEasy, kPeriodOnNightmare), &GestorLanchasEnemy::launch);
  }

private:
  static constexpr Seconds kFirstBoat = 0.1s;
  static constexpr Seconds kPeriodOnEasy = 4s;  // The shorter of the two, on purpose.
  static constexpr Seconds kPeriodOnNightmare = 5s;
  static constexpr int kCourses = 3;

  void launch() {
    if (!barca || !barca.isActive()) return cancelCalls();
    const int course = randomInt(0, kCourses);
    spawn(lanchasPrefbs[course], inicio[course].position()).childAt(0).send("AplicarDestino", destino[course]);
  }

  List<ObjectRef> inicio;
  List<ObjectRef> destino;
  List<TemplateRef> lanchasPrefbs;
  ObjectRef barca;
  bool hecho = false;
};

/// A speedboat that drives straight to the end of its course. Only bullets and blasts harm it, and it is worth nothing.
class LanchaEnemy : public Component {
public:
  static void describe(Type<LanchaEnemy>& type) {
    type.field("speed", &LanchaEnemy::speed);
    type.field("repetOlas", &LanchaEnemy::repetOlas);
    type.field("olasPrefbs", &LanchaEnemy::olasPrefbs);
    type.field("vida", &LanchaEnemy::vida);
    type.field("explosionAudio", &LanchaEnemy::explosionAudio);
    type.field("motorAudio", &LanchaEnemy::motorAudio);
    type.field("motorClip", &LanchaEnemy::motorClip);
    type.message("AplicarDestino", &LanchaEnemy::AplicarDestino);
    type.message("enemyDead", &LanchaEnemy::enemyDead);
    standsItsGround(type);
  }

  void onCreate() override {
    barraDamage = object().child("Barra Damage");
    daño = object().child("Daño");
    ametralladora = object().child("Ametralladora");
    olas = object().child("Olas");
    motorAudio->setLoop(true);
    if (!motorClip.empty()) motorAudio->play(motorClip.pick());
    callLater(kCastOff, [this] { leaveWrapper(object(), kCastOff); });
    callRepeating(kFirstWake, repetOlas, [this] { spawn(olasPrefbs, olas.position()); });
  }

  void onFrame() override {
    // Switching it off ends its wake and its gun's fire too.
    if (!_enemyDead && destino && runCourse(object(), destino, speed)) object().setActive(false);
  }

  void onTriggerEnter(Collider& other) override {
    if (_enemyDead || !other.hasTag(tag::Bullet)) return;
    other.object().destroy();
    if (vida <= 0) return enemyDead();
    barraDamage.send("BarraDamageBullet", --vida);
    flashOverlay(*this, daño);
  }

private:
  static constexpr Seconds kCastOff = 0.2s;
  static constexpr Seconds kFirstWake = 1s;
  static constexpr Seconds kSinkingTime = 0.5s;

  void AplicarDestino(ObjectRef end) {
    destino = end;
    ametralladora.send("Destino", end);
  }

  void enemyDead() {
    if (std::exchange(_enemyDead, true)) return;
    hide(barraDamage);
    hide(ametralladora);
    get<Collider>().setEnabled(false);
    explosionAudio->play();
    animator().setBool("explosion", true);
    object().destroy(kSinkingTime);
  }

  float speed = 1;  // Units a second.
  Seconds repetOlas = 0.3s;
  TemplateRef olasPrefbs;
  int vida = 10;
  Ref<AudioSource> explosionAudio, motorAudio;
  List<Sound> motorClip;

  ObjectRef barraDamage, daño, ametralladora, olas;
  ObjectRef destino;
  bool _enemyDead = false;
};

/// A speedboat's gun. It is bolted down, and fires along the boat's course.
class Ametralladora : public Component {
public:
  static void describe(Type<Ametralladora>& type) {
    type.field("balaPrefabs", &Ametralladora::balaPrefabs);
    type.message("Destino", &Ametralladora::Destino);
  }

private:
  static constexpr Seconds kFirstShot = 2s;

  void Destino(ObjectRef destino) {
    callRepeating(kFirstShot, wholeSeconds(2, 4),
                  [this, destino] { spawn(balaPrefabs, position()).childAt(0).send("DestinoTrue", destino); });
  }

  TemplateRef balaPrefabs;
};

/// Its bullet, which goes through the first hero and on to the end of the course.
class BulletLancha : public Component {
public:
  static void describe(Type<BulletLancha>& type) {
    type.field("speed", &BulletLancha::speed);
    type.message("DestinoTrue", &BulletLancha::DestinoTrue);
  }

  void onFrame() override {
    if (destino && runCourse(object(), destino, speed)) object().destroy();
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Player)) other.send("muertePlayer");
  }

private:
  static constexpr Seconds kWrapperLife = 0.1s;

  void DestinoTrue(ObjectRef end) {
    destino = end;
    leaveWrapper(object(), kWrapperLife);
    object().setRotation(angleOf(end.position() - position()));
  }

  float speed = 4;  // Units a second.
  ObjectRef destino;
};

KORDO_COMPONENT(GestorLanchasEnemy);
KORDO_COMPONENT(LanchaEnemy);
KORDO_COMPONENT(Ametralladora);
KORDO_COMPONENT(BulletLancha);

}  // namespace
}  // namespace kordo
