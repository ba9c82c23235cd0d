#pragma once

#include "party/framework/party_participant.h"
#include "party/minigames/common/boundary.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class BumperCarGameController;
class GameObject;
class Rigidbody2D;
class Sense;

// One bumper car on its side of the arena. A human car moves along its local x axis, and every
// press of its one button reverses it (the first press sends it backwards); its track ends stop
// it. A bot car (`IsAIPlayer`, set before it starts) follows the nearest ball its `Sense` sees,
// inside its `playerBoundary`, at a speed drawn afresh every step. Cars stop with the match.
class BallPlayerscript : public PartyParticipant {
 public:
  BallPlayerscript();

  bool IsStart = false;
  float Speed = 5;
  float curSpeed = 0;
  int RandomSpeed = 0;  // 0: the next press sends the car backwards, 1: forwards
  Ref<GameObject> CarObject;
  Vec3 MinPosition, MaxPosition;
  bool IsXPos = true;
  Ref<GameObject> CheckTarget;
  Ref<Sense> sense;  // `Sense` in the design's field list
  Ref<Rigidbody2D> rb;
  Ref<GameObject> PlayerBoundaryHolder;
  Boundary playerBoundary;
  Ref<Rigidbody2D> Puck;
  Vec2 targetPosition;

  Ref<BumperCarGameController> BGC;
  int player = 0;  // whose keyboard set and gamepad press the button (the colour slot)

  static constexpr float kTiltDegrees = 4;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void PressButton();

 private:
  bool Stopped() const;
  void DriveHuman(float dt);
  void DriveBot(float dt);
};

}  // namespace sg
