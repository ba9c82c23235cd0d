/*
 * Gives each child present at Start a random fall speed and spin, which Update applies by index,
 * scaled by frame time.
 */
#include "games/arena_brawler/podium_confetti.h"

#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg {

void PodiumConfetti::Start() {
  for (size_t i = 0; i < transform().children().size(); ++i) {
    // A factor of 0.7 to 1.3 makes the default 2.5 fall at 1.75 to 3.25 units a second.
    speeds_.push_back(fallSpeed * Random::Range(0.7f, 1.3f));
    spins_.push_back(Random::insideUnitSphere() * 360);
  }
}

void PodiumConfetti::Update() {
  const float dt = Time::deltaTime();
  const auto& pieces = transform().children();
  // The second bound covers children added after Start, which have no stored speed or spin.
  for (size_t i = 0; i < pieces.size() && i < speeds_.size(); ++i) {
    Transform& piece = *pieces[i];
    Vec3 at = piece.position();
    at.y -= speeds_[i] * dt;
    if (at.y < bottom)
      at.y = top;
    piece.SetPosition(at);
    piece.Rotate(spins_[i] * dt);
  }
}

}  // namespace sg
