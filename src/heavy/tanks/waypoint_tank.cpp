#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"
#include "heavy/aiming/aiming.h"
#include "heavy/damage/armour.h"

namespace kordo {
namespace {

/// A tank that drives round a loop of waypoints, or stands where it is put. Its gun aims and fires by itself.
class TanquePro : public Component {
public:
  static void describe(Type<TanquePro>& type) {
    type.field("actualSpeed", &TanquePro::actualSpeed);
    type.field("waypoints", &TanquePro::waypoints);
    type.field("distance", &TanquePro::distance);
    type.field("statico", &TanquePro::statico);
    type.field("colider", &TanquePro::colider);
    type.field("torretaPro", &TanquePro::torretaPro);
    type.field("barraDamage", &TanquePro::barraDamage);
    type.field("ondaExpansiva", &TanquePro::ondaExpansiva);
    type.field("cartelPregunta", &TanquePro::cartelPregunta, optional);
    type.field("punteroGranada", &TanquePro::punteroGranada, optional);
    type.field("_impactoFX", &TanquePro::_impactoFX);
    type.field("_explosionFX", &TanquePro::_explosionFX);
    type.field("_motorFX", &TanquePro::_motorFX);
    type.field("impactAudio", &TanquePro::impactAudio);
    type.field("particulasImpactoBala", &TanquePro::particulasImpactoBala);
    type.field("polvoDisparo", &TanquePro::polvoDisparo);
    type.field("humoDead", &TanquePro::humoDead);
    type.message("DisparoRealizado", &TanquePro::DisparoRealizado);
    type.message("enemyDead", &TanquePro::enemyDead);
    type.message("bunkerAmarilloTrue", [](TanquePro& tank) { show(tank.punteroGranada, !tank._enemyDead); });
    type.message("bunkerAmarilloFalse", [](TanquePro& tank) { hide(tank.punteroGranada); });
  }

  void onCreate() override {
    statico = statico || waypoints.empty();
    almacen = colider[kParkedHull];
    if (!statico) ResetearColider();
  }

  // An animator and a sound both start afresh with their object, which the distance toggle switches.
  void onEnable() override {
    if (_enemyDead) return animator().setBool("explosion", true);
    animator().setBool(statico ? Name("idle") : Name("run"), true);
    if (statico) return;
    get<AudioSource>().setLoop(true);
    get<AudioSource>().play(_motorFX);
  }

  void onPhysicsStep() override {
    if (statico || _enemyDead) return;
    if (object().distanceTo(waypoints[counter]) < distance) {
      counter = (counter + 1) % waypoints.count();
      callLater(kHullSwapDelay, &TanquePro::ResetearColider);
    }
    const Vec2 target = waypoints[counter].position();
    if (target == position()) return;
    head(bearing(position(), target));
    object().setPosition(moveTowards(position(), target, actualSpeed * frameSeconds()));
  }

  void onFrame() override {
    if (!dañoRojo) return;
    t = std::min(t + kTintFadeRate * frameSeconds(), 1.f);
    sprite().setColor({1, t, t, 1});
    if (t < 1) return;
    dañoRojo = false;
    t = 0;
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Bullet)) deflect(other.object());
    if (_enemyDead) return;
    if (const HeroSide* hero = heroWithFeet(other.tag())) {
      crush(*hero);
    } else if (other.hasTag(tag::Bullet_Tanque)) {
      other.object().destroy();
      wonderAtFriendlyFire(*this, cartelPregunta);
      enemyDead();
    } else if (other.hasTag(tag::Bullet)) {
      dañoRojo = true;
      if (!vida.absorb(kBulletsWithstood, barraDamage)) dieFor(kBulletKillPoints);
    } else if (other.hasTag(tag::GranadaNew, tag::Tnt, tag::Bazoka)) {
      other.object().destroy();
      dieFor(kExplosiveKillPoints);
    }
  }

private:
  static constexpr int kHeadings = 16;  // The nine from up to down are drawn; the rest are those mirrored.
  static constexpr int kParkedHull = 7;
  static constexpr int kBulletsWithstood = 9;
  static constexpr int kMostImpactBursts = 25;
  static constexpr int kBulletKillPoints = 2;
  static constexpr int kExplosiveKillPoints = 1;
  static constexpr float kTintFadeRate = 10;  // A second.
  static constexpr Vec2 kDustOffset{0, -0.5f};
  static constexpr Seconds kHullSwapDelay = 0.05s;
  static constexpr Seconds kShudderTime = 0.5s;
  static constexpr Seconds kBlastTime = 0.1s;
  static constexpr Seconds kSmokeDelay = 1s;

