// The fat bomber, who is tied to a zone, and the blast of both kinds of bomber.

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/line_cast.h"
#include "foundation/state/hero_side.h"
#include "foundation/tags.h"
#include "soldiers/senses/compass.h"
#include "soldiers/troops/shooter.h"

namespace kordo {
namespace {

/// Runs at a hero whom he can see, and blows himself up beside him.
class EnemyGorditoPro : public HeroWatcher {
public:
  static void describe(Type<EnemyGorditoPro>& type) {
    using Self = EnemyGorditoPro;
    type.inherit<HeroWatcher>();
    type.field("VelocidadEnemigo", &Self::VelocidadEnemigo);
    type.field("distancia", &Self::distancia);
    type.field("zona", &Self::zona);
    type.field("gorditoAudio", &Self::gorditoAudio);
    type.field("sombra", &Self::sombra, optional);
    type.field("ondaExpansiva", &Self::ondaExpansiva);
    type.message("DentroBool", [](Self& self) { self.dentro = true; });
    type.message("RecuperarCamino", &Self::RecuperarCamino);
    type.message("enemyDead", &Self::enemyDead);
    for (const Name message : {Name("Huir"), Name("DesplazarEnemy"), Name("PermisoGranada")}) type.ignore(message);
  }

private:
  static constexpr Seconds kFuse = 1.2s;
  static constexpr Seconds kBlastDelay = 0.2s;
  static constexpr float kHitRange = 1;
  static constexpr float kKnockDownRange = 1.5f;

  void onCreate() override {
    watch(tag::Player);
    waypoint = zona.children();
  }

  void onFrame() override {
    if (_enemyDead || !hero()) return;
    const bool clear = isLineClear();
    if (clear && dentro) perseguir = true;
    if (!perseguir) return patrol();
    if (!dentro) return;
    if (clear) return chase();
    object().move(Direccion * frameSeconds());
    showFacing(object(), kFacingDown);
  }

  bool isLineClear() const {
    const ObjectRef target = hero();
    const auto hit = lineCast(position(), target.position(), exceptLayers("PlayerLayer"));
    return !hit || hit->object() == target;
  }

  void chase() {
    const ObjectRef target = hero();
    aimAt(target);
    faceAlongPath();
    if (!watchedHeroStands()) return;
    if (object().distanceTo(target) <= distancia) return InmolarGordito();
    object().move(Direccion * frameSeconds());
  }

  void patrol() {
    const ObjectRef next = waypoint[numeroWaypoint];
    if (object().distanceTo(next) > distancia) {
      aimAt(next);
      // At the zone's edge he is turned back every other frame, and would only flicker.
      if (dentro) faceAlongPath();
      object().move(Direccion * frameSeconds());
    } else if (++numeroWaypoint == waypoint.count()) {
      numeroWaypoint = 0;
      perseguir = true;
    }
  }

  void aimAt(const ObjectRef& target) { Direccion = unit(target.position() - position()) * VelocidadEnemigo; }

  void faceAlongPath() const {
    const long eighths = std::lround((90 - angleOf(Direccion)) / 45) + std::ssize(kCompass);
    showFacing(object(), kCompass[static_cast<std::size_t>(eighths) % kCompass.size()]);
  }

  void RecuperarCamino(int index) {
    perseguir = dentro = false;
    numeroWaypoint = index;
  }

  void onTriggerEnter(Collider& other) override {
    if (other.hasTag(tag::Bullet, tag::Granada, tag::Tnt, tag::Bazoka)) enemyDead();
  }

  /// Once the fuse is lit, nothing hurries or stops it.
  void InmolarGordito() {
    _enemyDead = true;
    animator().setBool("idle", true);
    callLater(kFuse, &EnemyGorditoPro::Explotar);
  }

  void enemyDead() {
    if (!std::exchange(_enemyDead, true)) Explotar();
  }

  void Explotar() {
    animator().setBool("explosion", true);
    sprite().setFlipX(false);
    gorditoAudio->play();
    if (sombra) sombra.setActive(false);
    object().setTag(tag::Finish);
    switchCollidersOff(object());
    callLater(kBlastDelay, [this] { ondaExpansiva.setActive(true); });
    if (isHeroWithin(kKnockDownRange))
      hero().send(isHeroWithin(kHitRange) ? Name("muertePlayer") : Name("ejecutarCaida"));
  }

  float VelocidadEnemigo = 1;  // Units a second.
  float distancia = 0.6f;      // At which he lights the fuse, or has reached a waypoint.
  ObjectRef zona;
  Ref<AudioSource> gorditoAudio;
  ObjectRef sombra;
  ObjectRef ondaExpansiva;

  List<ObjectRef> waypoint;
  int numeroWaypoint = 0;
  Vec2 Direccion{0, 0};
  bool perseguir = true;
  bool dentro = true;
};

/// The ground that a bomber keeps to. Its children are the waypoints by which he comes back.
class ZonaAreaGorditoPro : public Component {
public:
  static void describe(Type<ZonaAreaGorditoPro>& type) { type.field("gordito", &ZonaAreaGorditoPro::gordito); }

private:
  void onTriggerEnter(Collider& other) override {
    if (other.object() == gordito) gordito.send("DentroBool");
  }

  void onTriggerExit(Collider& other) override {
    const List<ObjectRef> waypoint = object().children();
    if (other.object() != gordito || waypoint.empty()) return;
    const auto nearest =
        std::ranges::min_element(waypoint, {}, [&](ObjectRef each) { return each.distanceTo(gordito); });
    gordito.send("RecuperarCamino", static_cast<int>(nearest - waypoint.begin()));
  }

  ObjectRef gordito;
};

/// A bomber's blast, which is spent on the first thing that it touches.
class EnemyGorditoOndaExpansiva : public Component {
  void onTriggerEnter(Collider& other) override {
    if (std::exchange(explosion, true)) return;
    if (other.hasTag(tag::Player)) other.send("muertePlayer");
    if (!other.hasTag(tag::Enemy)) return;
    other.send("DesplazarEnemy", object());
    other.send("enemyDead");
  }

  bool explosion = false;
};

KORDO_COMPONENT(EnemyGorditoPro);
KORDO_COMPONENT(ZonaAreaGorditoPro);
KORDO_COMPONENT(EnemyGorditoOndaExpansiva);

}  // namespace
}  // namespace kordo
