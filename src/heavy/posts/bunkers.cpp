/*
 * Runs enemy posts from trigger contacts, delayed calls and, in two of the classes, a check of the
 * hero's distance made in onFrame(). The three classes built on Emplacement share one course: a
 * contact is sorted by its tag, and a fatal one leads to enemyDead(), which goes on only if
 * blowUp() returns true. enemyDead() is registered as a message too, so it can be entered without
 * any contact and past the test for dead in onTriggerEnter(); the result of blowUp() covers that
 * way in. IAEnemyBunker2 takes no damage itself and only decides when to spawn a bullet.
 */
#include "foundation/sprites/sprite_sorting.h"
#include "foundation/switches.h"
#include "heavy/aiming/aiming.h"
#include "heavy/damage/emplacement.h"

namespace kordo {
namespace {

constexpr int kDefaultLayer = 0;

/// A bunker with a gunner inside, who has a mind of his own.
class IAEnemyBunker : public Emplacement {
public:
  static void describe(Type<IAEnemyBunker>& type) {
    using Self = IAEnemyBunker;
    type.inherit<Emplacement>();
    type.field("enemyBullet", &Self::enemyBullet);
    type.field("damageBullet", &Self::damageBullet);
    type.field("explosion", &Self::explosion);
    type.field("impacto", &Self::impacto);
    type.field("cartelPregunta", &Self::cartelPregunta, optional);
    type.field("ondaExpansiva", &Self::ondaExpansiva);
    type.field("humoExplosion", &Self::humoExplosion);
    type.field("enemyFuego", &Self::enemyFuego);
    type.field("_enemyFuego", &Self::_enemyFuego);
    type.field("particula", &Self::particula);
    type.field("trincheraCaida", &Self::trincheraCaida, optional);
    type.field("trincheraUp", &Self::trincheraUp, optional);
    type.field("colisionOff", &Self::colisionOff, optional);
    type.message("disparar", &Self::disparar);
    type.message("enemyDead", &Self::enemyDead);
  }

  void onCreate() override {
    if (!cartelPregunta) logInfo("Debes de Añadir el Cartel Pregunta del Tanque o Bunker al Inspector");
  }

  void onTriggerEnter(Collider& other) override {
    // Bullets are used up by a wreck as well, so this comes before the test for dead. takeBullet()
    // can therefore leave the bullet alone.
    if (other.hasTag(tag::Bullet)) other.object().destroy();
    if (dead) return;
    if (other.hasTag(tag::Bullet)) return takeBullet();
    if (other.hasTag(tag::GranadaNew)) {
      // The volume has to be scaled before enemyDead() plays the sound. A grenade sends 1 with
      // SumarPuntos, where a kill by bullets sends 2.
      explosion->scaleVolume(kVolumeBesideGrenade);
      object().send("SumarPuntos", 1);
    } else if (other.hasTag(tag::Bullet_Tanque)) {
      wonderAtFriendlyFire(*this, cartelPregunta);
    } else {
      // Contacts with other tags must leave here, or the lines below would destroy whatever
      // touched the bunker and blow it up.
      return;
    }
    other.object().destroy();
    start(enemyDead());
  }

private:
  static constexpr Seconds kShotDelays[] = {0.3s, 0.8s, 1s, 1.5s};
  static constexpr Seconds kCollapseTime = 0.2s;
  static constexpr Seconds kFireballTime = 0.8s;
  static constexpr float kVolumeBesideGrenade = 0.5f;
  static constexpr int kFireballOrder = 500;

  void disparar() {
    // The shot leaves 0.3 to 1.5 s after the message. The bunker may be wrecked in between, so
    // dead is tested when the call runs, not when it is made.
    callLater(kShotDelays[randomInt(0, static_cast<int>(std::size(kShotDelays)))], [this] {
      if (!dead) spawn(enemyBullet, position(), 0);
    });
  }

  void takeBullet() {
    flashOverlay(*this, object().child("Bunker Rojo"));
    if (!particula.empty()) spawn(particula.pick(), position() + chipOffset());
    // A true result means the bunker holds out, and the hit is only heard. A false one makes this
    // bullet the fatal one.
    if (contador.absorb(damageBullet, bar())) return impacto->play();
    object().send("SumarPuntos", 2);
    start(enemyDead());
  }

  // Both offsets are negative for the object named "Bunker Left" and zero or more for any other
  // name, so renaming the object in the scene moves the chips to the other side.
  Vec2 chipOffset() const {
    if (object().name() == "Bunker Left") return {randomFloat(-0.7f, -0.2f), randomFloat(-0.3f, -0.1f)};
    return {randomFloat(0, 0.3f), randomFloat(0.1f, 0.3f)};
  }

