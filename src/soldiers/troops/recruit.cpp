// The basic soldier: he closes in once and then holds his ground, and is the victim of the hero's finishing move.

#include "engine/physics/collider.h"
#include "foundation/state/run_state.h"
#include "soldiers/troops/trooper_body.h"

namespace kordo {
namespace {

/// Closes in on the hero once and then keeps near his post; or shuttles between his post and a waypoint.
class IAEnemyBasic : public TrooperBrain {
public:
  static void describe(Type<IAEnemyBasic>& type) {
    type.inherit<TrooperBrain>();
    type.field("inicio", &IAEnemyBasic::inicio);
    type.field("distancia", &IAEnemyBasic::distancia);
    type.field("specialEnemy", &IAEnemyBasic::specialEnemy);
    type.field("waypoint", &IAEnemyBasic::waypoint, optional);
    // Raises two flags at once: his own, which stops this brain's onFrame, and the shared one,
    // which makes every soldier with this brain ignore bullets and grenades.
    type.message("MovSpecial", [](IAEnemyBasic& self) { self.movEspecial = RunState::_golpeEspecial = true; });
    type.ignore("PermisoGranada");
  }

private:
  static constexpr float kArrival = 0.2f;
  static constexpr float kAwayFromEnd = 1;
  static constexpr Seconds kTurnaround = 0.2s;
  static constexpr int kBulletsAbsorbed = 5;

  void onCreate() override {
    TrooperBrain::onCreate();
    // The post must leave his hierarchy, because as his child it would move along with him and he
    // could never return to it.
    inicio.setParent({});
    objetivo = specialEnemy ? waypoint : player;
  }

  void onFrame() override {
    if (!player || !watchedHeroStands() || movEspecial) return;
    look();
    if (isHeroWithin(distancia)) fireIfLoaded();
  }

  // With the default distancia, an ordinary soldier walks on at 5 units from the hero, and at 3
  // swaps his target for his post. Nothing here makes the hero his target again, so from then on
  // he fires only through onFrame. A shuttling soldier has just the two ends as targets.
  void pursue() override {
    if (object().distanceTo(objetivo) > (specialEnemy ? kArrival : distancia)) {
      stepTowardTarget();
      fireIfAfterHero();
    } else if (specialEnemy) {
      // He keeps coming through this branch while he waits at an end, so a second call must not be
      // queued behind the first.
      callLaterUnlessPending(kTurnaround, &IAEnemyBasic::ObjetivoNuevo);
    } else {
      objetivo = inicio;
    }
  }

  // Picks the end that he is not at: 0.2 from his post he gets the waypoint, and 5 from it he gets
  // the post.
  void ObjetivoNuevo() {
    if (object().distanceTo(inicio) > kAwayFromEnd) {
      objetivo = inicio;
    } else if (object().distanceTo(waypoint) > kAwayFromEnd) {
      objetivo = waypoint;
    }
  }

  void onTriggerEnter(Collider& other) override {
    if (RunState::_golpeEspecial || movEspecial) return;
    if (other.hasTag(tag::Granada)) return succumb("enemyDead");
    if (!other.hasTag(tag::Bullet)) return;
    // While he has a parent, five bullets are only counted and the sixth kills him. Without a
    // parent the first one does.
    if (contador >= kBulletsAbsorbed) return succumb("enemyDeadSpecial");
    if (!object().parent()) return succumb("enemyDeadNormal");
    ++contador;
  }

