/*
 * Turns a polyline into flat ribbons that face the camera. It first drops points that nearly
 * coincide and measures the length along the rest, then gives each point a colour and a width,
 * then a left and a right edge, and last joins neighbouring edges into triangles.
 */
#include "platform/render/polyline_mesh.h"

#include <algorithm>

namespace sg {

namespace {

constexpr float kMinSegment = 1e-5f;
constexpr float kMiterLimit = 2.0f;

struct StripPoint {
  Vec3 position;
  Color color;
  float width;
};

// The cross product is perpendicular to both the line and the view, so the ribbon shows its full
// width. It vanishes where the line runs along the view, and the fallback is used there.
Vec3 SideFor(Vec3 direction, Vec3 position, const LineCamera& camera, Vec3 fallback) {
  const Vec3 view = camera.orthographic ? camera.forward : position - camera.position;
  const Vec3 side = Vec3::Cross(direction, view);
  return side.SqrLength() > 1e-12f ? side.Normalized() : fallback;
}

}  // namespace

void AppendPolylineTriangles(const Polyline& line, const LineCamera& camera,
                             std::vector<LineVertex>& out) {
  // Any mismatch in count falls back to the gradient from startColor to endColor.
  const bool perPointColors = line.colors.size() == line.points.size();
  std::vector<StripPoint> pts;
  std::vector<float> along;  // distance from the first point
  pts.reserve(line.points.size() + 1);
  float total = 0;
  for (size_t i = 0; i < line.points.size(); ++i) {
    const Vec3 p = line.points[i];
    // Measured from the last point kept, so a run of tiny steps still yields a point once it has
    // moved far enough.
    if (!pts.empty() && Vec3::Distance(p, pts.back().position) < kMinSegment)
      continue;
    if (!pts.empty())
      total += Vec3::Distance(p, pts.back().position);
    pts.push_back({p, perPointColors ? line.colors[i] : Color{}, 0});
    along.push_back(total);
  }
  // A square given as five points with the first repeated becomes four; otherwise its closing
  // segment would have no length.
  if (line.loop && pts.size() > 2 &&
      Vec3::Distance(pts.front().position, pts.back().position) < kMinSegment) {
    pts.pop_back();
    along.pop_back();
  }
  if (pts.size() < 2)
    return;
  const size_t n = pts.size();
  // Two points cannot enclose anything, and closing them would draw the same segment twice.
  const bool loop = line.loop && n > 2;
  if (loop)
    total += Vec3::Distance(pts.back().position, pts.front().position);

  for (size_t i = 0; i < n; ++i) {
    // Points at distances 0, 1 and 4 get t = 0, 0.25 and 1. In a loop the total includes the
    // closing segment, so the last point stays below 1.
    const float t = total > 0 ? along[i] / total : 0;
    if (!perPointColors)
      pts[i].color = Color::Lerp(line.startColor, line.endColor, t);
    pts[i].width = line.startWidth + (line.endWidth - line.startWidth) * t;
  }

  // Left and right edge of every point; a loop repeats its first point at the end.
  const size_t count = loop ? n + 1 : n;
  std::vector<Vec3> left(count), right(count);
  Vec3 lastSide{0, 1, 0};
  for (size_t k = 0; k < count; ++k) {
    const size_t i = k % n;
    const bool hasPrev = loop || i > 0;
    const bool hasNext = loop || i + 1 < n;
    const Vec3 p = pts[i].position;
    const Vec3 toPrev = hasPrev ? (p - pts[(i + n - 1) % n].position).Normalized() : Vec3{};
    const Vec3 toNext = hasNext ? (pts[(i + 1) % n].position - p).Normalized() : Vec3{};
    // The sum of two unit directions bisects the joint; at an open end one of them is zero and the
    // other decides.
    Vec3 tangent = (toPrev + toNext).Normalized();
    if (tangent.SqrLength() < 0.5f)
      tangent = hasNext ? toNext : toPrev;  // a full turn back
    const Vec3 side = SideFor(tangent, p, camera, lastSide);
    lastSide = side;
    float scale = 1;
    if (hasPrev && hasNext) {
      const Vec3 segmentSide = SideFor(toNext, p, camera, side);
      // Seen face on, a right-angle turn puts the sides 45 degrees apart: the dot product is 0.707
      // and the scale 1.41. Turns beyond 120 degrees stop at 2, which also keeps the divisor
      // positive.
      scale = 1 / std::max(Vec3::Dot(side, segmentSide), 1 / kMiterLimit);
    }
    const Vec3 offset = side * (pts[i].width * 0.5f * scale);
    left[k] = p + offset;
    right[k] = p - offset;
  }

  // Colours wrap with k % n because pts, unlike left and right, does not repeat the first point. A
  // loop of 4 points has count 5 and yields 24 vertices.
  for (size_t k = 0; k + 1 < count; ++k) {
    const Color c0 = pts[k % n].color, c1 = pts[(k + 1) % n].color;
    const LineVertex l0{left[k], c0, -1}, r0{right[k], c0, 1};
    const LineVertex l1{left[k + 1], c1, -1}, r1{right[k + 1], c1, 1};
    out.insert(out.end(), {l0, r0, r1, l0, r1, l1});
  }
}

}  // namespace sg
