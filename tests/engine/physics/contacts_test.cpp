/*
 * Moves, switches, reparents and destroys colliders and checks which contact callbacks follow, and
 * in what order. A ContactWitness turns its callbacks into lines of text in one shared list; the
 * fixture's nextStep() empties that list, runs a step and hands the lines back. Tests that call
 * step() themselves let lines pile up and read the list afterwards. A randomised test instead
 * compares counts of open contacts with overlaps worked out from positions.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/line_cast.h"
#include "engine/physics/rigid_body.h"
#include "support/game_test.h"

namespace kordo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One list for all witnesses, so the lines also show the order between objects. The fixture does
// not empty it between tests: clear it before relying on its contents.
std::vector<std::string> heard;

/// Writes down its enters and exits, and counts its stays.
class ContactWitness : public Component {
public:
  std::function<void(Collider&)> onEnter = [](Collider&) {};
  int stays = 0;
  int open = 0;

private:
  void onTriggerEnter(Collider& other) override {
    note("enter", other);
    ++open;
    // Runs last, since the handler may destroy the object whose name note() has just read.
    onEnter(other);
  }
  void onTriggerStay(Collider&) override { ++stays; }
  void onTriggerExit(Collider& other) override {
    note("exit", other);
    --open;
  }
  void onCollisionEnter(Collider& other) override { note("bump", other); }
  void onCollisionExit(Collider& other) override { note("part", other); }
  void note(std::string_view what, const Collider& other) {
    heard.push_back(fmt::format("{} {} {}", object().name(), what, other.name()));
  }
};
KORDO_COMPONENT(ContactWitness);

class ContactsTest : public GameTest {
protected:
  ObjectRef witness(const std::string& name, const std::string& more = "") {
    // With a radius of 0.5, two unscaled witnesses overlap while their centres are at most 1
    // apart. An empty extra part leaves a trailing comma, which a YAML flow mapping allows.
    return add(fmt::format("{{name: {}, CircleCollider: {{radius: 0.5, trigger: true}}, ContactWitness: {{}}, {}}}",
                           name, more));
  }
  std::vector<std::string> nextStep() {
    heard.clear();
    step();
    return heard;
  }
};

TEST_F(ContactsTest, TriggersEnterStayAndExitEvenForSwitchedOffComponents) {
  const ObjectRef a = witness("A");
  const ObjectRef b = witness("B", "at: [3, 0]");
  a.get<ContactWitness>().setEnabled(false);
  EXPECT_THAT(nextStep(), IsEmpty());
  b.setPosition({0.9f, 0});
  EXPECT_THAT(nextStep(), ElementsAre("A enter B", "B enter A"));
  step(4);
  b.setPosition({1.05f, 0});
  EXPECT_THAT(nextStep(), ElementsAre("A exit B", "B exit A"));
  EXPECT_EQ(a.get<ContactWitness>().stays, 5);
}

TEST_F(ContactsTest, ExitsComeBeforeEntersAndOlderObjectsFirst) {
  // A starts on Z2 and lands at x = 5 on Z1, Z3 and Z4. The exit from Z2 is told before the enter
  // of the older Z1.
  add("{name: 'Z${n}', each: [[5, 0], [0, 0], [4.8, 0], [5.2, 0]], BoxCollider: {size: [1, 1], trigger: true}}");
  const ObjectRef a = witness("A");
  step();
  a.setPosition({5, 0});
  EXPECT_THAT(nextStep(), ElementsAre("A exit Z2", "A enter Z1", "A enter Z3", "A enter Z4"));
}

TEST_F(ContactsTest, SwitchingOnOverARestingColliderEntersAndEveryWayOfGoingExits) {
  witness("A");
  const ObjectRef b = witness("B", "active: false");
  Collider& collider = b.get<Collider>();
  step(3);
  const auto enters = ElementsAre("A enter B", "B enter A");
  const auto exits = ElementsAre("A exit B", "B exit A");
  const std::function<void(bool)> switches[] = {
      [&](bool on) { b.setActive(on); },
      [&](bool on) { collider.setEnabled(on); },
      [&](bool on) { b.setLayer(on ? 0 : 5); },
      [&](bool on) { b.setLocalScale(Vec2(on ? 1.f : 0.f)); },
  };
  b.setActive(true);
  EXPECT_THAT(nextStep(), enters);
  for (const auto& set : switches) {
    set(false);
    EXPECT_THAT(nextStep(), exits);
    set(true);
    EXPECT_THAT(nextStep(), enters);
  }

  // Flipping the collider between two steps leaves no trace, whereas flipping the whole object
  // gives an exit and a fresh enter.
  collider.setEnabled(false);
  collider.setEnabled(true);
  EXPECT_THAT(nextStep(), IsEmpty());
  b.setActive(false);
  b.setActive(true);
  EXPECT_THAT(nextStep(), ElementsAre("A exit B", "B exit A", "A enter B", "B enter A"));
  b.destroy();
  EXPECT_THAT(nextStep(), ElementsAre("A exit B"));
}

TEST_F(ContactsTest, ASceneEndsQuietly) {
  witness("A");
  witness("B");
  nextStep();
  heard.clear();
  nameScene("Next");
  step();
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ContactsTest, AHandlerMayChangeCollidersAndTheRestOfTheStepRespectsIt) {
  const ObjectRef a = witness("A");
  add("{name: 'Z${n}', each: [[0, 0], [0, 0]], BoxCollider: {size: [1, 1]}}");
  // A overlaps both boxes, but the handler for Z1 switches A's collider off, so Z2 is never
  // entered and the exit from Z1 follows within the same step. Debris stays unheard for the same
  // reason.
  a.get<ContactWitness>().onEnter = [&](Collider& other) {
    a.get<Collider>().setEnabled(false);
    other.object().destroy();
    add("{name: Debris, BoxCollider: {size: [1, 1]}}");
  };
  EXPECT_THAT(nextStep(), ElementsAre("A enter Z1", "A exit Z1"));
  EXPECT_THAT(nextStep(), IsEmpty());
}

TEST_F(ContactsTest, AfterAnyChangesTheOpenContactsAreExactlyTheOverlaps) {
  const auto anywhere = [] { return Vec2{randomFloat(0, 5), randomFloat(0, 5)}; };
  const auto create = [&] { return witness("W", randomInt(0, 3) == 0 ? "RigidBody: {}" : ""); };
  std::vector<ObjectRef> crowd(30);
  const auto anyone = [&] { return crowd[static_cast<std::size_t>(randomInt(0, 30))]; };
  // The upper bound of randomInt() is exclusive, so a test such as randomInt(0, 4) == 0 holds one
  // time in four. Only childless objects are reparented, and only under crowd[0], so no cycle can
  // arise.
  const std::function<void(ObjectRef)> changes[] = {
      [&](ObjectRef one) { one.setPosition(anywhere()); },
      [&](ObjectRef one) { one.move(anywhere() / 50.f); },
      [&](ObjectRef one) { one.setActive(randomInt(0, 4) != 0); },
      [&](ObjectRef one) { one.get<Collider>().setEnabled(randomInt(0, 4) != 0); },
      [&](ObjectRef one) { one.setLayer(randomInt(0, 4) == 0 ? 5 : 0); },
      [&](ObjectRef one) { one.childCount() == 0 ? one.setParent(one == crowd[0] ? ObjectRef() : crowd[0]) : void(); },
      [&](ObjectRef one) { one.destroy(); },
      [&](ObjectRef one) { lineCast(one.position(), anywhere()); },
  };
  // The expected answer, from positions alone: two radii of 0.5 touch up to a distance of 1.
  // Comparing body objects rules out an object against itself and circles that share a body.
  const auto touch = [](const Collider& a, const Collider& b) {
    return a.isRunning() && b.isRunning() && a.layer() == b.layer() && a.bodyObject() != b.bodyObject() &&
           distance(a.position(), b.position()) <= 1;
  };
  for (int round = 0; round < 300; ++round) {
    for (ObjectRef& one : crowd) one = one ? one : create();
    for (int i = 0; i < 8; ++i) changes[randomInt(0, std::size(changes))](anyone());
    step();
    for (const ObjectRef& one : crowd) {
      if (!one) continue;
      const auto overlaps = std::ranges::count_if(
          crowd, [&](const ObjectRef& other) { return other && touch(one.get<Collider>(), other.get<Collider>()); });
      // An inactive witness has no overlaps by touch(), so its count is right only if it was told
      // of its exits too.
      ASSERT_EQ(one.get<ContactWitness>().open, overlaps) << round;
    }
  }
}

TEST_F(ContactsTest, AnObjectWithSeveralCollidersIsOneContact) {
  witness("A");
  const ObjectRef boat = add("{name: Boat, BoxCollider: {size: [1, 1]}, CircleCollider: 1}");
  EXPECT_THAT(nextStep(), ElementsAre("A enter Boat"));
  boat.get<BoxCollider>().setEnabled(false);
  EXPECT_THAT(nextStep(), IsEmpty());
  boat.get<CircleCollider>().remove();
  EXPECT_THAT(nextStep(), ElementsAre("A exit Boat"));
}

TEST_F(ContactsTest, OneBodyDoesNotTouchItselfButAProbeWithItsOwnReadsTheRing) {
  // Each sector spans 360 / 32 = 11.25 degrees, and the arm's tiny circle sits at 0.5, between the
  // radii. Turning the arm by -90 degrees carries it 8 sectors clockwise, from 1 to 9. The sectors
  // share the hero's body and ignore each other; the arm has a body of its own.
  const ObjectRef hero = add(R"(
    name: Hero
    RigidBody: {}
    children:
      - name: $n
        ring: {count: 32, clockwise: true, turn: true}
        SectorCollider: {of: 32, radii: [0.4, 0.6], trigger: true}
        ContactWitness: {}
      - name: Arm
        RigidBody: {kinematic: true}
        CircleCollider: {radius: 0.005, offset: [0, 0.5], trigger: true}
  )");
  EXPECT_THAT(nextStep(), ElementsAre("1 enter Arm"));
  hero.move({0.2f, 7});
  EXPECT_THAT(nextStep(), IsEmpty());
  hero.child("Arm").setRotation(-90);
  EXPECT_THAT(nextStep(), ElementsAre("1 exit Arm", "9 enter Arm"));
}

TEST_F(ContactsTest, AConcavePolygonIsFilledAndMirroredByItsParent) {
  const ObjectRef parent = add(R"(
    name: Parent
    children:
      - {name: L, Outline: [[0, 0], [8, 0], [8, 2], [2, 2], [2, 8], [0, 8]], PolygonCollider: {trigger: true}}
  )");
  // (4, 4) lies in the notch of the L, where a convex hull would report an enter. Mirroring moves
  // the shape to x from -8 to 0, leaving (1, 6) outside and (-6, 1) inside.
  const ObjectRef a = witness("A", "at: [4, 4]");
  EXPECT_THAT(nextStep(), IsEmpty());
  a.setPosition({1, 6});
  EXPECT_THAT(nextStep(), ElementsAre("A enter L"));
  parent.setLocalScale({-1, 1});
  EXPECT_THAT(nextStep(), ElementsAre("A exit L"));
  a.setPosition({-6, 1});
  EXPECT_THAT(nextStep(), ElementsAre("A enter L"));
}

TEST_F(ContactsTest, ASmallQuickShotCannotStepOverAnEdge) {
  add("{name: Fence, EdgeCollider: [[-1, 1], [1, 1]]}");
  // The scaled radius is 0.01 and the stride 0.2, so the shot stands at y = 0.9, then at 1.1, and
  // overlaps the edge at y = 1 in neither place. The enter depends on the path between them being
  // tested.
  const ObjectRef shot = witness("Shot", "scale: 0.02, at: [0, 0.1]");
  nextStep();
  for (int i = 0; i < 10; ++i) {
    shot.move({0, 0.2f});
    step();
  }
  EXPECT_THAT(heard, ElementsAre("Shot enter Fence", "Shot exit Fence"));
}

TEST_F(ContactsTest, SolidsCollideOnlyWithABodyAndStayInContactWhileItLeans) {
  add("{name: Wall, at: [0, 1], BoxCollider: [20, 1], ContactWitness: {}}");
  add("{name: Rock, at: [5, 1], CircleCollider: 1}");
  const ObjectRef walker = add("{name: Walker, CircleCollider: 0.2, RigidBody: {}}");
  nextStep();
  // Sixty strides ask for (0.6, 1.2), but the wall's lower face at 0.5 holds the centre at 0.5 -
  // 0.2 = 0.3 while it slides to x = 0.6. The rock overlaps the wall as well, but neither has a
  // body, so no bump is told.
  for (int i = 0; i < 60; ++i) {
    walker.move({0.01f, 0.02f});
    step();
  }
  EXPECT_THAT(heard, ElementsAre("Wall bump Walker"));
  const ContactPoint contact = walker.get<Collider>().contactWith(findByName("Wall"));
  EXPECT_THAT(contact.point, IsNear(Vec2(0.6f, 0.5f), 0.01f));
  EXPECT_THAT(contact.normal, IsNear(Vec2(0, -1), 0.001f));
  walker.move({0, -0.02f});
  EXPECT_THAT(nextStep(), ElementsAre("Wall part Walker"));
}

}  // namespace
}  // namespace kordo
