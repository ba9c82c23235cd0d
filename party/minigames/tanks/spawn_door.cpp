/*
 * Slides two leaves out and back after Play, which rewinds the age that Update then advances until
 * Duration.
 */
#include "party/minigames/tanks/spawn_door.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg {

void SpawnDoor::Play() {
  age_ = 0;
}

void SpawnDoor::Update() {
  if (age_ >= Duration)
    return;
  age_ += Time::deltaTime();
  // Open in the first half, close in the second.
  const float t = Clamp01(age_ / Duration);
  // The clamped last step gives sin(kPi), about 0, so the leaves finish closed.
  Place(std::sin(t * kPi));
}

void SpawnDoor::Place(float open) {
  if (LeftLeaf)
    LeftLeaf->transform().SetLocalPosition({-0.25f - open * OpenBy, 0, 0});
  if (RightLeaf)
    RightLeaf->transform().SetLocalPosition({0.25f + open * OpenBy, 0, 0});
}

}  // namespace sg
