/*
 * Plays the trailer's scene of a truck blown up and its soldiers running. TNT in the trigger, or
 * the enemyDead message, starts the explosion, and a second later each soldier in enemigo is sent
 * Run. A soldier then follows his waypoints, stands amazed for five seconds and strolls to
 * wayRegreso. Meanwhile, onFrame turns him towards objetivo, which goTo keeps at his current goal.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/line_cast.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

/// The trailer's truck, whose soldiers run for it when TNT blows it up.
class PromotionalManager : public Component {
public:
  static void describe(Type<PromotionalManager>& type) {
    type.field("enemigo", &PromotionalManager::enemigo);
    type.field("runAudio", &PromotionalManager::runAudio);
    type.field("explosionAudio", &PromotionalManager::explosionAudio);
    type.field("barraDamage", &PromotionalManager::barraDamage);
    type.message("enemyDead", &PromotionalManager::enemyDead);
  }

private:
  static constexpr float kCameraSize = 2.3f;
  static constexpr Seconds kShock = 1s;

  void onCreate() override { mainCamera().setSize(kCameraSize); }

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag(tag::Tnt)) return;
    start(enemyDead());
    other.object().destroy();
  }

  Routine enemyDead() {
    runAudio->stop();
    explosionAudio->playUnlessPlaying();
    barraDamage.setActive(false);
    animator().setBool("run", true);
    animator().setBool("explosion", true);
    // The soldiers react a second after the blast, not along with it.
    co_await wait(kShock);
    for (const ObjectRef& soldier : enemigo) soldier.send("Run");
  }

  List<ObjectRef> enemigo;
  Ref<AudioSource> runAudio, explosionAudio;
  ObjectRef barraDamage;
};

struct Facing {
  Name sector;
  Name message;
  float rotacion;
  bool flipped;
};

// Five rotation values serve eight directions, because those on the left mirror those on the
// right: "Left" is rotation 2 flipped, and "Down 1" is "Right 1" flipped.
constexpr Facing kFacings[] = {
    {"Up", "up_Run", 0, false},          {"Up 1", "up1_Run", 1, false},    {"Right", "right_Run", 2, false},
    {"Right 1", "right1_Run", 3, false}, {"Down", "down_Run", 4, false},   {"Down 1", "down1_Run", 3, true},
    {"Left", "left_Run", 2, true},       {"Left 1", "left1_Run", 1, true},
};

/// One of its soldiers: he runs along his waypoints, stands amazed, and strolls back.
class PromocianlIAEnemy : public Component {
public:
  static void describe(Type<PromocianlIAEnemy>& type) {
    type.field("idle", &PromocianlIAEnemy::idle);
    type.field("sorprendidoObject", &PromocianlIAEnemy::sorprendidoObject);
    type.field("waypoint", &PromocianlIAEnemy::waypoint);
    type.field("wayRegreso", &PromocianlIAEnemy::wayRegreso);
    type.message("Run", &PromocianlIAEnemy::Run);
    describeFacings(type, std::make_index_sequence<std::size(kFacings)>());
  }

private:
  // Units a second.
  static constexpr float kRunSpeed = 0.8f;
  static constexpr float kStrollSpeed = 0.2f;
  static constexpr float kArrived = 0.05f;
  static constexpr Seconds kAlarmShown = 2s;
  static constexpr Seconds kAmazement = 5s;

  // Registers a message for each row of kFacings, so "left_Run" calls face with rotation 2 and the
  // flip. A new row gets its message without a change here.
  template <std::size_t... Index>
  static void describeFacings(Type<PromocianlIAEnemy>& type, std::index_sequence<Index...>) {
    (type.message(kFacings[Index].message, [](PromocianlIAEnemy& self) { self.face(kFacings[Index]); }), ...);
  }

  void onCreate() override {
    if (idle) act("idle");
    // onFrame casts a line to objetivo even before any Run, so a first goal is needed, and
    // waypoint must not be empty.
    objetivo = waypoint[0];
  }

  void onFrame() override {
    const auto hit = lineCast3D(position(), objetivo.position());
    if (!hit) return;
    // The name of the collider that the line meets tells the direction. With no hit, or a name
    // that is not in the table, he keeps his last facing.
    const Facing* facing = std::ranges::find(kFacings, hit->collider->name(), &Facing::sector);
    if (facing != std::end(kFacings)) face(*facing);
  }

  void Run() {
    sorprendidoObject.setActive(true);
    callLater(kAlarmShown, [this] { sorprendidoObject.setActive(false); });
    // A second Run during an errand shows the alarm again but does not start another routine, as
    // two would pull him towards different places.
    if (!isPending(errand)) errand = start(fleeAndReturn());
  }

  Routine fleeAndReturn() {
    act("run");
    // Each leg is awaited, so the waypoints are visited in list order, and an empty list would go
    // straight to the amazement.
    for (const ObjectRef& next : waypoint) co_await goTo(next, kRunSpeed);
    act("sorprendido");
    sorprendidoObject.setActive(true);
    co_await wait(kAmazement);
    act("patrullar");
    sorprendidoObject.setActive(false);
    co_await goTo(wayRegreso, kStrollSpeed);
    act("idle");
  }

  // The place is taken by value, so the coroutine keeps its own copy while it waits between
  // frames. If he is already within 0.05 units, it ends without waiting for a frame.
  Routine goTo(ObjectRef place, float speed) {
    objetivo = place;
    while (object().distanceTo(place) > kArrived) {
      object().setPosition(moveTowards(position(), place.position(), speed * frameSeconds()));
      co_await nextFrame();
    }
  }

  void act(Name mode) {
    // Sets one flag and clears the other three, so that two modes are not on together. A new mode
    // has to join this list, or it would be neither set nor cleared.
    for (const Name each : {Name("idle"), Name("run"), Name("sorprendido"), Name("patrullar")}) {
      animator().setBool(each, each == mode);
    }
  }

  void face(const Facing& facing) {
    animator().setFloat("rotacion", facing.rotacion);
    sprite().setFlipX(facing.flipped);
  }

  bool idle = false;
  ObjectRef sorprendidoObject, wayRegreso, objetivo;
  List<ObjectRef> waypoint;
  TaskId errand{};
};

KORDO_COMPONENT(PromotionalManager);
KORDO_COMPONENT(PromocianlIAEnemy);

}  // namespace
}  // namespace kordo
