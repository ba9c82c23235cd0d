/*
 * Entering a drop zone arms `IsPosition`; Update then counts WaitTime up to RandomCount, drops the
 * box and disarms, ready for the next zone. A "Finish" contact or the age limit removes the plane.
 */
#include "party/minigames/tanks/plane_script.h"

#include "party/minigames/tanks/tank_tags.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg {

void PlaneScript::Start() {
  if (auto* rb = gameObject().GetComponent<Rigidbody2D>())
    rb->AddForce(transform().right().xy() * ForcePower, ForceMode2D::kImpulse);
  // Drawn once per plane, so the same delay applies at each of its drop zones.
  RandomCount = Random::Range(0.1f, 0.5f);
}

void PlaneScript::Update() {
  const float dt = Time::deltaTime();
  age_ += dt;
  if (age_ >= LifeTime) {
    Destroy(&gameObject());
    return;
  }
  if (!IsPosition)
    return;
  WaitTime += dt;
  if (WaitTime >= RandomCount) {
    if (Box && SpawnTransform)
      Box.Instantiate(SpawnTransform->transform().position(), Quat::Identity());
    WaitTime = 0;
    IsPosition = false;
  }
}

void PlaneScript::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().CompareTag(tank_tags::kSpawnPos))
    IsPosition = true;
  else if (other.gameObject().CompareTag(tank_tags::kFinish))
    Destroy(&gameObject());
}

}  // namespace sg
