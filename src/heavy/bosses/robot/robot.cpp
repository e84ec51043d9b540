/*
 * Stages the fight with a walking robot, from its entrance to the mission report.
 * PlataformaBossNivel2 holds the heroes while the robot rises, then sends "BossOn" to
 * PiernasBossNivel2 and Boo2Cabina. The legs walk between waypoints drawn at random, and the cabin
 * turns and shoots; both find their pose by casting a line to their goal and reading the number
 * that names the collider it meets. On death the legs send "EnemyDead" to the cabin and later
 * "BossDead" to the platform, which also waits for the turrets.
 */
#include <charconv>

#include "engine/core/random.h"
#include "foundation/scene_names.h"
#include "foundation/stands_its_ground.h"
#include "foundation/state/hero_side.h"
#include "heavy/aiming/aiming.h"
#include "heavy/damage/emplacement.h"
#include "heavy/damage/life_bar.h"
#include "hero/body/hero.h"

namespace kordo {
namespace {

/// The number that a sector collider is named by; 0 for any other name.
int sectorNumber(Name name) {
  const std::string_view text = name.view();
  int number = 0;
  // The whole name has to be a number: "12" gives 12, while "12b", an empty name or a value too
  // large for int gives 0. A minus sign is accepted, so callers check the range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

/// The platform that the second mission's robot rises from. Either hero's feet bring it out; it ends the mission
/// once the robot and enough of the arena's turrets are down.
class PlataformaBossNivel2 : public Component {
public:
  static void describe(Type<PlataformaBossNivel2>& type) {
    using Self = PlataformaBossNivel2;
    type.field("coliderTrigger", &Self::coliderTrigger, optional);
    type.field("coliderNormal", &Self::coliderNormal, optional);
    type.field("puerta1", &Self::puerta1);
    type.field("puerta2", &Self::puerta2);
    type.field("ascensor", &Self::ascensor);
    type.field("topTapaBoss", &Self::topTapaBoss);
    type.field("cabinaBoss", &Self::cabinaBoss);
    type.field("piernaBoss", &Self::piernaBoss);
    type.field("camaraBoss", &Self::camaraBoss, optional);
    type.field("informeMision", &Self::informeMision, optional);
    type.message("TorretaDead", &Self::TorretaDead);
    type.message("BossDead", [](Self& self) { self.boss = true; });
    type.message("ActivarInforme", [](Self& self) { show(self.informeMision); });
  }

private:
  static constexpr Seconds kDoorsTime = 2s;
  static constexpr Seconds kLiftTime = 2s;
  static constexpr Seconds kLookTime = 2s;
  static constexpr Seconds kReadyTime = 1s;
  static constexpr Seconds kReportDelay = 12s;

  void onCreate() override {
    RunState::FinNivel = false;
    if (!coliderTrigger || !coliderNormal) logInfo("Debes de añadir los Collider al Inspector");
  }

  /// Both heroes may be in the arena in co-op, and either may be the first to set foot on it.
  void onTriggerEnter(Collider& other) override {
    // The exchange is reached only for a hero's feet, so other touches do not use up the single
    // entrance.
    if (!heroWithFeet(other.tag()) || std::exchange(bossOut, true)) return;
    if (coliderNormal) coliderNormal->setEnabled(true);
    if (coliderTrigger) coliderTrigger->setEnabled(false);
    animator().setBool("explosion", true);
    for (const HeroSide& side : bothHeroes()) {
      if (!side.isAlive()) continue;
      Hero& hero = side.body().get<Hero>();
      hero.seize(Hold::BossEntrance);
      hero.ResetAxis();
      hero.standIdle();
    }
    firstHero().body().send("BossAudioOn");
    tellCamera("TargetRobotNivel2");
    start(appear());
  }

  Routine appear() {
    show(camaraBoss);
    puerta1->setBool("abrir", true);
    puerta2->setBool("abrir", true);
    co_await wait(kDoorsTime);
    ascensor->setBool("elevacion", true);
    co_await wait(kLiftTime);
    tellCamera("TargetRobotNivel2Fin");
    co_await wait(kLookTime);
    animator().setEnabled(false);
    hide(topTapaBoss);
    hide(camaraBoss);
    // Six seconds after the heroes were seized. The test is isPlaying() and not isAlive(), so one
    // who fell during the entrance can be let go too.
    for (const HeroSide& side : bothHeroes()) {
      if (side.isPlaying() && side.body()) side.body().get<Hero>().release(Hold::BossEntrance);
    }
    co_await wait(kReadyTime);
    // The legs forward "BossOn" to their cabina as well, so the cabin can hear it twice; its own
    // BossOn copes with that.
    cabinaBoss.send("BossOn");
    piernaBoss.send("BossOn");
  }

  /// In co-op the view belongs to both heroes, and stays on them.
  static void tellCamera(Name message) {
    if (!RunState::cooperativo) findByTag(tag::MainCamera).send(message);
  }

  // The flags fill in order, one per call. Normally the third turret sets torreta3; on easy every
  // turret after the first sets torreta2, and torreta3 stays false.
  void TorretaDead() {
    if (!torreta1) {
      torreta1 = true;
    } else if (RunState::easy || !torreta2) {
      torreta2 = true;
    } else {
      torreta3 = true;
    }
  }

  void onPhysicsStep() override {
    // Checked each step, so the robot and the turrets may fall in any order. Easy asks for two
    // turrets, otherwise three. finished keeps the report from being queued again.
    if (finished || !boss || !torreta2 || (!RunState::easy && !torreta3)) return;
    finished = true;
    RunState::FinNivel = true;
    callLater(kReportDelay, [this] { show(informeMision); });
  }

  Ref<Collider> coliderTrigger, coliderNormal;
  Ref<Animator> puerta1, puerta2, ascensor;
  ObjectRef topTapaBoss, cabinaBoss, piernaBoss, camaraBoss, informeMision;
  bool bossOut = false;
  bool torreta1 = false, torreta2 = false, torreta3 = false;
  bool boss = false;
  bool finished = false;
};

/// The robot's legs, which stride between their waypoints and carry its life bar.
class PiernasBossNivel2 : public Component, public LifeBarOwner {
public:
  static void describe(Type<PiernasBossNivel2>& type) {
    using Self = PiernasBossNivel2;
    type.field("waypoint", &Self::waypoint);
    type.field("waypoints", &Self::waypoints, optional);
    type.field("bossOn", &Self::bossOn);
    type.field("speedBoss", &Self::speedBoss);
    type.field("cabina", &Self::cabina);
    type.field("plataforma", &Self::plataforma, optional);
    type.field("barraDamage", &Self::barraDamage);
    type.field("explosion", &Self::explosion);
    type.field("piernasAudio", &Self::piernasAudio, optional);
    type.message("BossOn", &Self::BossOn);
    type.message("EnemyDead", &Self::EnemyDead);
  }

  bool isArmed() const override { return bossOn && !_enemyDead; }

private:
  static constexpr float kArrival = 0.1f;
  static constexpr Seconds kBarDelay = 0.5s;
  static constexpr Seconds kWreckTime = 1.5s;
  static constexpr Name kStrides[] = {"up", "down", "right", "left"};

  void onCreate() override {
    if (!piernasAudio) logInfo("Debes de Añadir el audioSource al Inspector");
    // In this scene the robot waits for the platform whatever the field says; elsewhere the
    // field's value stands.
    if (sceneName() == scene::Nivel2) bossOn = false;
    if (waypoint.hasIndex(0)) objetivo = waypoint[0];
    callLater(kBarDelay, [this] { hide(barraDamage); });  // Until "BossOn", nothing hurts it.
    // Its waypoints must stay where they are while it walks among them.
    if (object().name() == Name("Boss 2 Robot") && waypoints) waypoints.setParent(ObjectRef{});
  }

  void BossOn() {
    bossOn = true;
    show(barraDamage);
    cabina.send("BossOn");
  }

  void onFrame() override {
    if (!bossOn || _enemyDead || !objetivo) return;
    // The sound starts on the first frame awake and not in BossOn, because bossOn can be true from
    // the scene without a message.
    if (piernasAudio && !std::exchange(hecho, true)) {
      piernasAudio->setLoop(true);
      piernasAudio->play();
    }
    const Vec2 to = objetivo.position();
    objetivoAlcanzado = glm::distance(position(), to) <= kArrival;
    if (!objetivoAlcanzado) {
      object().setPosition(moveTowards(position(), to, speedBoss * frameTime().count()));
    } else {
      objetivo = waypoint.pick();  // If it draws the point where it stands, it draws again next frame.
    }
    // objetivo may have changed just above, so its position is read again and the legs turn to the
    // new point on the frame of arrival.
    stride(objetivo.position());
  }

  void stride(Vec2 toward) {
    // Leaves out the layer "Sectors", as the cabin leaves out "LegSectors": both read collider
    // names as numbers, and a hit on the other's would give a wrong pose.
    const auto hit = lineCast3D(position(), toward, exceptLayers("Sectors"));
    if (!hit || !hit->collider->object().hasTag(tag::Colider)) return;
    const int sector = sectorNumber(hit->collider->name());
    int chosen = -1;
    if (sector == 1 || sector == 2 || sector == 9 || sector == 10) chosen = 0;
    if (sector >= 4 && sector <= 7) chosen = 1;
    if (sector == 3) chosen = 2;
    if (sector == 8) chosen = 3;
    if (chosen < 0) return;
    // One stride stays on: sector 9 chooses 0, so "up" is true and the other three false. A number
    // outside 1 to 10 has returned above, and the last stride goes on.
    for (int i = 0; i < 4; ++i) animator().setBool(kStrides[i], i == chosen);
    animator().setBool("idle", false);
  }

  void EnemyDead() {
    // Before the robot is awake the exchange is not reached, so an early message does not mark it
    // dead. Later, _enemyDead lets the explosion and the points happen once.
    if (!bossOn || std::exchange(_enemyDead, true)) return;
    if (piernasAudio) {
      piernasAudio->setLoop(false);
      piernasAudio->stop();
    }
    cabina.send("EnemyDead");
    for (const Name pose : {Name("down"), Name("right"), Name("left"), Name("idle"), Name("up")}) {
      animator().setBool(pose, false);
    }
    animator().setBool("explosion", true);
    explosion->play();
    object().send("SumarPuntos", 1);
    bossOn = false;
    // The explosion gets 1.5 seconds before the animator stops and the platform counts the robot
    // as down.
    callLater(kWreckTime, [this] {
      animator().setEnabled(false);
      if (sceneName() == scene::Nivel2 && plataforma) plataforma.send("BossDead");
    });
  }

  List<ObjectRef> waypoint;
  ObjectRef waypoints;
  bool bossOn = false;
  float speedBoss = 0.5f;
  ObjectRef cabina, plataforma, barraDamage;
  Ref<AudioSource> explosion, piernasAudio;

  ObjectRef objetivo;
  bool objetivoAlcanzado = false;
  bool _enemyDead = false;
  bool hecho = false;  // The stride has started to sound.
};

/// The gun on top of the robot. It turns through 26 poses and shells the hero, and falls only with the legs.
class Boo2Cabina : public Component {
public:
  static void describe(Type<Boo2Cabina>& type) {
    using Self = Boo2Cabina;
    type.field("bossOn", &Self::bossOn);
    type.field("player", &Self::player, optional);
    type.field("bulletCanion", &Self::bulletCanion);
    type.field("instBullet", &Self::instBullet);
    type.message("BossOn", &Self::BossOn);
    type.message("EnemyDead", &Self::EnemyDead);
    standsItsGround(type);
  }

private:
  static constexpr float kSight = 10;
  static constexpr float kReach = 8;
  static constexpr int kPoses = 26;
  static constexpr Seconds kStillTime = 0.2s;

  void onCreate() override {
    if (sceneName() == scene::Nivel2) bossOn = false;
  }

  void BossOn() {
    // Keeps to one chain of shots. The first message finds bossOn false and schedules; a second
    // finds it true with a shot pending, and returns. If the scene had it true from the start,
    // nothing is pending and the chain begins here.
    if (std::exchange(bossOn, true) && isPending(&Boo2Cabina::Disparar)) return;
    scheduleShot();
  }

  void scheduleShot() {
    callLater(RunState::easy ? wholeSeconds(4, 5) : randomSeconds(3.5s, 4.5s), &Boo2Cabina::Disparar);
  }

  ObjectRef target() {
    if (!player) player = findByTag(tag::PlayerWeapon);
    return heroToWatch(player, tag::PlayerWeapon);
  }

  void onFrame() override {
    const ObjectRef aimAt = target();
    // The cabin turns within 10 units but Disparar shoots only within 8, so at 9 it follows the
    // hero without firing.
    if (!bossOn || enemyDead || !aimAt || object().distanceTo(aimAt) >= kSight) return;
    const auto hit = lineCast3D(position(), aimAt.position(), exceptLayers("LegSectors"));
    if (!hit) return;
    if (const int pose = sectorNumber(hit->collider->name()); pose >= 1 && pose <= kPoses) {
      animator().setFloat("rotacion", static_cast<float>(pose));
    }
  }

  // Reads the pose back from the animator, where onFrame put it; pose 26 uses instBullet[25]. The
  // next turn is scheduled whether or not a shell left, so a hero out of reach does not break the
  // chain. Death does, because the first line returns before scheduling.
  void Disparar() {
    if (enemyDead) return;
    const ObjectRef aimAt = target();
    const int pose = static_cast<int>(animator().getFloat("rotacion"));
    if (aimAt && object().distanceTo(aimAt) < kReach && pose >= 1 && pose <= kPoses && instBullet.hasIndex(pose - 1)) {
      spawn(bulletCanion, instBullet[pose - 1].position(), 0);
      animator().setTrigger("fire");
    }
    scheduleShot();
  }

  void EnemyDead() {
    enemyDead = true;
    sprite().setEnabled(false);
    object().setTag(tag::Finish);
    callLater(kStillTime, [this] { animator().setEnabled(false); });
  }

  bool bossOn = false;
  ObjectRef player;
  TemplateRef bulletCanion;
  List<ObjectRef> instBullet;
  bool enemyDead = false;
};

KORDO_COMPONENT(PlataformaBossNivel2);
KORDO_COMPONENT(PiernasBossNivel2);
KORDO_COMPONENT(Boo2Cabina);

}  // namespace
}  // namespace kordo
