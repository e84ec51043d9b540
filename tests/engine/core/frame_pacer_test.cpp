#include "engine/core/frame_pacer.h"

#include <gtest/gtest.h>

namespace kordo {
namespace {

using Clock = FramePacer::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

TEST(FramePacerTest, ShowsSixtyFramesASecondOnTheBeatHoweverLongEachTakes) {
  const Clock::time_point start{};
  FramePacer pacer(start);
  int steps = 0;
  int late = 0;
  // Each frame is made after the last was shown, in 2 to 15 ms, and waits for its beat.
  Clock::time_point shown = start;
  for (int i = 0; i < 600; ++i) {
    const Clock::time_point ready = shown + std::chrono::milliseconds(2 + (i * 7) % 14);
    late += ready > pacer.showAt();
    shown = std::max(pacer.showAt(), ready);
    steps += pacer.shown(shown);
  }
  EXPECT_EQ(late, 1) << "only the first, due at once";
  EXPECT_EQ(steps, 600);
  EXPECT_NEAR(std::chrono::duration<double>(pacer.showAt() - start).count(), 10.0, 1e-6);
}

TEST(FramePacerTest, ALateFrameKeepsTheBeatAndAStallIsForgotten) {
  const Clock::time_point start{};
  FramePacer pacer(start);
  EXPECT_EQ(pacer.shown(start), 1);
  const Clock::time_point second = pacer.showAt();

  // Shown 5 ms late: the next frame is still due a beat after this one was.
  EXPECT_EQ(pacer.shown(second + 5ms), 1);
  EXPECT_NEAR(Milliseconds(pacer.showAt() - second).count(), 1000.0 / 60, 1e-3);

  // Two beats late: it catches up with two steps, and the beat stays where it was.
  const Clock::time_point third = pacer.showAt();
  EXPECT_EQ(pacer.shown(third + 20ms), 2);
  EXPECT_NEAR(Milliseconds(pacer.showAt() - third).count(), 2000.0 / 60, 1e-3);

  // Held up for five seconds: a few steps, not three hundred, and the next frame is due within a beat.
  const Clock::time_point woken = pacer.showAt() + 5s;
  EXPECT_EQ(pacer.shown(woken), FramePacer::kMostFramesAtOnce);
  EXPECT_GT(pacer.showAt(), woken);
  EXPECT_LE(pacer.showAt() - woken, std::chrono::duration_cast<Clock::duration>(kFrame) + 1ns);
}

}  // namespace
}  // namespace kordo
