/*
 * Turns an animator's triggers, bools, floats and clip name into one looping motion and builds the
 * matrix its figure is drawn with. LocalMotion first records new triggers through Observe, then
 * takes the strongest state from StateOf and shapes it for a flat or a solid figure, with a brief
 * squash on top. Memory per animator lives in seen_, keyed by instance id, and only Observe adds
 * to it. The pose is computed from time alone, so none is carried from frame to frame.
 */
#include "platform/present/animator_motion.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/math/quat.h"

namespace sg {

namespace {

constexpr double kSquashSeconds = 0.25;

struct Keyword {
  std::string_view word;
  MotionKind kind;
};

// Stronger states first: a winner who is also running celebrates.
constexpr std::array<Keyword, 17> kKeywords = {{
    {"dance", MotionKind::kCelebrate},
    {"win", MotionKind::kCelebrate},
    {"victory", MotionKind::kCelebrate},
    {"celebrat", MotionKind::kCelebrate},
    {"happy", MotionKind::kCelebrate},
    {"cheer", MotionKind::kCelebrate},
    {"sad", MotionKind::kSad},
    {"lose", MotionKind::kSad},
    {"defeat", MotionKind::kSad},
    {"cry", MotionKind::kSad},
    {"dead", MotionKind::kSad},
    {"die", MotionKind::kSad},
    {"fail", MotionKind::kSad},
    {"run", MotionKind::kRun},
    {"sprint", MotionKind::kRun},
    {"walk", MotionKind::kWalk},
    {"move", MotionKind::kWalk},
}};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Higher is stronger.
int Strength(MotionKind k) {
  switch (k) {
    case MotionKind::kCelebrate:
      return 5;
    case MotionKind::kSad:
      return 4;
    case MotionKind::kRun:
      return 3;
    case MotionKind::kWalk:
      return 2;
    case MotionKind::kIdle:
      return 1;
    case MotionKind::kNone:
      return 0;
  }
  return 0;
}

MotionKind Stronger(MotionKind a, MotionKind b) {
  return Strength(a) >= Strength(b) ? a : b;
}

// Folding the sine with fabs doubles the beat and keeps the figure from dipping below its resting
// height: the walk's 0.9 cycles per second give 1.8 bobs. Celebrating turns 240 degrees a second,
// a full turn every 1.5 seconds.
Mat4 Motion3D(MotionKind kind, float t) {
  const float tau = 2 * kPi;
  switch (kind) {
    case MotionKind::kIdle:
      return Mat4::Scale({1, 1 + 0.015f * std::sin(tau * 0.8f * t), 1});
    case MotionKind::kWalk:
      return Mat4::Translate({0, 0.06f * std::fabs(std::sin(tau * 0.9f * t)), 0});
    case MotionKind::kRun:
      return Mat4::Translate({0, 0.12f * std::fabs(std::sin(tau * 1.4f * t)), 0}) *
             Mat4::Rotate(Quat::Euler(8, 0, 0));
    case MotionKind::kCelebrate:
      return Mat4::Translate({0, 0.25f * std::fabs(std::sin(tau * 1.0f * t)), 0}) *
             Mat4::Rotate(Quat::Euler(0, std::fmod(t * 240, 360.0f), 0));
    case MotionKind::kSad:
      return Mat4::Rotate(Quat::Euler(18, 6 * std::sin(tau * 0.3f * t), 0)) *
             Mat4::Scale({1, 0.9f, 1});
    case MotionKind::kNone:
      break;
  }
  return Mat4::Identity();
}

// Rotations are about z only, which keeps the picture facing the viewer. Celebrating swings 20
// degrees either way while the scale runs between 1.02 and 1.18.
Mat4 Motion2D(MotionKind kind, float t) {
  const float tau = 2 * kPi;
  switch (kind) {
    case MotionKind::kIdle:
      return Mat4::Scale(Vec3{1, 1, 1} * (1 + 0.015f * std::sin(tau * 0.8f * t)));
    case MotionKind::kWalk:
      return Mat4::Scale(Vec3{1, 1, 1} * (1 + 0.03f * std::fabs(std::sin(tau * 1.8f * t))));
    case MotionKind::kRun:
      return Mat4::Scale(Vec3{1, 1, 1} * (1 + 0.06f * std::fabs(std::sin(tau * 2.8f * t))));
    case MotionKind::kCelebrate:
      return Mat4::Rotate(Quat::Euler(0, 0, 20 * std::sin(tau * 2 * t))) *
             Mat4::Scale(Vec3{1, 1, 1} * (1.1f + 0.08f * std::sin(tau * 2 * t)));
    case MotionKind::kSad:
      return Mat4::Rotate(Quat::Euler(0, 0, 10)) * Mat4::Scale({0.85f, 0.85f, 1});
    case MotionKind::kNone:
      break;
  }
  return Mat4::Identity();
}

}  // namespace

// Matches substrings and the first table hit wins, so "run_win" celebrates. Idle is tested ahead
// of the table, so "idle_sad" is kIdle.
MotionKind MotionKindForName(std::string_view name) {
  const std::string lower = Lower(name);
  if (lower.find("idle") != std::string::npos)
    return MotionKind::kIdle;
  for (const Keyword& k : kKeywords) {
    if (lower.find(k.word) != std::string::npos)
      return k.kind;
  }
  return MotionKind::kNone;
}

AnimatorMotion::Seen& AnimatorMotion::Observe(const Animator& animator, double time) {
  auto [it, fresh] = seen_.try_emplace(animator.instanceId());
  Seen& seen = it->second;
  // Decided on the first look only; meshes added later change nothing until Forget.
  if (fresh)
    seen.flat = animator.gameObject().GetComponentInChildren<MeshRenderer>(true) == nullptr;
  // The most recent state trigger wins; with several new ones in one frame, the strongest.
  MotionKind newest = MotionKind::kNone;
  bool squash = false;
  for (const auto& [name, count] : animator.triggerCounts()) {
    int& known = seen.triggerCounts[name];
    if (count == known)
      continue;
    // Counts met on the first look may be old: a state trigger among them still sets the state,
    // but a past jump or hit must not squash now.
    const bool firstLook = fresh;
    known = count;
    const MotionKind kind = MotionKindForName(name);
    if (kind != MotionKind::kNone)
      newest = Stronger(newest, kind);
    else if (!firstLook)
      squash = true;
  }
  // Replaces even a stronger earlier state, so "idle" fired after "win" ends the celebration;
  // strength ranks only triggers found in the same call.
  if (newest != MotionKind::kNone)
    seen.triggeredState = newest;
  if (squash)
    seen.squashStart = time;
  return seen;
}

MotionKind AnimatorMotion::StateOf(const Animator& animator) {
  auto it = seen_.find(animator.instanceId());
  // Looks up without inserting: an entry made here would no longer be fresh to Observe, which
  // would then skip the mesh check.
  MotionKind state = it != seen_.end() ? it->second.triggeredState : MotionKind::kNone;
  for (const auto& [name, on] : animator.bools()) {
    if (on)
      state = Stronger(state, MotionKindForName(name));
  }
  if (!animator.currentClip().empty())
    state = Stronger(state, MotionKindForName(animator.currentClip()));
  for (const auto& [name, value] : animator.floats()) {
    if (Lower(name).find("speed") == std::string::npos)
      continue;
    const float v = std::fabs(value);
    // The sign is dropped, so a speed of -3 runs. A slow value yields kNone, which never weakens a
    // state found above.
    state = Stronger(state, v >= 2.5f   ? MotionKind::kRun
                            : v > 0.05f ? MotionKind::kWalk
                                        : MotionKind::kNone);
  }
  return state;
}

Mat4 AnimatorMotion::LocalMotion(const Animator& animator, double time) {
  // Must come before StateOf, so a trigger fired this frame already shows.
  const Seen& seen = Observe(animator, time);
  // Wrapping at an hour keeps the float precise, and every motion above completes whole cycles in
  // 3600 seconds, so the wrap does not jump. A negative speed counts as 0 and holds the pose.
  const float t = float(std::fmod(time * std::max(0.0f, animator.speed), 3600.0));
  const MotionKind state = StateOf(animator);
  Mat4 motion = seen.flat ? Motion2D(state, t) : Motion3D(state, t);
  if (seen.squashStart >= 0 && time - seen.squashStart < kSquashSeconds) {
    // Half a sine wave: 0 at the start, 1 after 0.125 seconds, where the figure is 1.12 wide and
    // 0.75 tall, then back to 0. It runs on unscaled time, so the animator's speed does not
    // stretch it.
    const float s = std::sin(kPi * float((time - seen.squashStart) / kSquashSeconds));
    motion = motion * Mat4::Scale({1 + 0.12f * s, 1 - 0.25f * s, seen.flat ? 1 : 1 + 0.12f * s});
  }
  return motion;
}

}  // namespace sg
