/*
 * Drives an Animator from short pieces of data and checks its picture, its state and what it
 * reported after a counted number of steps. Each test builds its actor with play(), which puts the
 * diary on the animator's own object, so that state changes and clip events end up in one ordered
 * list. The first step after play() only enters the opening state, hence counts such as 1 + 18,
 * after which the clip is 18 steps old.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animators.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/game_test.h"

namespace kordo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what its animator tells it.
class AnimationDiary : public Component, public AnimatorListener {
public:
  static void describe(Type<AnimationDiary>& type) {
    type.field("otherClips", &AnimationDiary::otherClips);
    type.message("Note", &AnimationDiary::Note);
    // Switches the object off from within the animator's own event, while its clip is still being
    // played.
    type.message("Vanish", [](AnimationDiary& self) { self.object().setActive(false); });
  }
  void Note(std::string word) { lines.push_back(word); }
  void onStateEnter(Name state) override { lines.push_back("+" + state.str()); }
  void onStateExit(Name state) override { lines.push_back("-" + state.str()); }

  AnimatorData otherClips;
  std::vector<std::string> lines;
};
KORDO_COMPONENT(AnimationDiary);

// Rules are tried in order, so dead beats throw and throw beats run. At ten pictures a second Run
// takes 0.4 s a lap, Throw 0.5 s and Fall 0.2 s. Throw hands back to the rules at its end, while
// Fall goes on to Corpse whatever they say.
constexpr const char* kSoldier = R"(
  bools: [run, dead], triggers: [throw],
  states: {Idle: small_0, Run: "small_{1..4}", Throw: {once: "medium_{0..4}", then: rules},
           Fall: {once: "big_{0..1}", then: Corpse}, Corpse: scorch_0},
  rules: {dead: Fall, throw: Throw, run: Run, else: Idle})";

class AnimatorTest : public GameTest {
protected:
  /// Ten frames a second, so that each picture lasts six steps.
  void play(const std::string& keys, const std::string& diary = "") {
    actor = add("{name: Actor, at: [5, 0], SpriteRenderer: {}, AnimationDiary: {" + diary +
                "}, children: [{name: arm, SpriteRenderer: {}}], "
                "Animator: {play: {sheet: effects/explosions, fps: 10, " +
                keys + "}}}");
    animator = actor.find<Animator>();
  }
  std::string_view picture() const { return actor.get<SpriteRenderer>().sprite().id(); }
  std::vector<std::string>& diary() const { return actor.get<AnimationDiary>().lines; }
  static std::size_t awake() { return service<Animators>().awakeCount(); }

  ObjectRef actor;
  Ref<Animator> animator;
};

// Four pictures make a lap of 24 steps, with small_0 filling the first 12. At double speed the
// last 15 steps count as 30, which brings the clip to 42, or 18 into the second lap: the start of
// f3, whose event has just been sent.
TEST_F(AnimatorTest, LoopsAtItsSpeedAndSendsEventsOnEveryLap) {
  play(R"x(loop: ["small_0*2", "small_{1..2}"], events: {0: Note(start), f3: Note(third), end: Note(end)})x");
  step(1 + 11);
  EXPECT_EQ(picture(), "small_0");
  step();
  EXPECT_EQ(picture(), "small_1");
  animator->setSpeed(2);
  step(6 + 9);
  EXPECT_EQ(picture(), "small_2");
  EXPECT_THAT(diary(), ElementsAre("+Default", "start", "third", "end", "start", "third"));
}

TEST_F(AnimatorTest, AOneShotFinishesUnlessAHigherRuleWins) {
  play(kSoldier);
  step();
  animator->setTrigger("throw");
  step(2);
  // The rule for run stands below the one for throw, so Throw plays its 0.5 s to the end before
  // Run begins.
  animator->setBool("run", true);
  advance(0.4s);
  EXPECT_EQ(animator->state(), "Throw");
  advance(0.2s);
  animator->setTrigger("throw");
  step(2);
  // Dead stands above throw and cuts the second Throw short. While it stays true, Corpse is not
  // sent back to Fall.
  animator->setBool("dead", true);
  advance(2s);
  EXPECT_EQ(picture(), "scorch_0");
  animator->setBool("dead", false);
  step();
  EXPECT_THAT(diary(), ElementsAre("+Idle", "-Idle", "+Throw", "-Throw", "+Run", "-Run", "+Throw", "-Throw", "+Fall",
                                   "-Fall", "+Corpse", "-Corpse", "+Run"));
}

// Since calm is true, only the first half of the condition can hold. Hits are enough from the
// start, but done waits for the end of the first lap at 0.5 s, between the two checks.
TEST_F(AnimatorTest, AStateIsLeftByItsOwnConditions) {
  play(R"(ints: [hits], bools: {calm: true}, states: {
    Whole: {loop: "small_{0..4}", when: {hits >= 3 and done or not calm: Broken}}, Broken: big_0})");
  animator->setInt("hits", 3);
  advance(0.4s);
  EXPECT_EQ(animator->state(), "Whole");
  advance(0.2s);
  EXPECT_EQ(animator->state(), "Broken");
}

// Picture 3 lasts from step 18 to 23, so a change of pose within it must show the same number. The
// value picks the nearest name counting from 1: 2.8 gives the third, ~big, which is big mirrored,
// and 2 gives plain big. The initial 0 lies below the range and takes the first.
TEST_F(AnimatorTest, APoseKeepsThePhaseAndMirrors) {
  play(R"(floats: [facing], pose: {by: facing, from: 1, names: [small, big, ~big]}, loop: "$_{0..7}")");
  step(1 + 18);
  EXPECT_EQ(picture(), "small_3");
  animator->setFloat("facing", 2.8f);
  step();
  EXPECT_EQ(picture(), "big_3");
  EXPECT_TRUE(actor.get<SpriteRenderer>().flipX());
  animator->setFloat("facing", 2);
  step();
  EXPECT_FALSE(actor.get<SpriteRenderer>().flipX());
}

TEST_F(AnimatorTest, TracksAddToWhatCodeDoesAndAreUndoneOnLeaving) {
  play(R"(bools: [stop], rules: {stop: Rest}, states: {Rest: {when: {not stop: Hop}},
    Hop: {time: 1, once: true, tracks: {y: {0: 0, end in: 2}, scale: 2, arm.alpha: [1, 0], arm.active: {0: true, 75%: false}}}})");
  // Two steps pass through Rest into Hop, and 30 more reach the middle of it. The eased y is then
  // 2 * 0.5 * 0.5 = 0.5, and the alpha is halfway from 1 to 0.
  step(2 + 30);
  const ObjectRef arm = actor.child("arm");
  EXPECT_THAT(actor.position(), IsNear(Vec2(5, 0.5f), 1e-3f));
  EXPECT_NEAR(arm.get<SpriteRenderer>().color().a, 0.5f, 1e-3f);
  // Code moves and mirrors the object while the tracks hold it. The finished clip keeps its last
  // offset, giving 10 + 2 = 12, and has switched the arm off at 75%.
  actor.move({0, 10});
  actor.setLocalScale(actor.localScale() * Vec2(-1, 1));
  advance(1s);
  EXPECT_THAT(actor.position(), IsNear(Vec2(5, 12), 1e-3f));
  EXPECT_FALSE(arm.isActive());

  // Leaving takes back only what the tracks added: the offset of 2, the doubled scale and the
  // hidden arm. The move by 10 and the mirroring stay.
  animator->setBool("stop", true);
  step();
  EXPECT_THAT(actor.position(), IsNear(Vec2(5, 10), 1e-3f));
  EXPECT_EQ(actor.localScale(), Vec2(-1, 1));
  EXPECT_TRUE(arm.isActive());
}

TEST_F(AnimatorTest, DisablingFreezesButSwitchingTheObjectOffResets) {
  play(kSoldier);
  animator->setBool("run", true);
  // Six steps into Run the second picture, small_2, has just begun. Had the clock run on through
  // the 66 disabled steps, the clip would stand at step 73, one into a new lap, and show small_1.
  step(1 + 6);
  animator->setEnabled(false);
  advance(1.1s);
  animator->setEnabled(true);
  step();
  EXPECT_EQ(picture(), "small_2");

  // Switching the object off clears the parameters at once, but one set while it is off counts
  // when it returns.
  actor.setActive(false);
  EXPECT_FALSE(animator->getBool("run"));
  animator->setBool("dead", true);
  actor.setActive(true);
  step();
  EXPECT_EQ(picture(), "big_0");
}

// Whether an event or a track does it, the clip stops there: Note(late) is not sent, and no exit
// is written. Switched on again, the object starts from its first picture with a second entry.
TEST_F(AnimatorTest, AClipMaySwitchItsOwnObjectOff) {
  for (const std::string how :
       {"events: {0.2: [Vanish, Note(late)]}", "tracks: {active: {0: true, 0.2: false}, x: 1}"}) {
    play(R"(once: "small_{0..4}", )" + how);
    advance(1s);
    EXPECT_FALSE(actor.isActive());
    actor.setActive(true);
    step(2);
    EXPECT_EQ(picture(), "small_0");
    EXPECT_THAT(diary(), ElementsAre("+Default", "+Default"));
  }
}

// Step 15 falls in picture 2 of either clip. A restart would show big_0 and a second entry into
// the state would lose the phase.
TEST_F(AnimatorTest, OverridingClipsKeepsStateAndPhase) {
  play(R"(prefix: small_, loop: "{0..4}")", R"(otherClips: {loop: "effects/explosions/big_{0..4}"})");
  step(1 + 14);
  animator->overrideClips(actor.get<AnimationDiary>().otherClips);
  step();
  EXPECT_EQ(picture(), "big_2");
}

TEST_F(AnimatorTest, SleepsAtRestAndFarFromTheView) {
  const ObjectRef camera = add("{tag: MainCamera, Camera: {}}");
  play(kSoldier);
  const ObjectRef palm =
      add("{at: [0, 50], Animator: {play: {time: 2, tracks: {rotation: [-9, 9, -9]}, scenery: true}}}");
  // The actor rests on a single picture and the palm is 50 units out of view, so neither needs any
  // work.
  advance(1s);
  EXPECT_EQ(awake(), 0);

  animator->setBool("run", true);
  // Now the palm is in view and the actor is not, yet both are awake: the actor is not marked as
  // scenery, so its running clip goes on unseen.
  camera.setPosition(palm.position());
  advance(0.5s);
  EXPECT_EQ(awake(), 2);
}

TEST_F(AnimatorTest, FaultsAreReportedWithTheirLine) {
  const std::pair<const char*, const char*> faults[] = {
      {"loop: nothing", "effects/explosions/nothing"},
      {"states: {A: {then: B}}", "no state \"B\""},
      {"states: {A: {}}, rules: {ready: A}", "no parameter \"ready\""},
      {"tracks: {leg.x: 1}", "no child \"leg\""},
      {"tracks: {arm.Camera.enabled: true}", "no Camera"},
      {"tracks: {spin: 1}", "nothing that a track can key"},
      {"once: small_0, events: {3: Late}", "outside the clip"},
      {"states: {A: {lop: small_0}}", "unknown key \"lop\""},
      {"use: nowhere", "no file"},
  };
  for (const auto& [keys, complaint] : faults) {
    play(keys);
    step();
    EXPECT_THAT(takeErrors(), ElementsAre(testing::AllOf(HasSubstr(":1: "), HasSubstr(complaint)))) << keys;
  }
  // A parameter asked for by the wrong type is reported by the call itself, since run is a bool.
  play(kSoldier);
  animator->setFloat("run", 1);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no float \"run\"")));
}

}  // namespace
}  // namespace kordo