  // Works in two stages. The sound, the sorting order and the switching of objects come at once;
  // the fires, the new tag and the new layer follow 0.2 s later, so until then the object keeps
  // its old tag and layer.
  Routine enemyDead() {
    if (!blowUp()) co_return;
    explosion->play();
    lowerWreck(object(), kFireballOrder);
    // The wreck is drawn at order 500 for the first 0.8 s and then drops to kWreckOrder. This runs
    // on its own timer, beside the shorter wait below.
    callLater(kFireballTime, [this] { sprite().setOrder(kWreckOrder); });
    const ObjectRef switcher = object().child("ColisionadorPlayer");
    // The message goes out before the next line switches this child off, so it arrives while the
    // child is still active.
    if (switcher) switcher.send("EnemyMuerto");
    setAllActive({switcher, object().child("Enemy Trinchera"), trincheraUp}, false);
    setAllActive({ondaExpansiva, humoExplosion, trincheraCaida, colisionOff}, true);

    co_await wait(kCollapseTime);
    // Lights the first few entries of enemyFuego, a random number of them. The two names differ by
    // one underscore: _enemyFuego is the switch, and when it is false no fire is lit.
    const int burning = _enemyFuego ? randomInt(0, enemyFuego.count()) : 0;
    for (int i = 0; i < burning; ++i) show(enemyFuego[i]);
    animator().setBool("explosion", false);
    object().setTag(tag::Finish);
    object().setLayer(kDefaultLayer);
  }

  TemplateRef enemyBullet;
  int damageBullet = 10;
  Ref<AudioSource> explosion;
  Ref<AudioSource> impacto;
  ObjectRef cartelPregunta;
  ObjectRef ondaExpansiva;
  ObjectRef humoExplosion;
  List<ObjectRef> enemyFuego;
  bool _enemyFuego = false;
  List<TemplateRef> particula;
  ObjectRef trincheraCaida;
  ObjectRef trincheraUp;
  ObjectRef colisionOff;
  HitCount contador;
};

/// A pillbox's gun, which fires at the hero for as long as its object is on.
class IAEnemyBunker2 : public Component {
public:
  static void describe(Type<IAEnemyBunker2>& type) {
    type.field("player", &IAEnemyBunker2::player, optional);
    type.field("enemyBullet", &IAEnemyBunker2::enemyBullet);
    type.field("rangoAtaque", &IAEnemyBunker2::rangoAtaque);
    type.message("disparar", &IAEnemyBunker2::disparar);
  }

private:
  void onFrame() override {
    // tick() stands first so that it is called in each frame, even while the hero is down or the
    // gun reloads. The search by tag, the distance and the line of sight are then worked out only
    // in frames that pass all three tests.
    if (!cadence.tick() || !watchedHeroStands() || isPending(reload)) return;
    if (!player) player = findByTag(tag::PlayerWeapon);
    const ObjectRef hero = heroToWatch(player, tag::PlayerWeapon);
    if (hero && object().distanceTo(hero) < rangoAtaque && hasClearLine(position(), hero)) disparar();
  }

  // As a message this fires at once, without the tests for range, sight or reload in onFrame(). It
  // starts a new reload either way.
  void disparar() {
    spawn(enemyBullet, position(), 0);
    if (const auto recoil = object().find<Animator>()) recoil->setTrigger("disparo");
    // The call does nothing when it runs. Only its waiting matters, because onFrame() holds fire
    // for as long as reload is pending.
    reload = callLater(RunState::easy ? wholeSeconds(3, 5) : wholeSeconds(1, 2), [] {});
  }

  ObjectRef player;
  TemplateRef enemyBullet;
  float rangoAtaque = 5;
  Ticker cadence{0.2s};
  TaskId reload = TaskId::None;
};

/// The walls of a pillbox or of a gun's emplacement. A stream of bullets counts as one hit for each flash.
class IAEnemyBunker2Animation : public Emplacement {
public:
  static void describe(Type<IAEnemyBunker2Animation>& type) {
    using Self = IAEnemyBunker2Animation;
    type.inherit<Emplacement>();
    type.field("enemyBunker", &Self::enemyBunker);
    type.field("bunkerRojo", &Self::bunkerRojo);
    type.field("damageBullet", &Self::damageBullet);
    type.field("colider", &Self::colider);
    type.field("colliderEnemyDead", &Self::colliderEnemyDead);
    type.field("impacto", &Self::impacto);
    type.field("explosion", &Self::explosion);
    type.field("ondaExpansiva", &Self::ondaExpansiva);
    type.field("trincheraCaida", &Self::trincheraCaida);
    type.field("enemyArdiendo", &Self::enemyArdiendo);
    type.field("enemigoArdiendo", &Self::enemigoArdiendo);
    type.message("enemyDead", &Self::enemyDead);
    type.ignore("Dañado");
  }

