#pragma once

#include "party/minigames/common/boundary.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class Rigidbody2D;

// A zone bot that follows a ball inside a box: while the ball is inside or above its zone it
// runs at the ball (kept inside `playerBoundary`); once the ball drops below the zone it holds
// its starting line and shadows the ball's x with a small random offset. It starts thinking
// 1 s after it is enabled. Every trigger zone it enters is retagged "Field". The soccer scene
// plays its single bot with `SoccerPlayer`; this is the goalkeeper-like bot for scenes that
// want one.
class AiScript : public Component {
 public:
  float MaxMovementSpeed = 4;
  Ref<Rigidbody2D> rb;
  Vec2 startingPosition;
  Ref<Rigidbody2D> Puck;
  Ref<GameObject> PlayerBoundaryHolder;
  Boundary playerBoundary;
  Ref<GameObject> PuckBoundaryHolder;
  Boundary puckBoundary;
  Vec2 targetPosition;
  bool isFirstTimeInOpponentsHalf = true;
  float offsetXFromTarget = 0;
  Ref<GameObject> CheckTarget;  // carries the Sense that finds the ball
  bool StartThink = false;

  static constexpr float kThinkDelay = 1;

  AiScript();

  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace sg
