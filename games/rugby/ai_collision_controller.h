#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg {

class AIController;
class CapsuleCollider;
class CharacterAnimations;
class Collider;
class Data;
class GLQGameManager;
class Rigidbody;
class SphereCollider;

// A match bot's decisions and contacts: it chases the ball, picks it up, runs it to its end
// zone, and (red side only) tackles blue runners or fumbles when it meets one carrying the ball.
class AICollisionController : public Component {
 public:
  Ref<Data> thisData;
  Vec3 ballPos{0, 1.2f, 0.9f};
  Ref<Rigidbody> thisRB;
  Ref<SphereCollider> thisSC;
  Ref<CapsuleCollider> thisCC;
  Ref<AIController> aiController;
  Ref<CharacterAnimations> characterAnimScript;
  Ref<GLQGameManager> gmScript;
  Ref<GameObject> ballTrns;
  Ref<GameObject> endPointTrns;
  Ref<GameObject> destination;
  // Time knocked over since the last recovery.
  float numTime = 0;

  // A knock-over without a timed recovery of its own ends after this long.
  static constexpr float kKnockLimit = 4;
  static constexpr float kFumbleImpulse = 20;
  static constexpr float kFumbleSeconds = 0.3f;
  static constexpr float kTackleImpulse = 15;
  static constexpr float kTackleSeconds = 1;
  static constexpr float kThrowImpulse = 8;
  static constexpr float kHideSeconds = 2;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  // The start-up lookups: manager, record, body, colliders, steering, figure, ball, end zone.
  // (Named with a trailing underscore: a member called Ref would hide the handle template.)
  void Ref_();
  void CollidingTheBall(GameObject& ball);
  void TouchDown();
  bool isCarrying() const;
  // Back on its feet: steering, its sense sphere and a kinematic body again.
  static void Recover(GameObject& bot);

 private:
  Routine CollidingToOpponentWithBall();
  Routine CollidingToOpponentWithOutBall(Ref<GameObject> victim);
  void HideObject(GameObject& victim);
};

}  // namespace sg
