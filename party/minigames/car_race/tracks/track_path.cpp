/*
 * Turns a track's corners into a closed centre line and answers questions about it by distance
 * along the lap. Build rounds each corner with an arc, starts the outline at the finish line and
 * resamples it into evenly spaced points. The queries find a point by dividing the distance by
 * spacing_, so they depend on that even spacing. Left is positive throughout: for turns, curvature
 * and offsets.
 */
#include "party/minigames/car_race/tracks/track_path.h"

#include <algorithm>
#include <cmath>

namespace sg {

namespace {

constexpr float kArcStep = 0.05f;  // length of one raw arc piece before resampling

// Positive when `b` points to the left of `a`, which gives turns their sign.
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

Vec2 Rotate(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 LeftNormal(Vec2 d) {
  return {-d.y, d.x};
}

// The arc that rounds corner `at` between the straights from `prev` and to `next`.
struct Fillet {
  Vec2 start, end, centre;
  float turn = 0;     // signed, radians; positive turns left
  float tangent = 0;  // how much of each straight the arc takes
};

// The arc touches both straights at the same distance from the corner, radius * tan(turn / 2).
// Coming from (0, 0) through (10, 0) to (10, 10) with radius 2, the turn is 90 degrees, the
// tangent 2, the start (8, 0), the end (10, 2) and the centre (8, 2). The formula needs a corner
// that does not double straight back, where the tangent would grow without limit.
Fillet MakeFillet(Vec2 prev, Vec2 at, Vec2 next, float radius) {
  const Vec2 in = (at - prev).Normalized();
  const Vec2 out = (next - at).Normalized();
  Fillet f;
  f.turn = std::atan2(Cross(in, out), Vec2::Dot(in, out));
  f.tangent = radius * std::tan(std::fabs(f.turn) / 2);
  f.start = at - in * f.tangent;
  f.end = at + out * f.tangent;
  f.centre = f.start + LeftNormal(in) * (f.turn >= 0 ? radius : -radius);
  return f;
}

std::vector<Fillet> Fillets(const std::vector<TrackCorner>& corners) {
  const size_t n = corners.size();
  std::vector<Fillet> fillets;
  for (size_t i = 0; i < n; ++i) {
    // Neighbours wrap round the list. Adding n before subtracting 1 keeps the unsigned index from
    // going below zero at i = 0.
    fillets.push_back(MakeFillet(corners[(i + n - 1) % n].at, corners[i].at,
                                 corners[(i + 1) % n].at, corners[i].radius));
  }
  return fillets;
}

void AppendArc(const Fillet& f, std::vector<Vec2>& out) {
  const Vec2 arm = f.start - f.centre;
  const float radius = arm.Length();
  // A quarter turn of radius 2 is 3.14 long and gets 63 pieces. A corner with no turn would give
  // 0, so at least one step keeps the division below valid.
  const int steps = std::max(1, int(std::ceil(std::fabs(f.turn) * radius / kArcStep)));
  for (int k = 0; k <= steps; ++k)
    out.push_back(f.centre + Rotate(arm, f.turn * float(k) / float(steps)));
}

}  // namespace

bool TrackPath::CornersFit(const std::vector<TrackCorner>& corners) {
  const std::vector<Fillet> fillets = Fillets(corners);
  const size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const float straight = Vec2::Distance(corners[i].at, corners[j].at);
    // Two arcs share each straight and must not overlap on it. On a straight of 10 with tangents
    // of 5 and 5 they just meet, and the small slack keeps rounding from rejecting that.
    if (fillets[i].tangent + fillets[j].tangent > straight + 1e-4f)
      return false;
  }
  return n >= 3;
}

TrackPath TrackPath::Build(const TrackData& track, float spacing) {
  TrackPath path;
  const size_t n = track.corners.size();
  // Fewer than three corners enclose nothing. The empty path that results has no points, and
  // PointAt then returns a zero vector.
  if (n < 3)
    return path;
  const std::vector<Fillet> fillets = Fillets(track.corners);

  // The raw outline, from the finish line round the lap and back to it.
  std::vector<Vec2> raw;
  raw.push_back(Vec2::Lerp(fillets[0].end, fillets[1 % n].start, track.finishAlongFirstStraight));
  // Arcs are added from corner 1 round to corner 0, whose arc leads back to the finish line. The
  // straights need no points of their own: they are the gaps between one arc's end and the next
  // one's start.
  for (size_t k = 1; k <= n; ++k)
    AppendArc(fillets[k % n], raw);
  raw.push_back(raw.front());

  float rawLength = 0;
  for (size_t i = 1; i < raw.size(); ++i)
    rawLength += Vec2::Distance(raw[i - 1], raw[i]);
  const int count = std::max(8, int(std::lround(rawLength / spacing)));
  // The spacing is derived again from the rounded count so that the last point is one full step
  // before the first. For example, 50.3 at a requested 0.5 gives 101 points about 0.498 apart.
  path.spacing_ = rawLength / float(count);
  path.length_ = rawLength;

  // Resample evenly.
  size_t segment = 1;
  float segmentStart = 0;  // distance along the raw outline where `segment` begins
  for (int k = 0; k < count; ++k) {
    const float s = float(k) * path.spacing_;
    // `s` only grows, so `segment` never moves back and one pass over the outline is enough.
    while (segment + 1 < raw.size() &&
           segmentStart + Vec2::Distance(raw[segment - 1], raw[segment]) < s) {
      segmentStart += Vec2::Distance(raw[segment - 1], raw[segment]);
      ++segment;
    }
    const float len = Vec2::Distance(raw[segment - 1], raw[segment]);
    // Repeated raw points make a segment of zero length, which must not be divided by.
    const float t = len > 0 ? std::clamp((s - segmentStart) / len, 0.0f, 1.0f) : 0.0f;
    path.points_.push_back(Vec2::Lerp(raw[segment - 1], raw[segment], t));
  }
  return path;
}

float TrackPath::Wrap(float s) const {
  if (length_ <= 0)
    return 0;
  // fmod keeps the sign of its input, so negative distances need a lap added: -0.8 on a lap of 50
  // becomes 49.2.
  s = std::fmod(s, length_);
  return s < 0 ? s + length_ : s;
}

Vec2 TrackPath::PointAt(float s) const {
  if (points_.empty())
    return {};
  s = Wrap(s);
  const size_t n = points_.size();
  // Rounding near the end of the lap can make the quotient reach n. The limit keeps the last
  // segment, which blends towards point 0.
  const size_t i = std::min(n - 1, size_t(s / spacing_));
  const float t = (s - float(i) * spacing_) / spacing_;
  return Vec2::Lerp(points_[i], points_[(i + 1) % n], t);
}

Vec2 TrackPath::TangentAt(float s) const {
  return (PointAt(s + spacing_) - PointAt(s - spacing_)).Normalized();
}

float TrackPath::CurvatureAt(float s) const {
  constexpr float h = 0.5f;
  const Vec2 a = TangentAt(s - h), b = TangentAt(s + h);
  // The change of heading over one unit of track, in radians per unit. A left bend of radius 5
  // gives about 0.2, a right one about -0.2.
  return std::atan2(Cross(a, b), Vec2::Dot(a, b)) / (2 * h);
}

// Checks every segment, including the one that closes the loop, so the cost grows with the number
// of points. The first of equally near places wins; an empty path gives 1e30 and a position of 0.
float TrackPath::DistanceTo(Vec2 p, float* along) const {
  float best = 1e30f;
  float bestAlong = 0;
  const size_t n = points_.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = points_[i], b = points_[(i + 1) % n];
    const Vec2 ab = b - a;
    const float t = std::clamp(Vec2::Dot(p - a, ab) / std::max(ab.SqrLength(), 1e-9f), 0.0f, 1.0f);
    const float d = Vec2::Distance(p, a + ab * t);
    if (d < best) {
      best = d;
      bestAlong = (float(i) + t) * spacing_;
    }
  }
  if (along != nullptr)
    *along = bestAlong;
  return best;
}

std::vector<Vec2> TrackPath::Offset(float offset) const {
  std::vector<Vec2> out;
  const size_t n = points_.size();
  for (size_t i = 0; i < n; ++i) {
    // The direction is taken across both neighbours, so the shifted line turns smoothly at each
    // point. On the inside of a bend the offset should stay below the radius, or the line folds
    // over itself.
    const Vec2 d = (points_[(i + 1) % n] - points_[(i + n - 1) % n]).Normalized();
    out.push_back(points_[i] + LeftNormal(d) * offset);
  }
  return out;
}

}  // namespace sg
