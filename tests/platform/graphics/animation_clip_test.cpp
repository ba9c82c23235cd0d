#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/animation_clip.h"

namespace sg {
namespace {

ClipTrack Track(Interpolation interpolation) {
  ClipTrack t;
  t.interpolation = interpolation;
  t.keys = {{0, {0, 0, 0}}, {1, {10, 0, 0}}, {2, {10, 20, 0}}};
  return t;
}

TEST(ClipTrackTest, SamplesBetweenAndBeyondKeys) {
  struct Case {
    Interpolation interpolation;
    float time;
    Vec3 expected;
  } cases[] = {
      {Interpolation::kLinear, -1, {0, 0, 0}},  // before the first key: holds it
      {Interpolation::kLinear, 0.25f, {2.5f, 0, 0}},
      {Interpolation::kLinear, 1, {10, 0, 0}},  // on a key
      {Interpolation::kLinear, 1.5f, {10, 10, 0}},
      {Interpolation::kLinear, 5, {10, 20, 0}},          // after the last key: holds it
      {Interpolation::kSmooth, 0.5f, {5, 0, 0}},         // the middle is the same
      {Interpolation::kSmooth, 0.25f, {1.5625f, 0, 0}},  // eased: slower near a key
      {Interpolation::kStep, 0.99f, {0, 0, 0}},
      {Interpolation::kStep, 1.5f, {10, 0, 0}},
  };
  for (const Case& c : cases) {
    const Vec3 v = Track(c.interpolation).Sample(c.time);
    EXPECT_NEAR(v.x, c.expected.x, 1e-4f) << "t=" << c.time;
    EXPECT_NEAR(v.y, c.expected.y, 1e-4f) << "t=" << c.time;
  }
}

// A track sampled through a kept cursor gives the search's value at every time, whichever way
// playback moves: forward a frame at a time, across keys, back after a loop's wrap, with jumps,
// on keys that share a time, and with a cursor left over from another clip's track.
TEST(ClipTrackTest, CursorSamplesAsTheSearchDoes) {
  ClipTrack dense = Track(Interpolation::kSmooth);
  dense.keys = {{0, {0, 0, 0}},    {0.1f, {5, 1, 0}}, {0.1f, {7, 1, 0}},
                {0.3f, {2, 3, 4}}, {0.9f, {9, 0, 1}}, {1.2f, {1, 1, 1}}};
  const std::vector<float> forward = [] {
    std::vector<float> t;
    for (int i = -3; i < 90; ++i)
      t.push_back(float(i) / 60.0f);
    return t;
  }();
  const std::vector<float> jumps = {1.1f, 0.05f,  0.1f, 0.1f, 0.95f, 0.2f,
                                    0.3f, 0.299f, 2,    -1,   0.5f};
  for (Interpolation interpolation :
       {Interpolation::kLinear, Interpolation::kSmooth, Interpolation::kStep}) {
    for (ClipTrack track : {Track(interpolation), dense}) {
      track.interpolation = interpolation;
      for (size_t start : {size_t(0), size_t(3), size_t(99)}) {
        for (const std::vector<float>* times : {&forward, &jumps}) {
          size_t cursor = start;
          for (float t : *times) {
            const Vec3 searched = track.Sample(t);
            const Vec3 kept = track.Sample(t, cursor);
            EXPECT_EQ(kept.x, searched.x) << "time " << t << " from cursor " << start;
            EXPECT_EQ(kept.y, searched.y) << "time " << t << " from cursor " << start;
            EXPECT_EQ(kept.z, searched.z) << "time " << t << " from cursor " << start;
          }
        }
      }
    }
  }
}

TEST(AnimationClipTest, LoopWrapsAndOnceHolds) {
  AnimationClip loop;
  loop.length = 2;
  AnimationClip once = loop;
  once.loop = false;
  struct Case {
    float elapsed, loopTime, onceTime;
  } cases[] = {{0, 0, 0}, {1.5f, 1.5f, 1.5f}, {2.5f, 0.5f, 2}, {7, 1, 2}};
  for (const Case& c : cases) {
    EXPECT_NEAR(loop.LocalTime(c.elapsed), c.loopTime, 1e-5f) << c.elapsed;
    EXPECT_NEAR(once.LocalTime(c.elapsed), c.onceTime, 1e-5f) << c.elapsed;
  }
}

std::vector<std::string> Names(const AnimationClip& clip, float from, float to) {
  std::vector<std::string> out;
  for (const ClipEvent* e : clip.EventsBetween(from, to))
    out.push_back(e->operation);
  return out;
}

TEST(AnimationClipTest, EventsFireOncePerPass) {
  AnimationClip clip;
  clip.length = 1;
  clip.events = {{0, "Begin", {}}, {0.5f, "Hit", {}}};
  using V = std::vector<std::string>;
  EXPECT_EQ(Names(clip, -1, 0), V({"Begin"}));              // entering the state
  EXPECT_EQ(Names(clip, 0, 0.4f), V());                     // nothing passed yet
  EXPECT_EQ(Names(clip, 0.4f, 0.5f), V({"Hit"}));           // exactly on the event
  EXPECT_EQ(Names(clip, 0.5f, 0.9f), V());                  // not again in the same pass
  EXPECT_EQ(Names(clip, 0.9f, 1.6f), V({"Begin", "Hit"}));  // the next loop's pass
  EXPECT_EQ(Names(clip, 0.4f, 2.6f), V({"Hit", "Begin", "Hit", "Begin", "Hit"}));
  clip.loop = false;
  EXPECT_EQ(Names(clip, 0.9f, 3), V());  // a once clip passes its events once
}

}  // namespace
}  // namespace sg
