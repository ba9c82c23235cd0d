#pragma once

#include <string>
#include <vector>

#include "games/human_race/direction_trigger.h"
#include "games/human_race/random_material.h"
#include "platform/math/vec.h"

namespace sg::course {

// A level's course, seen from the side: x to the right, y up, in world units. Every piece is a
// box spanning the course's depth (z from -kDepth/2 to +kDepth/2). A lap is a closed loop through
// the pieces; the runners start just past the finish line, facing right.

inline constexpr float kDepth = 3;
// Jump zones on a wall are slabs against its face, cut into short segments stacked up the wall.
// A runner that meets the wall slides down (or up) across the segments and enters a new one
// every segment height, so it always gets another jump while it is at the wall, even when its
// first request came a frame before its wall ray (CharacterMovement::kWallRayLength) saw the wall.
inline constexpr float kZoneThickness = 0.2f;
inline constexpr float kZoneSegment = 1.0f;

struct Rect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  Vec2 center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool operator==(const Rect&) const = default;
};

// A solid piece: floor, wall or ledge.
struct Block {
  Rect rect;
  Meshes look = Meshes::platforms;
};

// A bot entering it jumps with `probability` percent.
struct JumpZone {
  Rect rect;
  int probability = 100;
};

// A launch pad whose top is centred at `at` (on a floor).
struct Pad {
  Vec2 at;
};

struct Turn {
  Rect rect;
  Direction direction;
};

// An obstacle box that loops along `path` (its centre's waypoints) at `speed`.
struct Mover {
  Vec2 size;
  std::vector<Vec2> path;
  float speed = 2;
};

// The runners' scene values for a course. Gravity is added per frame (see CharacterMovement), so
// these hold for the engine's 60 frames per second: with a factor of 0.1 the pull is 6 g, a jump
// of 18.5 rises about 2.9 units and a pad launch (30) about 7.6.
struct RunnerTuning {
  float moveSpeed = 5;
  float jumpForce = 18.5f;
  float gravityMultiplyier = 0.1f;
};

struct Course {
  std::string title;
  RunnerTuning runners;
  Vec2 start;  // where the first runner stands; the others stand in lanes behind it in depth
  Rect finish;
  Rect bounds;  // what the camera may show; every piece lies inside it
  std::vector<Block> blocks;
  std::vector<JumpZone> jumps;
  std::vector<Pad> pads;
  std::vector<Turn> turns;
  std::vector<Rect> checkpoints;
  std::vector<Mover> movers;
  // Close enough that the player's runner stands a sixth of the screen tall (see the level
  // scene's field of view); the rig leads it towards the running direction.
  Vec3 cameraOffset{0, 1.4f, -6};
};

// Helpers that keep the tables readable.
inline Rect Box(float x0, float y0, float x1, float y1) {
  return {x0, y0, x1, y1};
}
enum class Face { kLeft, kRight };  // the left face is met running right

// Wall-jump zones up the `face` of a wall whose face is at x, from y0 to y1.
inline std::vector<JumpZone> WallZones(float x, Face face, float y0, float y1,
                                       int probability = 100) {
  std::vector<JumpZone> out;
  const float x0 = face == Face::kLeft ? x - kZoneThickness : x;
  for (float y = y0; y < y1 - 0.01f; y += kZoneSegment)
    out.push_back(
        {{x0, y, x0 + kZoneThickness, y + kZoneSegment < y1 ? y + kZoneSegment : y1}, probability});
  return out;
}
template <class T>
void Append(std::vector<T>& to, const std::vector<T>& more) {
  to.insert(to.end(), more.begin(), more.end());
}
// A take-off zone on a floor, 0.2 wide from x: a runner touching it jumps.
inline JumpZone TakeOff(float x, float floorY, int probability = 100) {
  return {{x, floorY, x + 0.2f, floorY + 1.2f}, probability};
}

// A low block on a floor that runners jump over, with its take-off zone `runUp` units before it
// and a rescue zone behind that turns a runner who bounced off it back towards it.
struct Hurdle {
  Block block;
  JumpZone takeOff;
  Turn rescue;
};
inline Hurdle HurdleForRightward(float x0, float x1, float floorY, float height, float runUp) {
  return {{Box(x0, floorY, x1, floorY + height)},
          TakeOff(x0 - runUp - 0.2f, floorY),
          {Box(x0 - runUp - 1.6f, floorY, x0 - runUp - 1.2f, floorY + 1.5f), Direction::right}};
}
// Takes a block out of the course.
inline void Remove(Course& c, const Rect& block) {
  std::erase_if(c.blocks, [&](const Block& b) { return b.rect == block; });
}
// Cuts a gap from gapX0 to gapX1 out of a floor block.
inline void Split(Course& c, const Rect& floor, float gapX0, float gapX1) {
  Remove(c, floor);
  c.blocks.push_back({Box(floor.x0, floor.y0, gapX0, floor.y1)});
  c.blocks.push_back({Box(gapX1, floor.y0, floor.x1, floor.y1)});
}
inline void Add(Course& c, const Hurdle& h) {
  c.blocks.push_back(h.block);
  c.jumps.push_back(h.takeOff);
  c.turns.push_back(h.rescue);
}

}  // namespace sg::course
