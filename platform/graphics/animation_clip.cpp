/*
 * Turns keyframes into a value at a given time and lists the events that a stretch of playback
 * passes. Both forms of Sample settle the ends themselves, find the first key later than the time
 * and leave the blend to Between. LocalTime folds elapsed playback into the clip, while
 * EventsBetween works on unfolded time so that it can count each loop crossed.
 */
#include "platform/graphics/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace sg {

Vec3 ClipTrack::Sample(float time) const {
  if (keys.empty())
    return {};
  if (time <= keys.front().time)
    return keys.front().value;
  if (time >= keys.back().time)
    return keys.back().value;
  // With keys at 0, 1 and 2, time 1 finds index 2, so Between starts exactly on key 1.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  return Between(size_t(next - keys.begin()), time);
}

Vec3 ClipTrack::Sample(float time, size_t& cursor) const {
  const size_t n = keys.size();
  if (n == 0)
    return {};
  const Keyframe* k = keys.data();
  if (time <= k[0].time)
    return k[0].value;
  if (time >= k[n - 1].time)
    return k[n - 1].value;
  // The first key later than `time`, as the search finds it: the key before it is not later.
  // Playback stands on the remembered key or has moved on by one; otherwise search.
  size_t next = cursor;
  // A cursor of 0 makes next - 1 wrap to a huge number, so the range test fails before any key is
  // read.
  if (next - 1 < n - 1 && k[next - 1].time <= time && time < k[next].time)
    return Between(next, time);
  if (next < n - 1 && k[next].time <= time && time < k[next + 1].time) {
    cursor = next + 1;
    return Between(next + 1, time);
  }
  next = size_t(std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; }) -
                keys.begin());
  cursor = next;
  return Between(next, time);
}

Vec3 ClipTrack::Between(size_t next, float time) const {
  const Keyframe& b = keys[next];
  const Keyframe& a = keys[next - 1];
  const float span = b.time - a.time;
  float t = span > 0 ? (time - a.time) / span : 1;
  switch (interpolation) {
    case Interpolation::kStep:
      return a.value;
    case Interpolation::kSmooth:
      // Smoothstep: a quarter of the way gives 0.15625.
      t = t * t * (3 - 2 * t);
      break;
    case Interpolation::kLinear:
      break;
  }
  return Vec3::Lerp(a.value, b.value, t);
}

float AnimationClip::LocalTime(float elapsed) const {
  if (length <= 0)
    return 0;
  if (!loop)
    return std::clamp(elapsed, 0.0f, length);
  const float t = std::fmod(elapsed, length);
  // fmod keeps the sign: in a 2 s loop, -0.5 becomes 1.5.
  return t < 0 ? t + length : t;
}

std::vector<const ClipEvent*> AnimationClip::EventsBetween(float fromElapsed,
                                                           float toElapsed) const {
  std::vector<const ClipEvent*> out;
  if (events.empty() || toElapsed <= fromElapsed)
    return out;
  if (!loop || length <= 0) {
    for (const ClipEvent& e : events) {
      // Open on the left and closed on the right, so an event on the edge between two steps fires
      // once.
      if ((e.time > fromElapsed || (fromElapsed < 0 && e.time == 0)) && e.time <= toElapsed)
        out.push_back(&e);
    }
    return out;
  }
  // Walk the loops the step spans; each pass of an event fires it once.
  const float firstLoop = std::floor(std::max(fromElapsed, 0.0f) / length);
  // From 1.5 to 4.5 in a 2 s loop, an event at 1 is tried at 1, 3 and 5, and only 3 counts.
  for (float loopStart = firstLoop * length; loopStart <= toElapsed; loopStart += length) {
    for (const ClipEvent& e : events) {
      const float at = loopStart + e.time;
      if ((at > fromElapsed || (fromElapsed < 0 && at == 0)) && at <= toElapsed)
        out.push_back(&e);
    }
  }
  return out;
}

}  // namespace sg
