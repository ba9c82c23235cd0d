#include "games/fans/control_script.h"

#include <algorithm>

#include "games/fans/fans_keys.h"
#include "games/fans/fs_global.h"
#include "games/fans/l_camera_follow.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/random/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/joystick.h"

namespace sg {

namespace {
constexpr float kGrowth = 1.2f;
constexpr float kGrowthSeconds = 0.6f;
// Fans that join past the formation stand in one of its early slots meanwhile.
constexpr int kEarlySlotFirst = 4, kEarlySlotLast = 24;
}  // namespace

bool ControlScript::IsGrowthCount(int count) {
  return count == 40 || count == 80 || count == 120 || count == 160 || count == 200;
}

bool ControlScript::isPlayer() const {
  return gameObject().CompareTag(fans_keys::kPlayerTag);
}

void ControlScript::Start() {
  NextSlot = 0;
}

ControlScript::Slot ControlScript::TakeSlot(GameObject& part) {
  Slot slot;
  const int n = NextSlot;
  // A list shorter than the formation is treated like the end of the formation: no slot is ever
  // read past its end.
  const int kept = std::min(kLastKeptSlot, int(PlayerOffsetList.size()) - 1);
  if (n > kept) {
    slot.leavesSoon = true;
    const int last = std::min(kEarlySlotLast, int(PlayerOffsetList.size()) - 1);
    const int first = std::min(kEarlySlotFirst, last);
    if (last >= 0)
      slot.offset = PlayerOffsetList[size_t(Random::Range(first, last + 1))];
  } else {
    slot.offset = PlayerOffsetList[size_t(n)];
  }
  ++NextSlot;
  if (IsGrowthCount(NextSlot))
    Grow(part);
  return slot;
}

void ControlScript::Grow(GameObject& part) {
  if (!scaleKnown_) {
    grownScale_ = part.transform().localScale();
    scaleKnown_ = true;
  }
  // Each growth compounds on the ones still tweening, so two thresholds passed in one transfer
  // grow twice.
  grownScale_ = grownScale_ * kGrowth;
  Tween::ScaleTo(part, grownScale_, kGrowthSeconds);
  if (isPlayer() && LCameraFollow::instance != nullptr)
    LCameraFollow::instance->PlayerGrew();
}

Vec2 ControlScript::Stick() const {
  if (!joystick)
    return {};
  Vec2 stick = joystick->Direction();
  // One player on the device: the other keyboard sets (and pads) steer the same character.
  if (stick == Vec2{}) {
    for (int other = 1; other < kMaxPlayers; ++other)
      stick = stick + Input::PlayerAxes(other);
    if (stick.Length() > 1)
      stick = stick.Normalized();
  }
  return stick;
}

void ControlScript::FixedUpdate() {
  if (!FSGlobal::gamestart || autopilot || !joystick || !rb)
    return;
  const Vec3 v = rb->velocity();
  const Vec2 stick = Stick();
  rb->SetVelocity({stick.x * Speed, v.y, stick.y * Speed});
}

void ControlScript::Update() {
  if (!joystick || !rb || autopilot || Stick() == Vec2{})
    return;
  Vec3 v = rb->velocity();
  v.y = 0;
  if (v.SqrLength() > 1e-6f)
    transform().SetRotation(Quat::LookRotation(v));
}

}  // namespace sg
