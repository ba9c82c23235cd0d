#include "games/human_race/levels/tower.h"

namespace sg::course {

namespace {
std::vector<JumpZone> kChimneyAZones() {
  std::vector<JumpZone> zones = WallZones(20, Face::kLeft, 0, 10);
  Append(zones, WallZones(17.5f, Face::kRight, 2.2f, 7));
  return zones;
}
}  // namespace

Course Tower(const char* title) {
  Course c;
  c.title = title;
  c.start = {7.8f, 0};
  c.finish = Box(6.5f, 0, 6.7f, 3);
  c.bounds = Box(-1, -1, 21, 30);
  c.blocks = {
      {Box(-1, -1, 21, 0)},   // ground
      {Box(-1, 29, 21, 30)},  // ceiling
      {Box(-1, 0, 0, 29)},    // left wall
      {Box(20, 0, 21, 29)},   // right wall
      {kFloor1Block},        {kChimneyAWall},
      {Box(5.5f, 6, 6, 19)},  // divider between the drop shaft and chimney B
      {kFloor2Block},        {Box(8.5f, 9.2f, 9.5f, 13)},     // chimney B's hanging wall
      {kFloor3Block},        {Box(16.5f, 16.2f, 17.5f, 20)},  // chimney C's hanging wall
  };
  Append(c.jumps, kChimneyAZones());
  Append(c.jumps, WallZones(6, Face::kRight, 7, 18));  // chimney B
  Append(c.jumps, WallZones(8.5f, Face::kLeft, 9.2f, 14));
  Append(c.jumps, WallZones(20, Face::kLeft, 14, 24));  // chimney C
  Append(c.jumps, WallZones(17.5f, Face::kRight, 16.2f, 21));
  c.turns = {{Box(0, 0, 5.5f, 5), Direction::right}};  // bottom of the drop shaft
  c.checkpoints = {Box(18.5f, 0, 19, 2), Box(12, 7, 12.2f, 9), Box(14, 14, 14.2f, 16),
                   Box(12, 21, 12.2f, 23)};
  return c;
}

}  // namespace sg::course

namespace sg::course {

void PadInsteadOfChimneyA(Course& c) {
  Remove(c, kChimneyAWall);
  const std::vector<JumpZone> chimney = kChimneyAZones();
  std::erase_if(c.jumps, [&](const JumpZone& z) {
    for (const JumpZone& a : chimney) {
      if (a.rect == z.rect)
        return true;
    }
    return false;
  });
  c.pads.push_back({{18.9f, 0}});
  c.turns.push_back({Box(17.6f, 7.6f, 20, 10), Direction::left});
}

}  // namespace sg::course
