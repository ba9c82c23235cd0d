#pragma once

#include <vector>

#include "party/minigames/car_race/tracks/track_data.h"
#include "platform/math/vec.h"

namespace sg {

// The centre line of a track: a closed polyline through a track's corners (straights joined by
// arcs), sampled evenly, starting at the finish line and running in the driving direction.
// Distances along it ("s") wrap around the lap.
class TrackPath {
 public:
  // `spacing`: distance between samples. Corners whose arcs do not fit their straights are
  // reported by CornersFit; the path is built anyway.
  static TrackPath Build(const TrackData& track, float spacing = 0.25f);
  // Every straight is long enough for the arcs at both of its ends.
  static bool CornersFit(const std::vector<TrackCorner>& corners);

  float length() const { return length_; }
  float spacing() const { return spacing_; }
  // Evenly spaced; the last point joins the first.
  const std::vector<Vec2>& points() const { return points_; }

  Vec2 PointAt(float s) const;
  Vec2 TangentAt(float s) const;  // unit, in the driving direction
  Vec2 NormalAt(float s) const { return {-TangentAt(s).y, TangentAt(s).x}; }  // to the left
  // Signed curvature (1 / radius; positive in a left turn) around s.
  float CurvatureAt(float s) const;
  float Wrap(float s) const;

  // Distance from p to the nearest point of the centre line, and where along it that is.
  float DistanceTo(Vec2 p, float* along = nullptr) const;
  // The line `offset` to the left of the centre line (negative: to the right), one point per
  // sample; also closed.
  std::vector<Vec2> Offset(float offset) const;

 private:
  std::vector<Vec2> points_;
  float spacing_ = 0.25f;
  float length_ = 0;
};

}  // namespace sg
