/*
 * Exercises objects, components, messages, routines, delayed calls, links and scene data through
 * components that write down what happens to them. Witness offers messages and routines that add
 * lines to a shared diary, and LifeWitness adds a line for each life-cycle callback. The fixture's
 * diary() hands over the lines and empties the list, so each check sees only what happened since
 * the last one. Errors are collected separately with takeErrors().
 */
#include "support/game_test.h"

namespace kordo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down every call it gets.
class Witness : public Component {
public:
  static inline std::vector<std::string>& diary = shared<std::vector<std::string>>();

  static void describe(Type<Witness>& type) {
    type.field("partner", &Witness::partner, optional);
    type.field("others", &Witness::others);
    type.field("offspring", &Witness::offspring, optional);
    type.field("number", &Witness::number);
    type.message("Plain", &Witness::Plain);
    // The 2 is the argument used when the message is sent without one.
    type.message("Count", &Witness::Count, 2);
    type.message("Echo", &Witness::Echo);
    type.message("Story", &Witness::Story);
    type.message("Vanish", &Witness::Vanish);
    type.message("Poke", &Witness::Poke);
  }

  void note(std::string_view what) const { diary.push_back(fmt::format("{} {}", object().name(), what)); }
  void Plain() { note("plain"); }
  void Count(int count) { note(std::to_string(count)); }
  void Echo() { object().send("Echo"); }
  // The index is deliberately not checked here: a bad entry or a dead link ends the call before
  // the note, which is how the tests see that it failed.
  void Poke(int index) {
    others[index].setActive(true);
    note("poked");
  }
  Routine Story() {
    note("begins");
    co_await Middle();
    note("ends");
  }
  Routine Middle() {
    co_await wait(0.1s);
    note("middle");
    co_await nextPhysicsStep();
  }
  Routine Vanish() {
    // Switching off its own object does not cut the routine short; it runs on to the next co_await
    // and is not resumed from there.
    object().setActive(false);
    note("finishes its step");
    co_await nextFrame();
    note("never");
  }

  ObjectRef partner;
  List<ObjectRef> others;
  TemplateRef offspring;
  int number = 0;
};
KORDO_COMPONENT(Witness);

class LifeWitness : public Witness {
  void onCreate() override { note(partner ? "create, linked" : "create"); }
  void onEnable() override { note("enable"); }
  void onFirstFrame() override { note("first"); }
  void onPhysicsStep() override { note("step"); }
  void onFrame() override { note("frame"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};
KORDO_COMPONENT(LifeWitness);

class Needy : public Component {
public:
  static void describe(Type<Needy>& type) { type.field("needed", &Needy::needed); }

  ObjectRef needed;
};
KORDO_COMPONENT(Needy);

class Wanderer : public Component {
  void onFrame() override { object().move({randomFloat(-1, 1), 0}); }
};
KORDO_COMPONENT(Wanderer);

class SceneTest : public GameTest {
protected:
  static std::vector<std::string> diary() { return std::exchange(Witness::diary, {}); }
  Witness& witness() { return add("{name: A, Witness: {}}").get<Witness>(); }
};

TEST_F(SceneTest, LifeCycleRunsInOrder) {
  const ObjectRef a = add(R"([{name: A, LifeWitness: {partner: B}},
                              {name: B, LifeWitness: {enabled: false}},
                              {name: C, active: false, LifeWitness: {}}])");
  // The whole batch is created before anything is enabled, and links are set by then: A already
  // sees B, which is listed after it. B, switched off, is only created; C, inactive, not even
  // that.
  EXPECT_THAT(diary(), ElementsAre("A create, linked", "B create", "A enable"));
  step();
  EXPECT_THAT(diary(), ElementsAre("A first", "A step", "A frame"));

  a.setActive(false);
  a.setActive(true);
  // At time scale 0 a step still runs onFrame() but not onPhysicsStep(). destroy() takes effect
  // later: the object gets one more frame, and the reference turns false once the step is over.
  setTimeScale(0);
  a.destroy();
  EXPECT_TRUE(a);
  step();
  EXPECT_THAT(diary(), ElementsAre("A disable", "A enable", "A frame", "A disable", "A destroy"));
  EXPECT_FALSE(a);

  nameScene("Next");
  EXPECT_THAT(diary(), ElementsAre("B destroy")) << "What was never created is not told of its destruction.";
}

TEST_F(SceneTest, SpawnAndSendComeBeforeTheFirstFrame) {
  const Witness& parent = add("{Witness: {offspring: {name: Egg, LifeWitness: {}}}}").get<Witness>();
  const ObjectRef egg = spawn(parent.offspring, {1, 2});
  egg.send("Plain");
  EXPECT_THAT(diary(), ElementsAre("Egg(Clone) create", "Egg(Clone) enable", "Egg(Clone) plain"));
  EXPECT_EQ(findByName("Egg(Clone)").position(), Vec2(1, 2));

  egg.destroy(5s);
  // The earlier of the two times wins, although the later one was asked for first.
  egg.destroy(0.1s);
  step(5);
  EXPECT_TRUE(egg);
  step();
  EXPECT_FALSE(egg);
}

TEST_F(SceneTest, MessagesFitTheirReceivers) {
  const ObjectRef a = add("{name: A, Witness: {enabled: false}}");
  // A switched-off component still gets messages; an inactive object does not. A surplus argument
  // is dropped, a missing one takes its default, and 3.9 is cut to 3. Names are case-sensitive,
  // and a message without a receiver is no error.
  a.send("Plain", 7);
  a.send("Count");
  a.send("Count", 3.9f);
  a.send("plain");
  a.send("Story");
  a.setActive(false);
  a.send("Plain");
  EXPECT_THAT(diary(), ElementsAre("A plain", "A 2", "A 3", "A begins"));

  a.setActive(true);
  a.send("Echo");
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("goes round in a circle")));
}

