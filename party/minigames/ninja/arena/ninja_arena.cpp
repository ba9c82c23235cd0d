#include "party/minigames/ninja/arena/ninja_arena.h"

#include <array>

namespace sg::ninja_arena {

namespace {

// Two side ledges at a jump's height and a high one in the middle.
constexpr std::array<Ledge, 3> kLedges = {{
    {{-4.6f, 3.0f}, {3.2f, 0.35f}},
    {{4.6f, 3.0f}, {3.2f, 0.35f}},
    {{0.0f, 5.6f}, {2.8f, 0.35f}},
}};

// All four at one height, each pair mirroring the other: red and blue over the side ledges,
// green and yellow nearer the middle.
constexpr std::array<Vec2, 4> kStarts = {{
    {-5.0f, 6.3f},
    {5.0f, 6.3f},
    {-1.9f, 6.3f},
    {1.9f, 6.3f},
}};

// Above each ledge, low on both sides and in the middle of the floor.
constexpr std::array<Vec2, 6> kSpawns = {{
    {-4.6f, 4.0f},
    {4.6f, 4.0f},
    {0.0f, 6.6f},
    {-5.6f, 0.9f},
    {5.6f, 0.9f},
    {0.0f, 1.6f},
}};

}  // namespace

std::span<const Ledge> Ledges() {
  return kLedges;
}

Vec2 StartPosition(int slot) {
  return kStarts[size_t(slot) % kStarts.size()];
}

std::span<const Vec2> SpawnPoints() {
  return kSpawns;
}

}  // namespace sg::ninja_arena
