#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/random/random.h"

namespace sg {

class RectTransform;

// Confetti made of small UI shapes that flutter down over the object's rectangle for as long as
// it is shown, each piece starting again at the top when it has fallen out. It draws from its
// own generator, so the show never changes the game's random sequence.
class ConfettiRain : public Component {
 public:
  int pieces = 36;
  float gravity = 260;  // reference units per second squared
  float maxFall = 420;  // terminal speed, reference units per second
  uint64_t seed = 1;

  void OnEnable() override;
  void Update() override;

  int pieceCount() const { return int(pieces_.size()); }

 private:
  struct Piece {
    Ref<RectTransform> rect;
    Vec2 velocity;
    float spin = 0, angle = 0, phase = 0;
  };
  void Spawn();
  void Restart(Piece& piece, bool anywhere);
  Vec2 Size() const;
  float Between(float a, float b);

  std::vector<Piece> pieces_;
  RandomGenerator generator_;
};

}  // namespace sg
