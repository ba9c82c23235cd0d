#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Collider2D;
class SpriteRenderer;

// A course piece that comes and goes in a steady beat: live (its collider on, its sprites at
// their own colour) for `onSeconds` of every `period`, then out of the way and faded for the
// rest. The beat is shifted by `phase`, drawn anew every race, so the runners meet it at a
// different moment each time and who is lucky there has nothing to do with where they started.
class PulseScript : public Component {
 public:
  float period = 2;
  float onSeconds = 1;
  float phase = 0;
  float fadedAlpha = 0.25f;  // a share of each sprite's own alpha while the piece is away
  Ref<Collider2D> piece;
  // A solid piece does not come back while anything on these layers stands where it would be
  // (`clearSize`, centred on the piece): it waits until the place is free, rather than rise
  // into a runner and throw it out of the course.
  uint32_t keepClearOf = 0;
  Vec2 clearSize;
  std::vector<Ref<SpriteRenderer>> sprites;

  // Live at game time `t` (always, without a period).
  bool IsOnAt(double t) const;

  void Start() override;
  void FixedUpdate() override;

 private:
  bool Blocked() const;
  void Show(bool on);
  bool on_ = true;
  bool shown_ = false;
  std::vector<float> ownAlpha_;
};

}  // namespace sg
