#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg::arena_layouts {

// A flat piece of floor: its top at the arena's surface (height 0), `size` across in x and z,
// turned `yaw` degrees about the vertical.
struct Slab {
  Vec2 centre;
  Vec2 size;
  float yaw = 0;
};

// What stands on the floor.
enum class BlockKind {
  kCrate,   // a low box a thrown character may land on
  kPillar,  // a tall round column nobody walks through
  kBumper,  // a low rail along an edge: it catches a low throw, not a high one
};
struct Block {
  BlockKind kind = BlockKind::kCrate;
  Vec2 centre;
  Vec2 size;  // across in x and z (a pillar's x is its diameter)
  float height = 1;
  float yaw = 0;
};

// One floating arena "s1" .. "s6".
struct ArenaLayout {
  std::string scene;
  std::string title;
  std::vector<Slab> floor;
  std::vector<Block> blocks;
  // Where the six characters start, the player's first; each about as far from an edge and
  // from its neighbours as the others, so that no start is a worse one.
  std::vector<Vec2> starts;
  Color top, side, accent, sky;
};

const std::vector<ArenaLayout>& ArenaLayouts();
// The layout of that scene, or null.
const ArenaLayout* ArenaLayoutOf(const std::string& scene);
// True when the point is over some floor slab.
bool OnFloor(const ArenaLayout& layout, Vec2 point);

}  // namespace sg::arena_layouts
