#include "games/crowd/city/city_layout.h"

namespace sg::crowd_city {

namespace {

constexpr int kBlocks = 4;  // per side
constexpr float kBlock = 15;
constexpr float kStreet = 7;

// Facade colours, picked per lot in turn: warm plaster, brick, stone, glass.
const Color kFacades[] = {
    Color::Rgb8(236, 214, 180), Color::Rgb8(196, 120, 96),  Color::Rgb8(214, 208, 200),
    Color::Rgb8(150, 182, 206), Color::Rgb8(232, 190, 150), Color::Rgb8(180, 170, 196),
    Color::Rgb8(222, 228, 214),
};

// Each block is two by two lots; the pattern says which lots are merged into one tall building
// and how tall each is, so no two neighbouring blocks look alike.
struct BlockPlan {
  bool wide;  // the two lots along x are one building
  float heights[4];
};
const BlockPlan kPlans[] = {
    {false, {6, 10, 8, 14}}, {true, {16, 16, 7, 9}},  {false, {12, 5, 9, 7}},
    {true, {8, 8, 13, 6}},   {false, {7, 15, 6, 11}}, {true, {10, 10, 5, 12}},
};

}  // namespace

CityLayout Gameplay() {
  CityLayout city;
  city.blockSize = kBlock;
  city.streetWidth = kStreet;
  const float pitch = kBlock + kStreet;
  city.halfSize = (kBlocks * kBlock + (kBlocks + 1) * kStreet) / 2;
  const float first = -city.halfSize + kStreet + kBlock / 2;
  const float lot = (kBlock - 1) / 2;  // a metre of yard between the lots of a block
  int facade = 0;
  for (int i = 0; i < kBlocks; ++i) {
    for (int j = 0; j < kBlocks; ++j) {
      const Vec2 c{first + pitch * float(i), first + pitch * float(j)};
      city.blocks.push_back(c);
      const BlockPlan& plan = kPlans[size_t(i * kBlocks + j) % std::size(kPlans)];
      const float off = (lot + 1) / 2;
      for (int row = 0; row < 2; ++row) {
        const float z = c.y + (row == 0 ? -off : off);
        if (plan.wide && row == 0) {
          city.buildings.push_back({{c.x, z},
                                    {kBlock, lot},
                                    plan.heights[0],
                                    kFacades[size_t(facade++) % std::size(kFacades)]});
          continue;
        }
        for (int col = 0; col < 2; ++col) {
          const float x = c.x + (col == 0 ? -off : off);
          city.buildings.push_back({{x, z},
                                    {lot, lot},
                                    plan.heights[row * 2 + col],
                                    kFacades[size_t(facade++) % std::size(kFacades)]});
        }
      }
    }
  }
  // Street lines run through the crossings at -half + street/2 + k * pitch.
  const float line0 = -city.halfSize + kStreet / 2;
  for (int i = 0; i <= kBlocks; ++i) {
    for (int j = 0; j <= kBlocks; ++j) {
      const float x = line0 + pitch * float(i), z = line0 + pitch * float(j);
      city.waypoints.push_back({x, z});
      if (i < kBlocks)
        city.waypoints.push_back({x + pitch / 2, z});
      if (j < kBlocks)
        city.waypoints.push_back({x, z + pitch / 2});
    }
  }
  city.playerStart = {line0 + pitch * (kBlocks / 2), line0 + pitch * (kBlocks / 2)};
  city.groups = {
      {"我", Color::Rgb8(250, 250, 250)},    {"Red", Color::Rgb8(230, 60, 60)},
      {"Blue", Color::Rgb8(50, 110, 235)},   {"Green", Color::Rgb8(50, 180, 80)},
      {"Gold", Color::Rgb8(245, 195, 30)},   {"Violet", Color::Rgb8(150, 80, 220)},
      {"Orange", Color::Rgb8(250, 130, 30)}, {"Cyan", Color::Rgb8(40, 200, 220)},
      {"Pink", Color::Rgb8(245, 100, 180)},  {"Lime", Color::Rgb8(160, 220, 40)},
  };
  city.fillColour = Color::Rgb8(120, 70, 40);
  city.freeColour = Color::Rgb8(175, 178, 185);
  return city;
}

}  // namespace sg::crowd_city
