// The bomber in a powder keg: he waits until the hero trips his trigger, and then follows him anywhere.

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/line_cast.h"
#include "foundation/stands_its_ground.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "soldiers/senses/compass.h"
#include "soldiers/soldier_names.h"
#include "soldiers/troops/trooper_brain.h"

namespace kordo {
namespace {

/// His legs. They do not stop for the fuse.
class IAEnemyGordito : public HeroWatcher {
public:
  static void describe(Type<IAEnemyGordito>& type) {
    type.inherit<HeroWatcher>();
    type.field("VelocidadEnemigo", &IAEnemyGordito::VelocidadEnemigo);
    type.field("distancia", &IAEnemyGordito::distancia);
    type.field("activadorCircle", &IAEnemyGordito::activadorCircle);
  }

private:
  void onCreate() override {
    watch(tag::Player);
    // With a course set from the start, he has somewhere to walk even if his first frames show him
    // no hero.
    if (player) aim();
  }

  void onFrame() override {
    const ObjectRef target = hero();
    if (!target) return;
    const auto hit = lineCast(position(), target.position(), onlyLayers("Tree"));
    // Kordo carries a mark on that layer, which the line always meets unless something else comes first; his partner
    // has none, and is in view all the same.
    if (!hit && !partnerStandsForKordo()) {
      logInfo("No Hay contacto visual");
      // Out of sight, he keeps the course of his last aim() and walks on without turning.
      return object().move(Direccion * frameSeconds());
    }
    if (hit) logInfo("Hay contacto visual con {}", hit->collider->name());
    aim();
    // He goes on turning towards a fallen hero, but takes no step and lights no fuse.
    if (watchedHeroStands()) chase();
  }

  // This is a velocity, not a bare direction. A hero 3 units right and 4 up, at speed 2, gives
  // (1.2, 1.6); frameSeconds() scales it when he moves. The callers make sure that there is a
  // hero.
  void aim() { Direccion = unit(hero().position() - position()) * VelocidadEnemigo; }

  void chase() {
    if (object().distanceTo(hero()) > distancia) return object().move(Direccion * frameSeconds());
    // The message goes out once, on the first frame within reach. If the hero then backs away
    // beyond distancia, the line above sends him after the hero again with the fuse burning.
    if (!std::exchange(inmolar, true)) object().send("InmolarGordito");
  }

  void onCollisionEnter(Collider& other) override {
    // The tag is tested before the flag is raised, so bumping into a wall does not count as his
    // death. Further hits stop here.
    if (!other.hasTag(tag::Bullet, tag::GranadaNew, tag::Tnt, tag::Bazoka) || std::exchange(_enemyDead, true)) return;
    for (const ObjectRef& trigger : activadorCircle) {
      if (trigger) trigger.setActive(false);
    }
    object().send("enemyDead");
  }

  float VelocidadEnemigo = 1;  // Units a second.
  float distancia = 0.6f;      // At which he lights the fuse.
  List<ObjectRef> activadorCircle;
  Vec2 Direccion{0, 0};
  bool inmolar = false;
};

/// His picture, his fuse and his end.
class EnemyGorditoAnimationManager : public HeroWatcher {
public:
  static void describe(Type<EnemyGorditoAnimationManager>& type) {
    using Self = EnemyGorditoAnimationManager;
    // Scenes know the inherited player reference under the name "rifle", so the two names must
    // stay tied together here.
    type.field("rifle", &Self::player, optional);
    type.field("distancia", &Self::distancia);
    type.field("timeAnimation", &Self::timeAnimation);
    type.field("spriteEndExplosion", &Self::spriteEndExplosion);
    type.field("muerteAudio", &Self::muerteAudio);
    type.field("clipMuerteAudio", &Self::clipMuerteAudio);
    type.field("explosionAudio", &Self::explosionAudio, optional);
    // A trigger tripped after his death leaves the legs off.
    type.message("ActivarGordito", [](Self& self) { self.get<IAEnemyGordito>().setEnabled(!self._enemyDead); });
    type.message("InmolarGordito", &Self::InmolarGordito);
    type.message("ExplosionGordito", &Self::ExplosionGordito);
    type.message("muertoPorPlayer", &Self::muertoPorPlayer);
    type.message("enemyDead", &Self::enemyDead);
    standsItsGround(type);
    describeCompassMessages(type);
  }

