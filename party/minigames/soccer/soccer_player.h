#pragma once

#include <cstdint>
#include <string>

#include "party/framework/party_participant.h"
#include "party/minigames/common/boundary.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/ref.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace sg {

class AudioSource;
class GameObject;
class Joystick;
class Rigidbody2D;
class Sense;

// One footballer, human or bot. A human moves straight along its stick (a direct move of
// `MoveSpeed` per second at full deflection) and turns so that its local up points along the
// stick. A bot (`IsAIPlayer`, or a human under --autopilot) runs at the ball its sensor found,
// kept inside `playerBoundary`, facing it (taking it from behind, as seen from the goal it
// attacks); while it touches the ball and its facing ray (local
// x) sees the "Finish" it attacks, it dribbles toward that instead.
class SoccerPlayer : public PartyParticipant {
 public:
  float force = 3;  // push when it bumps another footballer
  float MoveSpeed = 4;
  Quat LastRotation;
  Ref<AudioSource> Source;  // footsteps
  Ref<Rigidbody2D> rb;
  ClipPtr Ball1, Ball2, Step1, Step2;
  float StepTimer = 0;
  std::string HorizontalAxys, VertivcalAxys;
  // The human's controls: its corner's on-screen stick (which adds its keys and gamepad), or,
  // without one, the keyboard set and gamepad of `player` (its colour slot).
  Ref<Joystick> stick;
  int player = 0;
  bool autopilot = false;  // a human driven by the bot logic

  // Bot.
  uint32_t layerMask = 0;  // every layer but "Bullet" when left 0
  Vec3 targetPosition;
  Ref<Sense> CheckTarget;
  Ref<GameObject> PlayerBoundaryHolder;
  Boundary playerBoundary;
  Ref<Rigidbody2D> Puck;
  bool BallColl = false;
  // The "Finish" this footballer scores at; null: any. A bot never dribbles at its own goal.
  Ref<GameObject> attackFinish;

  bool botControlled() const { return IsAIPlayer || autopilot; }
  bool moving() const { return moving_; }
  Vec2 Axes() const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;

 private:
  void HumanStep(float dt);
  void BotStep(float dt);
  void Face(Vec2 point);
  // Where a bot runs for the ball at `ball`: behind it as seen from the goal it attacks.
  Vec2 ApproachPoint(Vec2 ball) const;
  void Footsteps();

  bool moving_ = false;
  float dodge_ = 1;
  Vec2 pinAnchor_;    // where the ball was when it last moved on
  float pinned_ = 0;  // seconds the ball has stayed near pinAnchor_
};

}  // namespace sg
