#include "party/minigames/chicken_crossing/street/street_layout.h"

namespace sg {

namespace {

StreetLayout MakeCrossing() {
  StreetLayout s;
  s.halfSize = {5.9f, 4.3f};
  s.laneWidth = 0.9f;
  // Point-symmetric: the lane at y and the one at -y carry the same traffic the other way round.
  // Every lane carries the same traffic too, so the walkers of the left and right homes, who
  // cross on diagonals leaning opposite ways, meet it alike.
  s.lanes = {
      {-2.05f, -1, 3.1f, 1.9f, 3.1f, 0.3f},
      {-1.15f, 1, 3.1f, 1.9f, 3.1f, 0.3f},
      {1.15f, -1, 3.1f, 1.9f, 3.1f, 0.3f},
      {2.05f, 1, 3.1f, 1.9f, 3.1f, 0.3f},
  };
  // Each home in the middle of its half, and each half's chickens around it.
  const float mid = s.halfSize.x / 2;
  s.homes = {Vec2{-mid, -3.55f}, Vec2{mid, -3.55f}, Vec2{-mid, 3.55f}, Vec2{mid, 3.55f}};
  s.homeSize = {3.2f, 1.3f};
  for (const float half : {-mid, mid}) {
    for (const float y : {-0.42f, 0.0f, 0.42f}) {
      for (int i = -3; i <= 3; ++i)
        s.pickUps.push_back({half + 0.8f * float(i), y});
    }
  }
  s.grass = Color::Rgb8(124, 190, 96);
  s.road = Color::Rgb8(78, 80, 92);
  s.verge = Color::Rgb8(214, 208, 190);
  s.yard = Color::Rgb8(226, 204, 128);
  return s;
}

}  // namespace

const StreetLayout& CrossingLayout() {
  static const StreetLayout layout = MakeCrossing();
  return layout;
}

}  // namespace sg
