/*
 * Holds the fixed measurements of the bank's street: lanes, homes, bag points and colours.
 */
#include "party/minigames/bank/street/bank_street.h"

namespace sg {

namespace {

StreetLayout MakeBankStreet() {
  StreetLayout s;
  s.halfSize = {5.9f, 4.3f};
  s.laneWidth = 0.9f;
  // Point-symmetric and every lane alike, as the crossing's street (see StreetLayout): fewer
  // but quicker cars than there.
  s.lanes = {
      {-2.05f, -1, 3.8f, 2.2f, 3.4f, 0.3f},
      {-1.15f, 1, 3.8f, 2.2f, 3.4f, 0.3f},
      {1.15f, -1, 3.8f, 2.2f, 3.4f, 0.3f},
      {2.05f, 1, 3.8f, 2.2f, 3.4f, 0.3f},
  };
  // The middle of each half, 2.95 from the centre line.
  const float mid = s.halfSize.x / 2;
  // In slot order: red and blue at the bottom, green and yellow at the top.
  s.homes = {Vec2{-mid, -3.55f}, Vec2{mid, -3.55f}, Vec2{-mid, 3.55f}, Vec2{mid, 3.55f}};
  s.homeSize = {3.0f, 1.3f};
  s.drawDirections = true;
  // Gives 12 points, six per half; the left half's lie at x -3.55, -2.95 and -2.35.
  for (const float half : {-mid, mid}) {
    for (const float y : {-0.38f, 0.38f}) {
      for (const float x : {-0.6f, 0.0f, 0.6f})
        s.pickUps.push_back({half + x, y});
    }
  }
  s.grass = Color::Rgb8(150, 148, 160);
  s.road = Color::Rgb8(66, 68, 80);
  s.verge = Color::Rgb8(200, 196, 186);
  s.yard = Color::Rgb8(232, 224, 204);
  return s;
}

}  // namespace

// Built on the first call and kept, so references to it stay valid.
const StreetLayout& BankStreet() {
  static const StreetLayout layout = MakeBankStreet();
  return layout;
}

}  // namespace sg
