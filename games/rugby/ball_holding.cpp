/*
 * Keeps the carrying state in the hierarchy alone: `Attach` and `Drop` change the ball's parent,
 * and `HeldBall` reads it back. Body and collider are switched in step with the parent, so a move
 * made by hand would leave them out of line.
 */
#include "games/rugby/ball_holding.h"

#include "games/rugby/rugby_keys.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/capsule_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"

namespace sg::ball_holding {

// Looks at direct children only. A ball awaiting destruction may still be a child and must not
// count as held.
GameObject* HeldBall(const GameObject& runner) {
  for (Transform* child : runner.transform().children()) {
    GameObject& go = child->gameObject();
    if (go.CompareTag(rugby_keys::kBallTag) && !go.isDestroyPending())
      return &go;
  }
  return nullptr;
}

void Attach(GameObject& ball, GameObject& runner, Vec3 localPosition) {
  if (auto* collider = ball.GetComponent<CapsuleCollider>())
    collider->SetEnabled(false);
  if (auto* body = ball.GetComponent<Rigidbody>())
    body->SetIsKinematic(true);
  // The world pose is not kept, as the local position is set right after.
  ball.transform().SetParent(&runner.transform(), false);
  ball.transform().SetLocalPosition(localPosition);
}

void Drop(GameObject& ball) {
  ball.transform().SetParent(nullptr, true);
  if (auto* body = ball.GetComponent<Rigidbody>()) {
    // Made non-kinematic first, so that the velocity applies. Zeroing it lets the ball fall from
    // rest instead of keeping earlier motion.
    body->SetIsKinematic(false);
    body->SetVelocity({});
  }
  if (auto* collider = ball.GetComponent<CapsuleCollider>())
    collider->SetEnabled(true);
}

GameObject& ContactObject(Collider& other) {
  if (Rigidbody* body = other.attachedRigidbody())
    return body->gameObject();
  return other.gameObject();
}

// Null when there is no ball; the next call then searches again.
GameObject* FindBall(Ref<GameObject>& cache) {
  if (!cache || cache->isDestroyPending())
    cache = GameObject::FindWithTag(rugby_keys::kBallTag);
  return cache.get();
}

SphereCollider* SenseOf(const GameObject& runner) {
  return runner.GetComponentInChildren<SphereCollider>(true);
}

}  // namespace sg::ball_holding