  ObjectRef inicio;
  ObjectRef waypoint;
  float distancia = 3;  // How near he comes, and how far he shoots.
  bool specialEnemy = false;
  bool movEspecial = false;
  int contador = 0;
};

/// The basic soldier's body, and his side of the finishing move.
class EnemyAnimationManagerBasic : public TrooperBody<HeroWatcher> {
public:
  static void describe(Type<EnemyAnimationManagerBasic>& type) {
    using Self = EnemyAnimationManagerBasic;
    type.inherit<TrooperBody>();
    type.field("distancia", &Self::distancia);
    type.message("enemyDeadNormal", [](Self& self) { self.die(kFallingOrder); });
    type.message("enemyDeadSpecial", &Self::enemyDeadSpecial);
    type.message("NoCollider", [](Self& self) { switchCollidersOff(self.object()); });
    type.message("MiedoTrue", &Self::MiedoTrue);
    type.message("FinDead", &Self::FinDead);
  }

private:
  static constexpr int kFallingOrder = 6;
  static constexpr int kCorpseOrder = 2;
  static constexpr int kVictimOrder = 102;
  static constexpr int kFinisherFactor = 3;
  static constexpr Seconds kFrightTime = 0.4s;
  static constexpr Seconds kFinisherTime = 3.9s;

  void onCreate() override {
    const ObjectRef parent = object().parent();
    // Once out of this parent he has none, so the brain's onTriggerEnter lets the first bullet
    // kill him.
    if (parent && parent.name() == "Enemy Basic Prefbs(Clone)") object().setParent({});
    watch(tag::PlayerWeapon);
    logIfNoCries(clipMuerteAudio);
    showFacing(object(), kFacingDown);
  }

  void onFirstFrame() override {
    if (RunState::cooperativo) object().setActive(false);
  }

  void onFrame() override {
    if (watchedHeroStands() && wantsToTurn()) {
      if (const CompassPoint* point = sectorToward(position(), hero().position())) face(*point);
    }
    if (startTaunt()) showBubbleSoonIfHeard();
  }

  bool wantsToTurn() const override { return isHeroWithin(distancia); }

  // The grenade's death, and the one that adds a point: the two bullet deaths send none. The
  // victim of a finishing move ignores it.
  void enemyDead() override {
    if (noMuerte) return;
    enemyDeadSpecial();
    object().send("SumarPuntos", 1);
  }

  void enemyDeadSpecial() {
    die(kFallingOrder);
    // A bystander's death must not cut short the finishing of another.
    if (!RunState::_golpeEspecial) tellHero();
  }

  void tellHero() const {
    if (player) player.parent().send("TargetMuerto");
  }

  void pararAnimador() override {
    // Lowers the corpse from order 6 to 2 as its animation stops.
    picture().setOrder(kCorpseOrder);
    TrooperBody::pararAnimador();
  }

  void MiedoTrue() {
    // Set before anything else, so that a blast during the move cannot add its point to the
    // finisher's three.
    noMuerte = true;
    object().send("MovSpecial");
    picture().setColor(kWhite);
    picture().setOrder(kVictimOrder);
    poses().setBool("miedo", true);
    callLater(kFrightTime, [this] { poses().setBool("miedo", false); });
    start(EnemyDeadGolpeEspecial());
  }

  void FinDead(int finisher) { poses().setFloat("finDead", static_cast<float>(finisher)); }

  Routine EnemyDeadGolpeEspecial() {
    // Uses dropOut and not die, so there is no cry and no falling pose. Any later call to die
    // stops at _enemyDead.
    dropOut();
    object().send("SumarPuntos", kFinisherFactor);
    co_await wait(kFinisherTime);
    // Facing may have left him mirrored with a negative scale; this turns him the right way round
    // for the closing pose.
    object().setLocalScale(glm::abs(object().localScale()));
    poses().setBool("finEspecial", true);
    callLater(timeAnimation, &EnemyAnimationManagerBasic::pararAnimador);
    tellHero();
    // Lowered only after the hero has been told. Until then other basic soldiers take no hits, and
    // their enemyDeadSpecial does not tell him.
    RunState::_golpeEspecial = false;
  }

  float distancia = 8.5f;  // Within which he faces the hero.
  bool noMuerte = false;
};

KORDO_COMPONENT(IAEnemyBasic);
KORDO_COMPONENT(EnemyAnimationManagerBasic);

}  // namespace
}  // namespace kordo
