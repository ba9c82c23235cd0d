#include "platform/physics2d/polygon_decomposition.h"

#include <algorithm>
#include <cmath>

namespace sg {

namespace {

// Points closer than this are one point; turns flatter than this are straight. Both are well
// above what the physics engine itself would weld or reject.
constexpr float kWeldDistance = 0.005f;
constexpr float kCollinear = 1e-6f;

float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::vector<Vec2> Cleaned(const std::vector<Vec2>& in) {
  std::vector<Vec2> out;
  for (Vec2 p : in) {
    if (!out.empty() && Vec2::Distance(out.back(), p) < kWeldDistance)
      continue;
    out.push_back(p);
  }
  while (out.size() > 1 && Vec2::Distance(out.front(), out.back()) < kWeldDistance)
    out.pop_back();
  // Drop straight-through points until none is left.
  bool removed = true;
  while (removed && out.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < out.size(); ++i) {
      const Vec2 a = out[(i + out.size() - 1) % out.size()];
      const Vec2 b = out[i];
      const Vec2 c = out[(i + 1) % out.size()];
      const float scale = std::max(1e-12f, Vec2::Distance(a, b) * Vec2::Distance(b, c));
      if (std::fabs(Cross(a, b, c)) / scale < kCollinear) {
        out.erase(out.begin() + long(i));
        removed = true;
        break;
      }
    }
  }
  return out;
}

bool IsConvex(const std::vector<Vec2>& poly) {
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i) {
    if (Cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]) < -1e-7f)
      return false;
  }
  return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise polygon into triangles of indices.
std::vector<std::vector<int>> Triangulate(const std::vector<Vec2>& poly) {
  std::vector<int> remaining(poly.size());
  for (size_t i = 0; i < poly.size(); ++i)
    remaining[i] = int(i);
  std::vector<std::vector<int>> triangles;
  while (remaining.size() > 3) {
    const size_t n = remaining.size();
    size_t ear = n;
    for (size_t i = 0; i < n && ear == n; ++i) {
      const int ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
      if (Cross(poly[size_t(ia)], poly[size_t(ib)], poly[size_t(ic)]) <= 0)
        continue;
      bool empty = true;
      for (int other : remaining) {
        if (other == ia || other == ib || other == ic)
          continue;
        if (InTriangle(poly[size_t(other)], poly[size_t(ia)], poly[size_t(ib)], poly[size_t(ic)])) {
          empty = false;
          break;
        }
      }
      if (empty)
        ear = i;
    }
    if (ear == n)
      ear = 0;  // not simple: clip anyway rather than loop forever
    triangles.push_back({remaining[(ear + n - 1) % n], remaining[ear], remaining[(ear + 1) % n]});
    remaining.erase(remaining.begin() + long(ear));
  }
  triangles.push_back(remaining);
  return triangles;
}

std::vector<Vec2> PointsOf(const std::vector<int>& piece, const std::vector<Vec2>& poly) {
  std::vector<Vec2> out;
  for (int i : piece)
    out.push_back(poly[size_t(i)]);
  return out;
}

// Joins two counter-clockwise pieces along a shared edge, or returns false when they share none.
bool Join(const std::vector<int>& a, const std::vector<int>& b, std::vector<int>& out) {
  const size_t na = a.size(), nb = b.size();
  for (size_t i = 0; i < na; ++i) {
    const int u = a[i], v = a[(i + 1) % na];
    for (size_t j = 0; j < nb; ++j) {
      if (b[j] != v || b[(j + 1) % nb] != u)
        continue;
      out.clear();
      for (size_t k = 0; k < na; ++k)
        out.push_back(a[(i + 1 + k) % na]);  // v ... u
      for (size_t k = 2; k < nb; ++k)
        out.push_back(b[(j + k) % nb]);  // after u, before v
      return true;
    }
  }
  return false;
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    area += a.x * b.y - a.y * b.x;
  }
  return area;
}

std::vector<std::vector<Vec2>> DecomposeConvex(const std::vector<Vec2>& polygon, int maxPoints) {
  std::vector<Vec2> poly = Cleaned(polygon);
  if (poly.size() < 3 || std::fabs(SignedArea2(poly)) < 1e-6f)
    return {};
  if (SignedArea2(poly) < 0)
    std::reverse(poly.begin(), poly.end());
  if (IsConvex(poly) && int(poly.size()) <= maxPoints)
    return {poly};

  // Triangulate, then greedily merge neighbours while the result stays convex and small enough
  // (Hertel-Mehlhorn), which keeps the piece count, and so the fixture count, low.
  std::vector<std::vector<int>> pieces = Triangulate(poly);
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        std::vector<int> joined;
        if (!Join(pieces[i], pieces[j], joined))
          continue;
        const std::vector<Vec2> points = Cleaned(PointsOf(joined, poly));
        if (int(points.size()) > maxPoints || !IsConvex(points))
          continue;
        pieces[i] = joined;
        pieces.erase(pieces.begin() + long(j));
        merged = true;
      }
    }
  }
  std::vector<std::vector<Vec2>> out;
  for (const auto& piece : pieces) {
    std::vector<Vec2> points = Cleaned(PointsOf(piece, poly));
    if (points.size() >= 3 && SignedArea2(points) > 1e-6f)
      out.push_back(std::move(points));
  }
  return out;
}

}  // namespace sg