  /// He has no picture in profile, and his poses count from 1.
  void face(const CompassPoint& point) {
    // At 2, the profile, he keeps the picture he had before.
    if (_enemyDead || !isHeroWithin(distancia) || point.rotacion == kProfile) return;
    CompassPoint shown = point;
    // Poses 0 and 1 become 1 and 2, while those above 2 stay as they are, which closes the gap
    // left by the missing profile. The copy is needed because the point itself is const.
    if (shown.rotacion < kProfile) ++shown.rotacion;
    showFacing(object(), shown);
  }

private:
  static constexpr float kProfile = 2;
  static constexpr Seconds kFuse = 1.7s;
  static constexpr Seconds kDyingTime = 0.5s;

  void onCreate() override {
    logIfNoCries(clipMuerteAudio);
    if (!explosionAudio) logInfo("Debes de Añadir el AudioSource Explosion en Enemu Gordito al Inspector");
  }

  void onFirstFrame() override { watch(tag::PlayerWeapon); }

  void onFrame() override {
    // Without the death test, this would raise "idle" again over the explosion that explode() has
    // just started.
    if (!watchedHeroStands() && !_enemyDead) animator().setBool("idle", true);
  }

  void InmolarGordito() {
    animator().setBool("idle", true);
    start(ExplosionGordito());
  }

  Routine ExplosionGordito() {
    // InmolarGordito and the message of this routine's own name both end here, and only the first
    // call finds boom true. A second call cannot start another fuse.
    if (!std::exchange(boom, false)) co_return;
    switchRingOff(object());
    co_await wait(kFuse);
    // If he was killed while the fuse burned, his death has already been played, and the fuse must
    // not open the blast after it.
    if (_enemyDead) co_return;
    blast().setActive(true);
    enemyDead();
  }

  void muertoPorPlayer() {
    if (_enemyDead) return;
    playAny(muerteAudio, clipMuerteAudio);
    explode();
    blast().setActive(true);
    // The blast stays open through this half second and then for timeAnimation until
    // pararAnimador() closes it: 0.9 seconds by default, against 0.4 after the fuse. _enemyDead is
    // already up, so enemyDead() will not explode him twice.
    callLater(kDyingTime, &EnemyGorditoAnimationManager::enemyDead);
  }

  void explode() {
    _enemyDead = true;
    object().setTag(tag::Finish);
    // The fuse leaves his legs running, so this is where they have to stop.
    get<IAEnemyGordito>().setEnabled(false);
    switchRingOff(object());
    sprite().setFlipX(false);
    animator().setBool("idle", false);
    animator().setBool("explosion", true);
    if (explosionAudio) explosionAudio->play();
  }

  void enemyDead() {
    // A death that arrives straight as this message shows the explosion but never opens the blast;
    // only the fuse and muertoPorPlayer() do that.
    if (!_enemyDead) explode();
    sprite().setOrder(kFallenOrder);
    switchCollidersOff(object());
    // This method can run again for the same death, for instance when a message arrives ahead of
    // the call set by muertoPorPlayer(). A closing that is still pending is not doubled.
    callLaterUnlessPending(timeAnimation, &EnemyGorditoAnimationManager::pararAnimador);
    setEnabled(false);
  }

  void pararAnimador() {
    blast().setActive(false);
    // The animator is stopped before the last picture is set, so that it cannot draw over it.
    animator().setEnabled(false);
    sprite().setSprite(spriteEndExplosion);
  }

  // The child is found by this exact name, space included, so renaming it in the scene breaks
  // every step that opens or closes the blast.
  ObjectRef blast() const { return object().child("Onda Expansiva"); }

  float distancia = 8.5f;  // Within which he faces the hero.
  Seconds timeAnimation = 0.4s;
  Sprite spriteEndExplosion;
  Ref<AudioSource> muerteAudio;
  List<Sound> clipMuerteAudio;
  Ref<AudioSource> explosionAudio;
  bool boom = true;  // The fuse is still to be lit.
};

/// Wakes a keg bomber when the hero walks in.
class EnemyGorditoRespawn : public Component {
public:
  static void describe(Type<EnemyGorditoRespawn>& type) {
    type.field("enemyGordito", &EnemyGorditoRespawn::enemyGordito);
  }

private:
  static constexpr Seconds kLife = 0.05s;

  void onTriggerEnter(Collider& other) override {
    // The trigger lives on for 0.05 seconds after it fires, and the flag keeps a second hero from
    // setting it off in that time.
    if (!isHeroToWatch(other.tag()) || std::exchange(hecho, true)) return;
    enemyGordito.send("ActivarGordito");
    object().destroy(kLife);
  }

  ObjectRef enemyGordito;
  bool hecho = false;
};

KORDO_COMPONENT(IAEnemyGordito);
KORDO_COMPONENT(EnemyGorditoAnimationManager);
KORDO_COMPONENT(EnemyGorditoRespawn);

}  // namespace
}  // namespace kordo