  void onTriggerEnter(Collider& other) override {
    if (dead) return;
    if (other.hasTag(tag::Bullet)) return takeBullet();
    if (!other.hasTag(tag::GranadaNew, tag::Bazoka)) return;
    other.object().destroy();
    enemyDead();
  }

private:
  static constexpr Seconds kCrewFallsOut = 0.3s;
  static constexpr Seconds kWreckSettles = 3s;

  // contador rises when a flash ends, not when a bullet lands. With damageBullet at 10 and bullets
  // spaced wider than a flash, the first ten find contador at 0 to 9 and send that to the bar; the
  // eleventh finds 10 and wrecks the post.
  void takeBullet() {
    impacto->play();
    show(bunkerRojo);
    callLaterUnlessPending(kHitFlashTime, &IAEnemyBunker2Animation::endFlash);
    if (contador >= damageBullet) return enemyDead();
    bar().send("BarraDamageBullet", contador);
  }

  void endFlash() {
    hide(bunkerRojo);
    ++contador;
  }

  void enemyDead() {
    if (!blowUp()) return;
    explosion->playUnlessPlaying();
    setAllActive(enemyBunker, false);
    object().setTag(tag::Finish);
    object().setLayer(kDefaultLayer);
    // The wreck trades one collider for the other, so it collides through colliderEnemyDead from
    // here on.
    colider->setEnabled(false);
    colliderEnemyDead->setEnabled(true);
    show(ondaExpansiva);
    object().send("SumarPuntos", 2);
    // Scheduled before the test below, so the animator is stopped after 3 s whether or not a crew
    // falls out.
    callLater(kWreckSettles, [this] { animator().setEnabled(false); });
    if (!enemigoArdiendo) return;
    callLater(kCrewFallsOut, [this] {
      setAllActive(trincheraCaida, true);
      setAllActive(enemyArdiendo, true);
    });
  }

  List<ObjectRef> enemyBunker;
  ObjectRef bunkerRojo;
  int damageBullet = 10;
  Ref<Collider> colider;
  Ref<Collider> colliderEnemyDead;
  Ref<AudioSource> impacto;
  Ref<AudioSource> explosion;
  ObjectRef ondaExpansiva;
  List<ObjectRef> trincheraCaida;
  List<ObjectRef> enemyArdiendo;
  bool enemigoArdiendo = true;
  int contador = 0;
};

/// A guard hut, whose soldier looks out when the hero is near. Only explosives flatten it.
class IACaseta : public Emplacement {
public:
  static void describe(Type<IACaseta>& type) {
    type.inherit<Emplacement>();
    type.field("enemyTrinchera", &IACaseta::enemyTrinchera);
    type.message("enemyDead", &IACaseta::enemyDead);
    type.ignore("Dañado");
  }

  // Needed only until the hero first comes nearer than 3.5 units: showing the soldier also
  // disables the component, which ends the check.
  void onFrame() override {
    const ObjectRef hero = heroToWatch();
    if (!hero || object().distanceTo(hero) >= kAlertDistance) return;
    show(enemyTrinchera);
    setEnabled(false);
  }

  void onTriggerEnter(Collider& other) override {
    if (dead || !other.hasTag(tag::Granada, tag::Bazoka, tag::Tnt)) return;
    // Only a grenade is destroyed here. A Bazoka or Tnt contact flattens the hut too, but its
    // object is left as it is.
    if (other.hasTag(tag::Granada)) other.object().destroy();
    enemyDead();
  }

private:
  static constexpr float kAlertDistance = 3.5f;
  static constexpr Seconds kWreckSettles = 1s;

  void enemyDead() {
    if (!blowUp()) return;
    get<AudioSource>().play();
    get<Collider>().setEnabled(false);
    // The soldier may still be hidden if the hero never came near, so he is shown before he is
    // told to die.
    show(enemyTrinchera);
    if (enemyTrinchera) enemyTrinchera.send("enemyDead");
    object().setTag(tag::Finish);
    setEnabled(false);
    callLater(kWreckSettles, [this] { animator().setEnabled(false); });
  }

  ObjectRef enemyTrinchera;
};

KORDO_COMPONENT(IAEnemyBunker);
KORDO_COMPONENT(IAEnemyBunker2);
KORDO_COMPONENT(IAEnemyBunker2Animation);
KORDO_COMPONENT(IACaseta);

}  // namespace
}  // namespace kordo
