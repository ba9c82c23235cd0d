/*
 * Moves one bumper car along its side of the arena, driven by a player's button or by the ball a
 * bot sees. Input is read in Update and movement happens in FixedUpdate, with `curSpeed` and
 * `IsStart` carrying a human's press from one to the other. Human cars move through the transform,
 * bots through the rigidbody. Both stop once the controller reports game over.
 */
#include "party/minigames/bumper_cars/ball_playerscript.h"

#include "party/minigames/bumper_cars/bumper_car_game_controller.h"
#include "party/minigames/common/sense.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg {

BallPlayerscript::BallPlayerscript() {
  Expose("PressButton", [this] { PressButton(); });
}

void BallPlayerscript::Start() {
  if (!rb)
    rb = gameObject().GetComponent<Rigidbody2D>();
  if (!IsAIPlayer)
    return;
  if (CheckTarget) {
    sense = CheckTarget->GetComponent<Sense>();
    if (sense)
      sense->SetEnabled(true);
  }
  if (rb)
    rb->SetIsKinematic(false);
  playerBoundary = Boundary::FromHolder(PlayerBoundaryHolder.get());
}

void BallPlayerscript::Update() {
  if (!IsAIPlayer && Input::PlayerActionDown(player))
    PressButton();
}

bool BallPlayerscript::Stopped() const {
  return BGC && BGC->IsGameOver;
}

void BallPlayerscript::PressButton() {
  if (IsAIPlayer || Stopped())
    return;
  IsStart = true;
  float tilt = 0;
  // `RandomSpeed` works as a two-way switch: it starts at 0, so with a Speed of 5 successive
  // presses give -5, 5, -5.
  if (RandomSpeed <= 0) {
    RandomSpeed = 1;
    tilt = kTiltDegrees;
    curSpeed = -Speed;
  } else {
    RandomSpeed = 0;
    tilt = -kTiltDegrees;
    curSpeed = Speed;
  }
  // The picture leans towards where the car is going.
  if (CarObject)
    CarObject->transform().SetLocalEulerAngles({0, 0, tilt});
}

void BallPlayerscript::FixedUpdate() {
  if (Stopped())
    return;
  const float dt = Time::fixedDeltaTime();
  if (IsAIPlayer)
    DriveBot(dt);
  else if (IsStart)
    DriveHuman(dt);
}

void BallPlayerscript::DriveHuman(float dt) {
  Transform& t = transform();
  Vec3 p = t.position() + t.right() * (curSpeed * dt);
  if (IsXPos)
    p.x = Clamp(p.x, MinPosition.x, MaxPosition.x);
  else
    p.y = Clamp(p.y, MinPosition.y, MaxPosition.y);
  t.SetPosition(p);
}

void BallPlayerscript::DriveBot(float dt) {
  Puck = sense ? sense->Puck : Ref<Rigidbody2D>();
  if (!Puck || !rb)
    return;
  const float f = Random::Range(0.5f, 1.0f);
  // The lower bound is itself random: with a Speed of 5 and f at 0.6 the draw lies between 3 and
  // 5.
  const float speed = Random::Range(Speed * f, Speed);
  const Vec2 ball = Puck->position();
  const Vec2 here = rb->position();
  const Vec2 inBox = playerBoundary.Clamp(ball);
  // The car keeps its own coordinate across the track, so a ball nearing the goal can't pull it
  // off its line.
  targetPosition = IsXPos ? Vec2{inBox.x, here.y} : Vec2{here.x, inBox.y};
  rb->MovePosition(Vec2::MoveTowards(here, targetPosition, speed * dt));
}

}  // namespace sg
