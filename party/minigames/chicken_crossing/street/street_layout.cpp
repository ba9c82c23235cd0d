#include "party/minigames/chicken_crossing/street/street_layout.h"

namespace sg {

namespace {

StreetLayout MakeCrossing() {
  StreetLayout s;
  s.halfSize = {5.9f, 4.3f};
  s.laneWidth = 0.9f;
  // Point-symmetric pairs: the lane at y and the one at -y carry the same traffic the other way
  // round. The outer lanes are quicker, the inner ones denser.
  s.lanes = {
      {-2.05f, -1, 3.6f, 0.3f, 2.2f, 3.4f, 0.3f},
      {-1.15f, 1, 2.6f, 1.1f, 1.6f, 2.6f, 0.3f},
      {1.15f, -1, 2.6f, 1.1f, 1.6f, 2.6f, 0.3f},
      {2.05f, 1, 3.6f, 0.3f, 2.2f, 3.4f, 0.3f},
  };
  s.homes = {Vec2{-3.0f, -3.55f}, Vec2{3.0f, -3.55f}, Vec2{-3.0f, 3.55f}, Vec2{3.0f, 3.55f}};
  s.homeSize = {3.2f, 1.3f};
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 14; ++i)
      s.pickUps.push_back({-5.2f + 0.8f * float(i), row == 0 ? -0.32f : 0.32f});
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
