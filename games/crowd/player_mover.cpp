#include "games/crowd/player_mover.h"

#include "games/crowd/crowd_autopilot.h"
#include "games/crowd/drag_pad.h"
#include "platform//input/input.h"
#include "platform/core/game_object.h"
#include "platform/math/quat.h"
#include "platform/physics3d/character_controller.h"
#include "platform/time/time.h"

namespace sg {

void PlayerMover::Update() {
  if (autopilot) {
    steering_ = autopilot->Heading();
  } else {
    // A new drag, or keys held: the latest of them steers.
    if (pad && !(pad->direction == lastPad_)) {
      lastPad_ = pad->direction;
      steering_ = pad->direction;
    }
    // Any of the keyboard sets (W A S D, the arrows, I J K L, the keypad) and the gamepads: one
    // player, every set.
    Vec2 axes{};
    for (int set = 0; set < kMaxPlayers; ++set)
      axes = axes + Input::PlayerAxes(set);
    if (axes.Length() > 0.1f)
      steering_ = Vec3{axes.x, 0, axes.y};
  }
  const Vec3 motion = transform().forward() * speed * Time::deltaTime();
  if (controller)
    controller->Move(motion);
  else
    transform().SetPosition(transform().position() + motion);
  Vec3 at = transform().position();
  if (at.y != 0) {
    at.y = 0;
    transform().SetPosition(at);
  }
  const Vec3 flat{steering_.x, 0, steering_.z};
  if (flat.SqrLength() > 1e-6f)
    transform().SetRotation(Quat::LookRotation(flat.Normalized()));
}

}  // namespace sg