TEST_F(SceneTest, RoutinesNestAndOutliveOnlyASwitchedOffComponent) {
  Witness& a = witness();
  a.start(a.Story());
  a.setEnabled(false);
  step(5);
  EXPECT_THAT(diary(), ElementsAre("A begins"));
  step(2);
  EXPECT_THAT(diary(), ElementsAre("A middle", "A ends"));

  // Vanish switches the object off, which ends both routines; switching it on again does not
  // revive them. The third begins afresh and ends with the object, so no "middle" is ever noted.
  a.start(a.Story());
  a.start(a.Vanish());
  a.object().setActive(true);
  a.start(a.Story());
  a.object().destroy();
  advance(1s);
  EXPECT_THAT(diary(), ElementsAre("A begins", "A finishes its step", "A begins"));
}

TEST_F(SceneTest, DelayedCallsStackCancelAndFollowGameTime) {
  Witness& a = witness();
  a.callLater(0.1s, &Witness::Plain);
  a.callLater(0.1s, &Witness::Plain);
  a.callLater(0.1s, &Witness::Story);
  a.cancelCall(&Witness::Story);
  setTimeScale(0);
  advance(1s);
  EXPECT_TRUE(a.isPending(&Witness::Plain));
  setTimeScale(1);
  advance(0.1s);
  EXPECT_THAT(diary(), ElementsAre("A plain", "A plain"));
  EXPECT_FALSE(a.hasPendingCalls());

  // The repeats fall at 0.1, 0.3 and 0.5 seconds, three in all before the object goes inactive and
  // stops them. The call due at 1 second still comes, because it was told to continue.
  a.callRepeating(0.1s, 0.2s, [&] { a.note("again"); });
  a.callLater(1s, &Witness::Plain, OnSwitchOff::Continue);
  advance(0.5s);
  a.object().setActive(false);
  advance(1s);
  EXPECT_THAT(diary(), ElementsAre("A again", "A again", "A again", "A plain"));
}

TEST_F(SceneTest, ABadLinkEndsOneCallAndIsLogged) {
  const ObjectRef a = add("[{name: A, Witness: {others: [B]}, LifeWitness: {others: [., .]}}, {name: B}]");
  findByName("B").destroy();
  // The step completes the destruction, and the new object may then take B's place in memory; the
  // old link must not lead to it. Each Poke fails in Witness, first on the dead link and then on
  // the missing entry 1, while LifeWitness, linked twice to its own object, succeeds.
  step();
  createObject("Takes the freed slot");
  // Throws away the life-cycle lines so far.
  diary();
  a.send("Poke", 0);
  a.send("Poke", 1);
  EXPECT_THAT(diary(), ElementsAre("A poked", "A poked")) << "The second component is still reached.";
  EXPECT_THAT(takeErrors(), ElementsAre(R"(scene "Test", object "A", Witness: used a link to something destroyed)",
                                        HasSubstr("entry 1 of a list of 1")));
}

