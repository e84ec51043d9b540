#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/line_cast.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "soldiers/trenches/dug_in.h"

namespace kordo {
namespace {

/// A rifleman behind sandbags, on a tower or on a wagon, who shoots while he can see the hero.
class IAEnemyTrinchera : public DugInSoldier {
public:
  IAEnemyTrinchera() {
    frecuenciaMinima = 2;
    frecuenciaMaxima = 4;
  }

  static void describe(Type<IAEnemyTrinchera>& type) {
    using Self = IAEnemyTrinchera;
    type.inherit<DugInSoldier>();
    type.field("spriteTrinchera", &Self::spriteTrinchera);
    type.field("fidget", &Self::fidget, optional);
    type.field("muerteAudio", &Self::muerteAudio);
    type.field("clipMuerteAudio", &Self::clipMuerteAudio);
    type.field("noTieneQueDisparar", &Self::noTieneQueDisparar);
    type.field("_caida", &Self::_caida);
    type.field("waypoint", &Self::waypoint, optional);
    type.field("speed", &Self::speed);
    type.field("caidaPorrazo", &Self::caidaPorrazo, optional);
    type.field("caida", &Self::caida);
    type.field("porrazo", &Self::porrazo, optional);
    type.field("enemigoTren", &Self::enemigoTren);
    type.field("muereConSuPuesto", &Self::muereConSuPuesto);
    // Blasts say "enemyDead" to all they reach, and only a bullet or a grenade's touch kills him: the message is for
    // the hut that he mans, which takes him down with it.
    type.message("enemyDead", [](Self& self) {
      if (self.muereConSuPuesto) self.enemyDead();
    });
    for (const Name message : {Name("Huir"), Name("DesplazarEnemy"), Name("PermisoGranada")}) type.ignore(message);
  }

private:
  static constexpr float kArrival = 0.05f;
  static constexpr int kTumblingOrder = 211;
  static constexpr int kCorpseOrder = 5;
  static constexpr Seconds kSlideDelay = 0.3s;
  static constexpr Seconds kFallTime = 0.5s;
  static constexpr Seconds kLongerFallFromWagon = 0.65s;
  static constexpr Seconds kSettleTime = 0.15s;
  static constexpr Seconds kDyingTime = 1s;

  void onCreate() override {
    watch(tag::PlayerWeapon);
    targetPlayer = findByTag(tag::Player);
    logIfNoCries(clipMuerteAudio);
    // His cry is an effect and follows the effects setting like every other; the music's would silence it.
    if (_caida) waypoint.setParent({});
  }

  void aim(int sector) override {
    if (!_enemyDead) spr = sector;
  }

  void tick() override {
    if (sliding && object().distanceTo(waypoint) > kArrival) walkToward(object(), waypoint, speed);
    if (_enemyDead) return;
    look();
    if (playerVisible && watchedHeroStands() && isHeroWithin(rangoAtaque)) aimAtHero();
    sprite().setSprite(spriteTrinchera[spr]);
    if (playerVisible) fireIfInRange();
  }

  /// What is neither the hero nor cover, such as a passing soldier, does not change his mind.
  void look() {
    const ObjectRef target = heroToWatch(targetPlayer, tag::Player);
    const auto hit = target ? lineCast(position(), target.position()) : std::nullopt;
    if (!hit) return;
    if (hit->object().hasTag(target.tag())) playerVisible = true;
    if (hit->collider->hasTag(tag::Escenario, tag::Caja)) playerVisible = false;
  }

  void disparar() override {
    if (noTieneQueDisparar) return;
    DugInSoldier::disparar();
    if (!fidget) return;
    fidget->setFloat("sector", static_cast<float>(spr));
    fidget->setTrigger("retroceso");
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Granada, tag::Bullet)) enemyDead();
  }

  void enemyDead() {
    if (_enemyDead) return;
    stopFighting();
    switchCollidersOff(object());
    playAny(muerteAudio, clipMuerteAudio);
    if (fidget) fidget->setBool("muerte", true);
    if (enemigoTren) {
      object().setLayer(0);
    } else {
      object().setTag(tag::Finish);
    }
    if (_caida) {
      start(tumble());
    } else {
      sprite().setSprite(spriteTrinchera[kDeadSprite]);
    }
    callLater(kDyingTime, &IAEnemyTrinchera::pararScript);
    object().send("SumarPuntos", 1);
  }

  Routine tumble() {
    animator().setEnabled(true);
    sprite().setOrder(kTumblingOrder);
    playAny(caidaPorrazo, caida);
    co_await wait(kSlideDelay);
    sliding = true;
    co_await wait(kFallTime - kSlideDelay);
    if (enemigoTren) co_await wait(kLongerFallFromWagon);
    caidaPorrazo->play(porrazo);
    if (!enemigoTren) co_return;
    co_await wait(kSettleTime);
    object().setTag(tag::CaidaTren);  // The passing ground takes him from here.
    get<Collider>().setEnabled(true);
  }

  void pararScript() {
    sprite().setOrder(kCorpseOrder);
    setEnabled(false);
  }

  List<Sprite> spriteTrinchera;  // One for each sector, then the corpse.
  Ref<Animator> fidget;          // Moves those stills.
  Ref<AudioSource> muerteAudio;
  List<Sound> clipMuerteAudio;
  bool noTieneQueDisparar = false;
  bool muereConSuPuesto = false;  // He mans a hut, and falls when it does.

  bool _caida = false;  // He tumbles from his perch when killed.
  bool enemigoTren = false;
  ObjectRef waypoint;
  float speed = 1.5f;
  Ref<AudioSource> caidaPorrazo;
  List<Sound> caida;
  Sound porrazo;

  ObjectRef targetPlayer;
  int spr = kSectorDown;
  bool playerVisible = false;
  bool sliding = false;
};

/// The ground that rushes past a train: it carries off the bodies that fall on it.
class EnemigoCaidaNivel5 : public Component {
  static constexpr Seconds kBodyLife = 10s;

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::CaidaTren)) return;
    other.object().setParent(object());
    other.object().destroy(kBodyLife);
    logInfo("Se hace hijo");
  }
};

KORDO_COMPONENT(IAEnemyTrinchera);
KORDO_COMPONENT(EnemigoCaidaNivel5);

}  // namespace
}  // namespace kordo
