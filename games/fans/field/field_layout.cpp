#include "games/fans/field/field_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace sg::fans_field {

namespace {

constexpr float kStartCircle = 13;
constexpr float kClearAroundStart = 3.5f;  // no fan this close to a character's start
constexpr float kEdge = 2;                 // nor this close to the fence

// The scatter is part of the field, not of a match: its own small generator, fixed seed.
struct Scatter {
  uint32_t state = 0x9e3779b9u;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state & 0xFFFFFF) / float(0x1000000);
  }
};

std::vector<Entrant> Entrants() {
  struct Look {
    const char* object;
    const char* label;
    Color colour;
  };
  const Look looks[] = {
      {"Player", "", Color::Rgb8(255, 205, 40)},   {"AI1", "小红", Color::Rgb8(230, 60, 60)},
      {"AI2", "阿蓝", Color::Rgb8(50, 110, 230)},  {"AI3", "绿豆", Color::Rgb8(60, 180, 80)},
      {"AI4", "紫薯", Color::Rgb8(150, 80, 210)},  {"AI5", "橙子", Color::Rgb8(250, 130, 30)},
      {"AI6", "粉粉", Color::Rgb8(240, 100, 170)}, {"AI7", "小青", Color::Rgb8(40, 190, 200)},
  };
  std::vector<Entrant> out;
  const int n = int(std::size(looks));
  for (int i = 0; i < n; ++i) {
    // The player starts nearest the camera (at -z); the others follow round the circle.
    const float angle = -kPi / 2 + 2 * kPi * float(i) / float(n);
    Entrant e;
    e.object = looks[i].object;
    e.label = looks[i].label;
    e.colour = looks[i].colour;
    e.start = {kStartCircle * std::cos(angle), kStartCircle * std::sin(angle)};
    e.player = i == 0;
    out.push_back(e);
  }
  return out;
}

bool NearAStart(Vec2 p, const std::vector<Entrant>& entrants) {
  for (const Entrant& e : entrants) {
    if (Vec2::Distance(p, e.start) < kClearAroundStart)
      return true;
  }
  return false;
}

}  // namespace

FieldLayout LXZZField(int fanCount) {
  FieldLayout field;
  field.entrants = Entrants();
  // A jittered grid fills the lawn evenly, so every start has as many fans around it.
  const float span = 2 * (field.halfSize - kEdge);
  const int side = std::max(1, int(std::ceil(std::sqrt(float(fanCount) * 1.15f))));
  const float cell = span / float(side);
  Scatter scatter;
  std::vector<Vec2> candidates;
  for (int row = 0; row < side; ++row) {
    for (int col = 0; col < side; ++col) {
      const Vec2 p{-span / 2 + cell * (float(col) + 0.15f + 0.7f * scatter.Next()),
                   -span / 2 + cell * (float(row) + 0.15f + 0.7f * scatter.Next())};
      if (!NearAStart(p, field.entrants))
        candidates.push_back(p);
    }
  }
  // Keep an even spread of the candidates when there are more than asked for.
  const size_t total = candidates.size();
  for (int i = 0; i < fanCount && total > 0; ++i)
    field.fans.push_back(candidates[size_t(i) * total / size_t(fanCount) % total]);
  return field;
}

}  // namespace sg::fans_field