TEST_F(SceneTest, ListenersLeaveByDeathOrDuringDispatch) {
  Witness& first = witness();
  Witness& second = witness();
  Witness& third = witness();
  Event<> event;
  // Removes the second listener while the event is still going through its list. The third is
  // silent because its object is gone.
  event.add(&first, [&] { event.remove(&second, &Witness::Plain); });
  event.add(&second, &Witness::Plain);
  event.add(&third, &Witness::Plain);
  third.object().destroy();
  step();
  event();
  EXPECT_THAT(diary(), IsEmpty());
}

TEST_F(SceneTest, HierarchyMirrorsReparentsAndIsIndexed) {
  const ObjectRef parent =
      add("{name: P, at: [10, 0], scale: [-2, 2], children: [{name: C, tag: T, at: [1, 1], rotation: 30}]}");
  const ObjectRef child = findByTag("T");
  EXPECT_EQ(child.position(), Vec2(8, 2));
  const Vec2 corner = child.toWorld().point({1, 1});

  parent.setActive(false);
  EXPECT_FALSE(findByTag("T"));
  // The child outlives its parent and must stand where it stood, mirroring and rotation included.
  // Free of the inactive parent, it can be found by tag again.
  child.keepAcrossScenes();
  nameScene("Next");
  EXPECT_FALSE(parent);
  EXPECT_THAT(child.toWorld().point({1, 1}), IsNear(corner, 1e-4f));
  child.setTag("U");
  EXPECT_FALSE(findByTag("T"));
  EXPECT_EQ(findByTag("U"), child);
}

TEST_F(SceneTest, RepetitionNumbersAndPlacesCopies) {
  const Witness& ring = add(R"({Witness: {others: ["S{4..3}", ./*]}, children: [
      {name: "S${n}", at: [0, 1], ring: {count: 4, radius: 2, clockwise: true, turn: true}, Witness: {number: $i}}]})")
                            .get<Witness>();
  // The range gives S4 and S3, and the wildcard adds all four children: 2 + 4 = 6. Clockwise from
  // the top around (0, 1) with radius 2, S4 is on the left at (-2, 1), facing outwards. S3 has
  // number 2, since $i counts from 0 and $n from 1.
  ASSERT_EQ(ring.others.count(), 6);
  EXPECT_THAT(ring.others[0].position(), IsNear(Vec2(-2, 1), 1e-4f));
  EXPECT_THAT(ring.others[0].up(), IsNear(Vec2(-1, 0), 1e-4f));
  EXPECT_EQ(ring.others[1].get<Witness>().number, 2);
}

TEST_F(SceneTest, FaultyDataNamesItsLine) {
  const std::pair<const char*, const char*> faults[] = {
      {"Witnes: {}", "unknown component"},
      {"Witness: {numbr: 1}", "has no field \"numbr\""},
      {"Witness: {number: many}", "expected a whole number"},
      {"Witness: {partner: Nobody}", "no object \"Nobody\""},
      {"Witness: {offspring: no/such}", "no file data/templates/no/such.yaml"},
      {"Witness: {offspring: {Needy: {}}}", "needs \"needed\""},
      {"at: [1]", "expected [x, y]"},
      {"layer: Nowhere", "unknown layer"},
      {"override: {Nobody: remove}", "to override"},
      {"along: {path: [[0, 0], [1, 1]], every: 0}", "too small"},
  };
  for (const auto& [yaml, complaint] : faults) {
    restart();
    add(std::string("name: A\n") + yaml);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("test:2: "), HasSubstr(complaint)))) << yaml;
  }
  EXPECT_THROW(Data::parse("a: [1", "test"), DataError);
}

TEST_F(SceneTest, TheSeedDecidesTheStateHash) {
  const auto hashAfterASecond = [this](std::uint64_t seed, int visualDraws) {
    restart(seed);
    add("{Wanderer: {}}");
    // Draws for visuals come from a separate source and must leave the state hash alone.
    for (int i = 0; i < visualDraws; ++i) visualRandom().real(0, 1);
    advance(1s);
    return world().stateHash();
  };
  EXPECT_EQ(hashAfterASecond(5, 0), hashAfterASecond(5, 9));
  EXPECT_NE(hashAfterASecond(5, 0), hashAfterASecond(6, 0));
}

}  // namespace
}  // namespace kordo
