#pragma once

#include <array>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace sg {

class AudioSource;
class GameObject;
class GhostGameController;
class Joystick;
class Rigidbody2D;
class TargetFinder;

// A ghost: the one in the scene at the start, or one come back from a caught figure, which
// grows from nothing to `NormalScale`. A bot ghost (`IsAIPlayer`, or a human's under
// --autopilot) turns towards the figure its target finder found and pushes along its local
// right while it is slower than 3 units/s; a human's ghost moves straight along its stick at
// `Speed`. A figure it touches is caught: it leaves a grave, is reported to the controller
// (`AddName`) and comes back as a ghost of its colour (`GhostTemplateFor`). A figure touched by
// two ghosts in one step is caught once, and once the match is over nobody is caught.
class GhostAiPlayer : public Component {
 public:
  static constexpr float kBotTurnRate = 7;  // slerp factor per second
  static constexpr float kHumanTurnRate = 10;
  static constexpr float kPushBelow = 3;  // a bot ghost pushes only while slower than this

  bool IsSceneGhost = false;
  bool IsAIPlayer = false;
  bool IsSMove = false;
  std::string HorizontalAxys, VertivcalAxys;
  float Speed = 2;
  float AiSpeed = 2;
  Vec3 NormalScale{1, 1, 1};
  Ref<TargetFinder> CheckTarget;
  Ref<GameObject> Puck;
  Prefab deadFigure;
  std::array<Prefab, 4> humanGhosts;  // by colour slot
  std::array<Prefab, 4> botGhosts;
  ClipPtr GhostLaugh;
  Ref<AudioSource> Source;
  float MoveSpeed = 0;
  Quat LastRotation;

  // Scene wiring beyond the designed fields.
  Ref<Joystick> stick;     // a human's ghost: its corner's stick (keys and gamepad included)
  int player = 0;          // keyboard set and gamepad when there is no stick
  bool autopilot = false;  // a human's ghost driven by the bot logic
  Ref<GhostGameController> controller;

  bool botControlled() const { return IsAIPlayer || autopilot; }
  Vec2 Axes() const;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

 private:
  void Catch(GameObject& figure);
  GhostGameController* Controller();

  Ref<Rigidbody2D> rb_;
};

}  // namespace sg