  void head(float grados) {
    const int sector = compassSector(grados, kHeadings) - 1;
    valor = std::min(sector, kHeadings - sector);
    animator().setFloat("rotacion", static_cast<float>(valor + 1));
    const float wrongWay = grados > 180 && sector != 0 ? 1 : -1;
    if (object().localScale().x != wrongWay) return;
    // What rides on the hull is turned back again, so that it still aims and reads the right way.
    for (const ObjectRef& part : {object(), torretaPro, barraDamage, cartelPregunta}) {
      if (part) part.setLocalScale(part.localScale() * Vec2{-1, 1});
    }
  }

  void ResetearColider() {
    almacen->setEnabled(false);
    almacen = colider[valor];
    almacen->setEnabled(true);
  }

  void crush(const HeroSide& hero) {
    hero.body().send("muertePlayer");
    coverHeroIfKilled(*this, object());
    coverHeroIfKilled(*this, torretaPro);
  }

  void deflect(const ObjectRef& bullet) {
    bullet.destroy();
    impactAudio->play(_impactoFX);
    if (contador >= kMostImpactBursts || particulasImpactoBala.empty()) return;
    ++contador;
    const Vec2 spot{randomFloat(-0.2f, 0.2f), randomFloat(-0.7f, -0.5f)};
    spawn(particulasImpactoBala.pick(), position() + spot);
  }

  void DisparoRealizado() {
    spawn(polvoDisparo, position() + kDustOffset);
    if (!statico) return;
    animator().setBool("idle", false);
    animator().setTrigger("vibraTrigger");
    callLater(kShudderTime, [this] { animator().setBool("idle", !_enemyDead); });
  }

  void dieFor(int points) {
    object().send("SumarPuntos", points);
    enemyDead();
  }

  void enemyDead() {
    if (std::exchange(_enemyDead, true)) return;
    torretaPro.send("EnemyDead");
    for (const ObjectRef& part : {object().childAt(0), barraDamage, punteroGranada}) hide(part);
    show(ondaExpansiva);
    callLater(kBlastTime, [this] { hide(ondaExpansiva); });
    get<AudioSource>().setLoop(false);
    get<AudioSource>().play(_explosionFX);
    for (const Name pose : {Name("vibrar"), Name("idle"), Name("run")}) animator().setBool(pose, false);
    animator().setBool("explosion", true);
    callLater(kSmokeDelay, &TanquePro::HumoFin);
    sprite().setColor(kWhite);
    dañoRojo = false;
    object().setTag(tag::EnemyFinish);
  }

  void HumoFin() {
    spawn(humoDead, position());
    if (torretaPro.isActive()) sprite().setEnabled(false);  // A gun that stays on shows the whole wreck.
  }

  float actualSpeed = 1;  // Units a second.
  List<ObjectRef> waypoints;
  float distance = 0.2f;  // At which a waypoint counts as reached.
  bool statico = true;
  List<Ref<Collider>> colider;  // The hull, for each heading that is drawn.
  ObjectRef torretaPro, barraDamage, ondaExpansiva, cartelPregunta, punteroGranada;
  Sound _impactoFX, _explosionFX, _motorFX;
  Ref<AudioSource> impactAudio;  // Its own, so that a hit does not cut the engine.
  List<TemplateRef> particulasImpactoBala;
  TemplateRef polvoDisparo, humoDead;

  Ref<Collider> almacen;  // The hull that is on.
  int valor = 0;          // The heading's index.
  int counter = 0;        // The waypoint's.
  int contador = 0;       // Impact bursts so far.
  HitCount vida;
  float t = 0.7f;  // The green and blue of the fading tint.
  bool dañoRojo = false;
  bool _enemyDead = false;
};

KORDO_COMPONENT(TanquePro);

}  // namespace
}  // namespace kordo
