/*
 * Sets animator parameters by hand on bare figures and checks which state and sprite come out,
 * with no hero logic in between.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/game_test.h"

namespace kordo {
namespace {

class HeroAnimatorsTest : public GameTest {
protected:
  ObjectRef animated(const std::string& file) {
    return add("{name: Figure, SpriteRenderer: {}, Animator: hero/" + file + "}");
  }
};

TEST_F(HeroAnimatorsTest, HeroesFaceTheirAimRetreatAndSeeAThrowThrough) {
  for (const std::string hero : {"kordo", "partner"}) {
    ObjectRef figure = animated(hero);
    Animator& animator = figure.get<Animator>();
    animator.setBool("venga", false);
    animator.setBool("run", true);
    animator.setFloat("animacionIdle", 25);
    animator.setFloat("axisHO", -1);
    step(2);
    EXPECT_EQ(figure.get<SpriteRenderer>().sprite().name(), "hero/" + hero + "/rifle_run_8_0");
    EXPECT_TRUE(figure.get<SpriteRenderer>().flipX());

    animator.setFloat("axisHO", 1);
    step(2);
    EXPECT_TRUE(animator.isInState("Retreat"));

    // The flag is raised for three frames and lowered for three more before the check, so the
    // throw has to outlast its own trigger. run and axisHO keep their values meanwhile, which is
    // why the figure must be back in Retreat 0.3 seconds later.
    animator.setBool("lanzarGranada", true);
    step(3);
    animator.setBool("lanzarGranada", false);
    step(3);
    EXPECT_TRUE(animator.isInState("Throw Granada"));
    advance(0.3s);
    EXPECT_TRUE(animator.isInState("Retreat"));
  }
}

TEST_F(HeroAnimatorsTest, StandInsShowOnlyWhenCalledFor) {
  for (const char* file :
       {"last_death", "toilet", "tea", "nap", "tombstone", "boat", "faces/kordo_4", "faces/partner_2", "blast_death"}) {
    ObjectRef figure = animated(file);
    step(2);
    // Only blast_death may be without a sprite after two frames. The std::string makes this a
    // comparison of text, since two char pointers would compare by address.
    EXPECT_EQ(bool(figure.get<SpriteRenderer>().sprite()), file != std::string("blast_death")) << file;
  }
}

}  // namespace
}  // namespace kordo
