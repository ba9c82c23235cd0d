#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg {

class CharacterAnimations;
class Collider;
class Data;
class GLQGameManager;
class Rigidbody;
class SphereCollider;

// The player's runner and its contacts: picking up the ball, scoring in the blue end zone (once
// per runner), losing the ball to a red bot, and knocking red bots away.
class GLQPlayerController : public Component {
 public:
  bool isCarringBall = false;
  bool playerMovingBack = false;
  bool touchDown = false;
  Ref<CharacterAnimations> characterAnimScript;
  Vec3 ballPos{0, 1.25f, 1.25f};
  Ref<Rigidbody> rigidBody;
  Ref<SphereCollider> sense;
  bool collidingWithBall = false;
  bool collidingWithoutBall = false;
  Ref<GLQGameManager> gamemanager;
  Ref<GameObject> tempBall;
  Ref<Data> aiData;

  static constexpr float kKnockBackImpulse = 10;
  static constexpr float kKnockBackSeconds = 0.45f;
  // The red bot's flight: (1, 1, 0) times this times the frame time.
  static constexpr float kKnockAwayImpulse = 450;
  static constexpr float kKnockAwayLifetime = 2;
  static constexpr float kKnockAwayFlag = 0.2f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void PickUp(GameObject& ball);
  Routine LoseBall();
  Routine KnockAway(Ref<GameObject> bot);
};

}  // namespace sg
