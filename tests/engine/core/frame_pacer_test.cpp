#include "engine/core/frame_pacer.h"

#include <gtest/gtest.h>

namespace kordo {
namespace {

TEST(FramePacerTest, RunsSixtyFramesASecondOnAnyDisplayAndDropsLongStalls) {
  for (const int hertz : {30, 60, 144}) {
    FramePacer pacer;
    int frames = 0;
    for (int i = 0; i < hertz * 10; ++i) frames += pacer.framesDue(Seconds(1.F / hertz));
    EXPECT_NEAR(frames, 600, 1) << hertz;

    EXPECT_EQ(pacer.framesDue(5s), 4);
    EXPECT_LE(pacer.framesDue(1ms), 1);
  }
}

}  // namespace
}  // namespace kordo
