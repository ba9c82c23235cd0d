/*
 * Moves a ball by its own reflection rule in place of the solver's answer. Start sets the launch
 * velocity, FixedUpdate records the velocity, and OnCollisionEnter2D reflects that record. A goal
 * line or old age ends the ball, and scored_ and gone_ keep it from being counted twice.
 */
#include "party/minigames/bumper_cars/metal_ball_script.h"

#include "party/minigames/bumper_cars/bumper_car_game_controller.h"
#include "party/minigames/bumper_cars/bumper_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg {

MetalBallScript::MetalBallScript() {
  // Invoke finds these by name, so the strings here and in the Invoke calls must match.
  Expose("ChangeLayer", [this] { ChangeLayer(); });
  Expose("DestroyObject", [this] { DestroyObject(); });
}

Vec2 MetalBallScript::Bounce(Vec2 velocity, Vec2 normal, bool hitCar) {
  const Vec2 n = normal.Normalized();
  // A ball at 4 leaves at 6, which is past the limit, so repeated car hits can't speed it up
  // without end.
  const bool boost = hitCar && velocity.Length() < kSlowSpeed;
  const Vec2 v = boost ? velocity * kCarBoost : velocity;
  // A car hit with velocity (3, -1) and normal (0, 1): the length 3.16 is below 5, so v is (4.5,
  // -1.5), the dot product is -1.5 and the result is (4.5, 1.5).
  return v - n * (2 * Vec2::Dot(v, n));
}

void MetalBallScript::Start() {
  if (!rb)
    rb = gameObject().GetComponent<Rigidbody2D>();
  if (!MyCollider)
    MyCollider = gameObject().GetComponent<Collider2D>();
  if (!Source)
    Source = gameObject().GetComponent<AudioSource>();
  if (!BGC) {
    if (GameObject* camera = GameObject::Find("Main Camera"))
      BGC = camera->GetComponent<BumperCarGameController>();
  }
  if (rb) {
    rb->SetVelocity(transform().up().xy() * Speed);
    // Recorded here too, so that a contact before the first FixedUpdate has a velocity to reflect.
    oldVel = rb->velocity();
    mySpeed = oldVel.Length();
  }
  Play(SpawnSound);
  Invoke("ChangeLayer", kSpawnSeconds);
}

void MetalBallScript::Update() {
  age_ += Time::deltaTime();
  // A ball that has scored is left to its pending DestroyObject call and is not reported as lost.
  if (!scored_ && !gone_ && age_ >= MaxLifeTime) {
    gone_ = true;
    if (BGC)
      BGC->BallLost();
    Destroy(&gameObject());
  }
}

void MetalBallScript::FixedUpdate() {
  if (!rb)
    return;
  oldVel = rb->velocity();
  mySpeed = oldVel.Length();
}

void MetalBallScript::OnCollisionEnter2D(const Collision2D& collision) {
  if (!rb || collision.contacts.empty())
    return;
  const bool car =
      collision.gameObject != nullptr && collision.gameObject->CompareTag(bumper_tags::kCarTag);
  // The contact may already have changed the body's own velocity, so the recorded one is
  // reflected.
  rb->SetVelocity(Bounce(oldVel, collision.contacts.front().normal, car));
  if (car)
    Play(HitSound3);
  else
    Play(Random::Range(0, 2) == 0 ? HitSound1 : HitSound2);
}

void MetalBallScript::OnTriggerEnter2D(Collider2D& other) {
  int side = -1;
  for (int i = 0; i < 4; ++i) {
    if (other.gameObject().CompareTag(bumper_tags::kGoalTags[size_t(i)]))
      side = i;
  }
  // A ball costs one life at most, whatever it crosses on its way out.
  if (side < 0 || scored_ || gone_)
    return;
  scored_ = true;
  if (BGC)
    BGC->TeamScored(side);
  Invoke("DestroyObject", kAfterGoalSeconds);
  Play(Random::Range(0, 2) == 0 ? TriggerSound1 : TriggerSound2);
}

void MetalBallScript::ChangeLayer() {
  gameObject().SetLayer(0);
}

void MetalBallScript::DestroyObject() {
  gone_ = true;
  Destroy(&gameObject());
}

void MetalBallScript::Play(const ClipPtr& clip) {
  if (Source && clip)
    Source->PlayOneShot(clip);
}

}  // namespace sg
