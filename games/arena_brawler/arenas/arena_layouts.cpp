#include "games/arena_brawler/arenas/arena_layouts.h"

#include <cmath>

namespace sg::arena_layouts {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kCharacters = 6;

// Six starts on a circle, the player's nearest the camera (at -z).
std::vector<Vec2> Ring(float radius, float turn = 0) {
  std::vector<Vec2> starts;
  for (int i = 0; i < kCharacters; ++i) {
    const float a = -kPi / 2 + turn + 2 * kPi * float(i) / kCharacters;
    starts.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return starts;
}

// A regular hexagon across its flat sides: three strips, each from one side to the opposite
// one, as wide as a side.
std::vector<Slab> Hexagon(float acrossFlats) {
  const float side = acrossFlats / std::sqrt(3.0f);
  return {{{0, 0}, {side, acrossFlats}, 0},
          {{0, 0}, {side, acrossFlats}, 60},
          {{0, 0}, {side, acrossFlats}, 120}};
}

std::vector<ArenaLayout> MakeLayouts() {
  std::vector<ArenaLayout> list;
  // s1: a square island with a crate near each corner to dodge round.
  list.push_back({"s1",
                  "方块岛",
                  {{{0, 0}, {18, 18}, 0}},
                  {{BlockKind::kCrate, {-5.5f, -5.5f}, {1.6f, 1.6f}, 1},
                   {BlockKind::kCrate, {5.5f, -5.5f}, {1.6f, 1.6f}, 1},
                   {BlockKind::kCrate, {-5.5f, 5.5f}, {1.6f, 1.6f}, 1},
                   {BlockKind::kCrate, {5.5f, 5.5f}, {1.6f, 1.6f}, 1}},
                  Ring(4),
                  Color::Rgb8(120, 200, 110),
                  Color::Rgb8(140, 100, 70),
                  Color::Rgb8(230, 170, 80),
                  Color::Rgb8(130, 200, 245)});
  // s2: a hexagon round a stone pillar that blocks the middle.
  list.push_back({"s2",
                  "六角台",
                  Hexagon(19),
                  {{BlockKind::kPillar, {0, 0}, {2.4f, 2.4f}, 3.5f}},
                  Ring(5, kPi / 6),
                  Color::Rgb8(140, 205, 190),
                  Color::Rgb8(170, 130, 90),
                  Color::Rgb8(150, 150, 160),
                  Color::Rgb8(250, 200, 150)});
  // s3: a cross; the gaps between its arms are a drop from the middle.
  list.push_back({"s3",
                  "十字桥",
                  {{{0, 0}, {23, 8}, 0}, {{0, 0}, {8, 23}, 0}},
                  {},
                  Ring(3.2f),
                  Color::Rgb8(130, 190, 235),
                  Color::Rgb8(90, 110, 150),
                  Color::Rgb8(255, 255, 255),
                  Color::Rgb8(40, 60, 110)});
  // s4: two islands joined by two narrow bridges, with a rail on each island's far side.
  list.push_back({"s4",
                  "双子岛",
                  {{{-7, 0}, {10, 12}, 0},
                   {{7, 0}, {10, 12}, 0},
                   {{0, 3.5f}, {5, 2.6f}, 0},
                   {{0, -3.5f}, {5, 2.6f}, 0}},
                  {{BlockKind::kBumper, {-11.6f, 0}, {0.5f, 8}, 0.5f},
                   {BlockKind::kBumper, {11.6f, 0}, {0.5f, 8}, 0.5f}},
                  {{-5, -3}, {5, -3}, {-9, 0}, {9, 0}, {-5, 3}, {5, 3}},
                  Color::Rgb8(240, 200, 120),
                  Color::Rgb8(120, 90, 60),
                  Color::Rgb8(220, 90, 80),
                  Color::Rgb8(255, 180, 140)});
  // s5: a square ring round a pit: a throw can go in as well as out.
  list.push_back(
      {"s5",
       "回字环",
       {{{0, -7}, {20, 6}, 0}, {{0, 7}, {20, 6}, 0}, {{-7, 0}, {6, 8}, 0}, {{7, 0}, {6, 8}, 0}},
       {{BlockKind::kCrate, {-7, -7}, {1.4f, 1.4f}, 0.8f},
        {BlockKind::kCrate, {7, 7}, {1.4f, 1.4f}, 0.8f}},
       // On the ring's middle line, three from either edge.
       {{0, -7}, {7, -3.5f}, {7, 3.5f}, {0, 7}, {-7, 3.5f}, {-7, -3.5f}},
       Color::Rgb8(200, 160, 230),
       Color::Rgb8(90, 70, 120),
       Color::Rgb8(250, 220, 90),
       Color::Rgb8(60, 40, 90)});
  // s6: an eight-pointed star: its points are narrow and far from help.
  list.push_back({"s6",
                  "星星台",
                  {{{0, 0}, {15, 15}, 0}, {{0, 0}, {15, 15}, 45}},
                  {{BlockKind::kPillar, {0, 0}, {1.6f, 1.6f}, 2.5f}},
                  Ring(4.5f),
                  Color::Rgb8(250, 235, 140),
                  Color::Rgb8(200, 120, 60),
                  Color::Rgb8(240, 110, 130),
                  Color::Rgb8(120, 220, 230)});
  return list;
}

}  // namespace

const std::vector<ArenaLayout>& ArenaLayouts() {
  static const std::vector<ArenaLayout> layouts = MakeLayouts();
  return layouts;
}

const ArenaLayout* ArenaLayoutOf(const std::string& scene) {
  for (const ArenaLayout& layout : ArenaLayouts()) {
    if (layout.scene == scene)
      return &layout;
  }
  return nullptr;
}

bool OnFloor(const ArenaLayout& layout, Vec2 point) {
  for (const Slab& slab : layout.floor) {
    const float a = -slab.yaw * kPi / 180;
    const Vec2 d{point.x - slab.centre.x, point.y - slab.centre.y};
    // Into the slab's own frame (turned by yaw about the vertical).
    const float x = d.x * std::cos(a) + d.y * std::sin(a);
    const float z = -d.x * std::sin(a) + d.y * std::cos(a);
    if (std::abs(x) <= slab.size.x / 2 && std::abs(z) <= slab.size.y / 2)
      return true;
  }
  return false;
}

}  // namespace sg::arena_layouts
