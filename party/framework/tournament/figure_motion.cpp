/*
 * Works out a whole pose each frame from the clip's name and time, then writes it to the shapes.
 * Nothing accumulates between frames, so a change of clip needs no reset. Start has to run before
 * the first Update, because offsets are added to the rest position it records.
 */
#include "party/framework/tournament/figure_motion.h"

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/time/time.h"
#include "platform/ui/rect_transform.h"

namespace sg {

namespace {
// The absolute sine touches zero every pi / rate seconds, so a rate of 6 gives a hop about every
// 0.52 seconds.
float Bounce(float t, float rate) {
  return std::fabs(std::sin(t * rate));
}
void Rotate(const Ref<GameObject>& part, float degrees) {
  if (part)
    part->transform().SetLocalEulerAngles({0, 0, degrees});
}
}  // namespace

void FigureMotion::Start() {
  if (!animator)
    animator = gameObject().GetComponent<Animator>();
  if (body)
    rest_ = body->anchoredPosition;
  // Figures side by side should not sway in step.
  idlePhase_ = body ? rest_.x * 0.01f : 0;
}

// Fields a branch leaves alone keep Pose's defaults: the idle branch, for one, has the arms at -20
// and 20 degrees.
FigureMotion::Pose FigureMotion::PoseFor(const std::string& clip, float t) const {
  Pose p;
  if (clip == "WinDance1") {  // hops with both arms waving
    p.offset.y = 40 * Bounce(t, 6);
    p.leftArm = -150 + 30 * std::sin(t * 12);
    p.rightArm = 150 - 30 * std::sin(t * 12);
  } else if (clip == "WinDance2") {  // side to side sway
    p.offset.x = 24 * std::sin(t * 5);
    p.tilt = -12 * std::sin(t * 5);
    p.leftArm = -110;
    p.rightArm = 110;
  } else if (clip == "WinDance3") {  // squash and jump
    const float s = std::sin(t * 8);
    // Height shrinks by as much as width grows: at s = 1 the body is 1.08 wide and 0.92 high.
    p.scale = {1 + 0.08f * s, 1 - 0.08f * s};
    p.offset.y = 30 * Bounce(t, 4);
    p.leftArm = -60;
    p.rightArm = 60;
  } else if (clip == "WinDance4") {  // windmill arms
    p.leftArm = -std::fmod(t * 360, 360.0f);
    p.rightArm = std::fmod(t * 360, 360.0f);
    p.offset.y = 12 * Bounce(t, 6);
  } else if (clip == "WinDance5") {  // shimmy
    p.offset.x = 10 * std::sin(t * 22);
    p.leftArm = -160;
    p.rightArm = 160;
    p.scale = {1, 1 + 0.04f * std::sin(t * 11)};
  } else if (clip == "SadAnimation1") {  // droops
    p.scale = {1.04f, 0.9f};
    p.tilt = -8;
    p.leftArm = -4;
    p.rightArm = 4;
    p.sad = true;
  } else if (clip == "SadAnimation2") {  // shakes its head, ever slower
    // The rate stays the same while the swing narrows, from 7 degrees to about 0.95 after 5
    // seconds.
    p.tilt = 7 * std::sin(t * 9) * std::exp(-t * 0.4f);
    p.offset.y = -12;
    p.leftArm = -6;
    p.rightArm = 6;
    p.sad = true;
  } else if (clip == "SadAnimation3") {  // sinks down
    // Takes one second to sink 30 units, then stays there.
    p.offset.y = -30 * std::min(t, 1.0f);
    p.scale = {1, 0.94f};
    p.leftArm = -2;
    p.rightArm = 2;
    p.sad = true;
  } else if (clip == "Winner") {  // big jumps, arms high
    p.offset.y = 45 * Bounce(t, 4);
    p.scale = {1.08f, 1.08f};
    p.leftArm = -170;
    p.rightArm = 170;
  } else {  // idle
    p.scale = {1, 1 + 0.015f * std::sin(t * 2 + idlePhase_)};
  }
  return p;
}

void FigureMotion::Apply(const Pose& pose) {
  if (body) {
    body->anchoredPosition = rest_ + pose.offset;
    body->transform().SetLocalScale({pose.scale.x, pose.scale.y, 1});
    body->transform().SetLocalEulerAngles({0, 0, pose.tilt});
  }
  Rotate(leftArm, pose.leftArm);
  Rotate(rightArm, pose.rightArm);
  if (smile)
    smile->SetActive(!pose.sad);
  if (frown)
    frown->SetActive(pose.sad);
}

void FigureMotion::Update() {
  const std::string clip = animator ? animator->currentClip() : std::string();
  // Without a clip the game clock drives the idle sway, so a figure that has no animator still
  // moves.
  const float t = animator && !clip.empty() ? animator->clipTime() : Time::time();
  Apply(PoseFor(clip, t));
}

}  // namespace sg
