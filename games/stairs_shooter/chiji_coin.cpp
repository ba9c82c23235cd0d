/*
 * Throws a coin upwards with a random sideways push, spins it, and counts it on creation, with no
 * pickup needed.
 */
#include "games/stairs_shooter/chiji_coin.h"

#include "games/stairs_shooter/game_events_collection.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg::stairs {

void ChijiCoin::Awake() {
  if (!rigid)
    rigid = gameObject().GetComponent<Rigidbody2D>();
  if (rigid) {
    // The upward impulse has a minimum of 3, so each coin rises even when its sideways push is
    // near 0.
    rigid->AddForce(Vec2{0, 1} * Random::Range(3.0f, 6.0f), ForceMode2D::kImpulse);
    rigid->AddForce(Vec2{1, 0} * Random::Range(-3.0f, 3.0f), ForceMode2D::kImpulse);
  }
  Destroy(&gameObject(), 3);
  if (GameEventsCollection::instance)
    GameEventsCollection::instance->GetCoin(1);
}

void ChijiCoin::Update() {
  // Scaled by the frame time, this is one full turn a second at any frame rate.
  transform().Rotate({0, 360 * Time::deltaTime(), 0});
}

}  // namespace sg::stairs
