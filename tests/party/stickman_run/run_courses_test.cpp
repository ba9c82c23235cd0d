// What every course table must hold for a race to be fair and passable: a pad never dashes a
// runner into something, a pit in one surface is announced by a block on it, no stretch is
// deadly on both surfaces, and each course is harder than the one before.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "party/minigames/stickman_run/courses/run_courses.h"

namespace sg {
namespace {

// A dash covers about 6.2 units; a runner needs a little more to land on its feet.
constexpr float kDashClear = 9;
constexpr float kGuardGap = 0.5f;  // a pit starts within this of its block's end

struct Stretch {
  float from, to;
  Side side;
};

// Whatever stops or kills a runner on a surface, as stretches of x.
std::vector<Stretch> Obstacles(const CourseData& c) {
  std::vector<Stretch> out;
  for (const BlockPiece& b : c.blocks)
    out.push_back({b.x, b.x + b.width, b.side});
  for (const SpikePiece& s : c.spikes)
    out.push_back({s.x, s.x + s.width, s.side});
  for (const SawPiece& s : c.saws) {
    if (std::abs(s.y) > 1)  // on a surface
      out.push_back({s.x - s.radius, s.x + s.radius, s.y < 0 ? Side::kFloor : Side::kCeiling});
  }
  for (const Span& p : c.floorPits)
    out.push_back({p.from, p.to, Side::kFloor});
  for (const Span& p : c.ceilingPits)
    out.push_back({p.from, p.to, Side::kCeiling});
  return out;
}

bool IsShaft(const CourseData& c, const Span& pit) {
  for (const Span& f : c.floorPits) {
    for (const Span& k : c.ceilingPits) {
      if (f.from == pit.from && k.from == pit.from)
        return true;
    }
  }
  return false;
}

TEST(RunCoursesTest, EveryCourseIsFairAndPassable) {
  ASSERT_EQ(RunCourses().size(), 4u);
  for (const CourseData& c : RunCourses()) {
    SCOPED_TRACE(c.scene);
    const std::vector<Stretch> obstacles = Obstacles(c);
    for (const Stretch& o : obstacles) {
      EXPECT_GT(o.from, 8) << "clear of the start";
      EXPECT_LT(o.to, c.finishX - 2) << "clear of the finish line";
    }
    for (const PadPiece& pad : c.pads) {
      for (const Stretch& o : obstacles) {
        if (o.side == pad.side) {
          EXPECT_FALSE(o.from > pad.x - 1 && o.from < pad.x + kDashClear) << "pad at " << pad.x;
        }
      }
    }
    // Deadly or blocked on both surfaces at once is a stretch nobody passes (shafts aside: they
    // are crossed by flipping at them).
    for (const Stretch& a : obstacles) {
      for (const Stretch& b : obstacles) {
        if (a.side == Side::kFloor && b.side == Side::kCeiling && a.from != b.from) {
          EXPECT_FALSE(a.from < b.to + 1 && b.from < a.to + 1) << a.from << " and " << b.from;
        }
      }
    }
    for (Side side : {Side::kFloor, Side::kCeiling}) {
      for (const Span& pit : side == Side::kFloor ? c.floorPits : c.ceilingPits) {
        if (IsShaft(c, pit))
          continue;
        bool guarded = false;
        for (const BlockPiece& b : c.blocks)
          guarded |= b.side == side && std::abs(b.x + b.width - pit.from) <= kGuardGap;
        EXPECT_TRUE(guarded) << "the pit at " << pit.from << " has no block before it";
      }
    }
  }
}

TEST(RunCoursesTest, EachCourseIsLongerAndFullerThanTheOneBefore) {
  float length = 0;
  size_t pieces = 0;
  for (const CourseData& c : RunCourses()) {
    SCOPED_TRACE(c.scene);
    const size_t n = c.blocks.size() + c.spikes.size() + c.saws.size() + c.floorPits.size() +
                     c.ceilingPits.size();
    EXPECT_GT(c.finishX, length);
    EXPECT_GT(n, pieces);
    length = c.finishX;
    pieces = n;
  }
}

}  // namespace
}  // namespace sg
