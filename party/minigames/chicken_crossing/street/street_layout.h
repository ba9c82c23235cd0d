#pragma once

#include <array>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

// One traffic lane: a horizontal road lane at `y`, its cars driving towards +x (direction 1) or
// -x (-1), and its spawner's timing (seconds). The scene starts with the lane already in
// traffic, as if it had been running for a while.
struct LaneData {
  float y = 0;
  int direction = 1;
  float speed = 3;  // units per second
  float minWait = 1.5f;
  float maxWait = 3;
  float waveWait = 0.3f;
};

// A street scene of the crossing games: a walled play area with homes (pens or banks) on its
// top and bottom edges, roads of horizontal lanes between them and the middle, where the
// things to pick up lie, in two halves alike, each centred on the home above it and the one
// below. The whole is point-symmetric about the centre (red and yellow, blue and green swap
// places with their lanes) and every lane carries the same traffic, which is on the road from
// the first frame (see the street builder): so every colour has the same way to go, the same
// things within reach and the same traffic to cross.
struct StreetLayout {
  Vec2 halfSize;         // of the play area the walls enclose
  float roadReach = 12;  // the roads run this far either side, off every screen
  float laneWidth = 0.9f;
  std::vector<LaneData> lanes;  // bottom to top
  std::array<Vec2, 4> homes;    // home centres by colour slot
  Vec2 homeSize;
  std::vector<Vec2> pickUps;  // chickens (crossing) or bag spawn points (bank)
  // Each scene draws whether all lanes run the other way round. Where waiting for cars decides
  // much (the bank's careful walkers), a lane's direction favours the homes of one diagonal;
  // drawn per match, no colour keeps that edge.
  bool drawDirections = false;
  Color grass, road, verge, yard;
};

// The chicken crossing's street: four lanes, two on each side of the yard of 42 chickens (7 in
// three rows on each half).
const StreetLayout& CrossingLayout();

}  // namespace sg
