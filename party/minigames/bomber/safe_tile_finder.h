#pragma once

#include <array>
#include <vector>

#include "party/minigames/bomber/arena/bomber_arena.h"
#include "platform/math/vec.h"

namespace sg {

// A bot's sensor: which floor tiles a lit marker or a burning explosion covers, and the nearest
// tile that neither does. A tile counts as threatened as soon as its marker appears, so a bot
// leaves at once instead of waiting for the blink.
class SafeTileFinder {
 public:
  using Danger = std::array<std::array<bool, bomber_arena::kCells>, bomber_arena::kCells>;

  // The tiles under every object tagged "BombMarker" or "Box" in the scene.
  static Danger Scan();
  // The centre of the safe tile nearest `from` (the tile under it when that one is safe); near
  // ties go to the tile nearer the floor's centre, exact ones to the side of `tieBias` (each bot
  // draws its own, so no colour is favoured by the order the tiles are searched). With every
  // tile threatened: the tile under `from`.
  static Vec2 NearestSafe(const Danger& danger, Vec2 from, Vec2 tieBias = {});
};

}  // namespace sg
