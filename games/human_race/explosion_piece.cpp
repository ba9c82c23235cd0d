/*
 * Moves, spins and shrinks a piece each frame from its starting scale, then disables the component
 * once the scale reaches zero.
 */
#include "games/human_race/explosion_piece.h"

#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg {

void ExplosionPiece::Start() {
  startScale_ = transform().localScale();
}

void ExplosionPiece::Update() {
  const float dt = Time::deltaTime();
  age_ += dt;
  velocity.y -= gravity * dt;
  transform().Translate(velocity * dt, Space::kWorld);
  transform().Rotate(spin * dt);
  // With 1.2 s, an age of 0.3 leaves 0.75 of the starting scale; a zero or negative duration skips
  // the division and hides the piece on its first update.
  const float left = shrinkSeconds > 0 ? Clamp01(1 - age_ / shrinkSeconds) : 0;
  transform().SetLocalScale(startScale_ * left);
  if (left <= 0)
    SetEnabled(false);
}

}  // namespace sg
