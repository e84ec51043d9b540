/*
 * Drives a truck to the first entry of way, drops soldiers from it and blows it up when it is hit
 * hard enough. onFrame() does nothing beyond setting an animator flag until the hero is nearer
 * than alerta; then it calls drive() until estatico turns true, and starts the repeating
 * dropSoldier() near the stop. Damage arrives through onTriggerEnter(), which ignores a dead truck
 * and ends in explode() for a rocket, a grenade or the last bullet.
 */
#include "foundation/sprites/sprite_sorting.h"
#include "foundation/state/hero_side.h"
#include "heavy/damage/emplacement.h"

namespace kordo {
namespace {

/// A troop truck, which drives to its stop when the hero is near and lets its soldiers out.
class Camion : public Emplacement {
public:
  static void describe(Type<Camion>& type) {
    type.inherit<Emplacement>();
    // The registered name is not always the member's: this one sets bunkerAmarillo, and
    // "InstantiateEnemyPrefbsCamion" sets soldiers.
    type.field("punteroGranada", &Camion::bunkerAmarillo, optional);
    type.field("pointInstantiate", &Camion::pointInstantiate);
    type.field("InstantiateEnemyPrefbsCamion", &Camion::soldiers);
    type.field("way", &Camion::way);
    type.field("invertir", &Camion::invertir);
    type.field("vida", &Camion::vida);
    type.field("speed", &Camion::speed);
    type.field("estatico", &Camion::estatico);
    type.field("run", &Camion::run);
    type.field("alerta", &Camion::alerta);
    type.field("numeroEnemy", &Camion::numeroEnemy);
    type.field("runAudio", &Camion::runAudio);
    type.field("impactoAudio", &Camion::impactoAudio);
    type.field("explosionAudio", &Camion::explosionAudio);
    type.field("_ondaExpansiva", &Camion::_ondaExpansiva);
  }

  void onCreate() override {
    if (!bunkerAmarillo) logInfo("Añade Puntero Granada en el Objeto");
  }

  void onEnable() override {
    if (!run || dead) return;
    runAudio->setLoop(true);
    runAudio->play();
    animator().setBool("run", true);
  }

  void onFrame() override {
    const ObjectRef hero = heroToWatch();
    const bool alerted = !dead && hero && object().distanceTo(hero) < alerta;
    animator().setBool("rodando", alerted && !estatico);
    if (!alerted) return;
    if (!estatico) drive();
    // Soldiers start to come out within 2.5 units of the stop, while the truck may still be
    // rolling. A truck that is estatico from the start unloads where it stands and never reads way
    // here.
    const bool unloading = estatico || object().distanceTo(way[0]) < kUnloadingDistance;
    // The pending test keeps a second series from starting in each later frame, and the count
    // keeps a finished one from starting again.
    if (unloading && contador < numeroEnemy && !isPending(&Camion::dropSoldier)) {
      callRepeating(kFirstDrop, byDifficulty(3.5s, 2.5s), &Camion::dropSoldier);
    }
  }

  void onTriggerEnter(Collider& other) override {
    if (dead) return;
    // Only a truck with run set that has not yet stopped kills by touch. The contact then goes on
    // to the tests below.
    if (isHeroToWatch(other.tag(), tag::Caida) && run && !estatico)
      heroWithFeet(other.tag())->body().send("muertePlayer");
    if (!other.hasTag(tag::Bullet, tag::Bazoka, tag::Granada)) return;
    other.object().destroy();
    if (other.hasTag(tag::Bullet)) return takeBullet();
    if (other.hasTag(tag::Bazoka)) {
      for (const ObjectRef& entry : way) {
        if (entry) entry.destroy();
      }
    } else {
      object().setTag(tag::Untagged);
    }
    explode();
  }

private:
  static constexpr float kArrivalDistance = 0.2f;
  static constexpr float kUnloadingDistance = 2.5f;
  static constexpr float kBlastReach = 1;
  static constexpr float kPitchRate = 4;  // A second.
  static constexpr float kTopPitch = 2.4f;
  static constexpr Seconds kFirstDrop = 0.2s;
  static constexpr int kBurntOutOrder = 10;

  // Moves until 0.2 units from the stop, raising the pitch by 4 a second up to 2.4, then lowers it
  // at the same rate. estatico turns true when the pitch is back at 1, so from full pitch the
  // truck idles for about 1.4 / 4 = 0.35 s first.
  void drive() {
    const float rev = kPitchRate * frameSeconds();
    if (object().distanceTo(way[0]) > kArrivalDistance) {
      object().setPosition(moveTowards(position(), way[0].position(), speed * frameSeconds()));
      return runAudio->setPitch(std::min(runAudio->pitch() + rev, kTopPitch));
    }
    runAudio->setPitch(std::max(runAudio->pitch() - rev, 1.f));
    estatico = runAudio->pitch() <= 1;
    n = (n + 1) % way.count();
    const Vec2 scale = object().localScale();
    // The sign comes from invertir alone, since abs() drops the present one: a width of -2 becomes
    // 2, or stays -2 if the entry is true. An index past the end of invertir counts as false.
    object().setLocalScale({invertir.hasIndex(n) && invertir[n] ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
  }

  void dropSoldier() {
    // The series ends itself. With numeroEnemy at 3, three calls drop a soldier and the fourth
    // cancels the rest. The hero walking out of range does not stop it.
    if (dead || contador >= numeroEnemy) return cancelCall(&Camion::dropSoldier);
    ++contador;
    // A soldier dropped on the move goes under the truck's parent, so that the truck does not
    // carry him along.
    spawn(soldiers.pick(), pointInstantiate.position(), 0).setParent(estatico ? object() : object().parent());
  }

  void takeBullet() {
    impactoAudio->play();
    hide(bunkerAmarillo);
    // vida is tested before it is lowered: from 10, ten bullets take it to 0 and the eleventh
    // blows the truck up.
    if (vida <= 0) return explode();
    flashRed(*this, sprite());
    bar().send("BarraDamageBullet", --vida);
  }

  void explode() {
    blowUp();
    runAudio->stop();
    explosionAudio->playUnlessPlaying();
    lowerWreck(object(), kBurntOutOrder);
    show(_ondaExpansiva);
    const ObjectRef hero = heroToWatch();
    if (hero && watchedHeroStands() && object().distanceTo(hero) < kBlastReach) hero.send("muertePlayer");
  }

  ObjectRef pointInstantiate;
  List<TemplateRef> soldiers;
  List<ObjectRef> way;  // It drives to the first.
  List<bool> invertir;
  int vida = 10;
  float speed = 0.5f;  // Units a second.
  bool estatico = false;
  bool run = false;
  float alerta = 0;
  int numeroEnemy = 0;
  Ref<AudioSource> runAudio;
  Ref<AudioSource> impactoAudio;
  Ref<AudioSource> explosionAudio;
  ObjectRef _ondaExpansiva;

  int n = 0;
  int contador = 0;
};

KORDO_COMPONENT(Camion);

}  // namespace
}  // namespace kordo
