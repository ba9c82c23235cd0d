#pragma once

#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Collider;
class GameObject;
class SphereCollider;

// A runner carries the ball when the ball is its child: these are the moves of the ball between
// runners and the field.
namespace ball_holding {

// The ball a runner carries, or null.
GameObject* HeldBall(const GameObject& runner);
// The ball becomes the runner's child at `localPosition`, kinematic, its collider off.
void Attach(GameObject& ball, GameObject& runner, Vec3 localPosition);
// The ball lies loose again where it is: no parent, a falling body, its collider on.
void Drop(GameObject& ball);
// What a contact touched: the runner or ball whose body the collider belongs to (a runner's
// sense sphere sits on a child), or the collider's own object (an end zone).
GameObject& ContactObject(Collider& other);
// The ball on the field: `cache` while it still stands, otherwise found again by its tag (a
// reset brings a new one) and kept in `cache`.
GameObject* FindBall(Ref<GameObject>& cache);
// A runner's sense sphere, whose contacts drive the game.
SphereCollider* SenseOf(const GameObject& runner);

}  // namespace ball_holding
}  // namespace sg
