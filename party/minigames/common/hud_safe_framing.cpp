#include "party/minigames/common/hud_safe_framing.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/screen/screen.h"
#include "platform/ui/graphic.h"

namespace sg {

namespace {

constexpr float kZoomStep = 1.015f;  // each try shows 1.5 % more
constexpr int kMaxZoomSteps = 120;   // up to about six times the size
// Nudges tried in each direction, as fractions of the area's half size.
constexpr float kNudges[] = {0, 0.05f, -0.05f, 0.1f, -0.1f, 0.15f, -0.15f, 0.2f, -0.2f};

bool DiscTouchesRect(Vec2 c, float r, const ScreenRect& rect) {
  const float dx = std::max({rect.min.x - c.x, 0.0f, c.x - rect.max.x});
  const float dy = std::max({rect.min.y - c.y, 0.0f, c.y - rect.max.y});
  return dx * dx + dy * dy < r * r;
}

struct Bounds {
  Vec2 min, max;
};

Bounds BoundsOf(const PlayArea& area) {
  Bounds b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (Vec2 p : area.points) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  b.min = b.min - Vec2{area.radius, area.radius};
  b.max = b.max + Vec2{area.radius, area.radius};
  return b;
}

}  // namespace

namespace {

// The points' own bounds (without the radius).
Bounds PointBounds(const PlayArea& area) {
  Bounds b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (Vec2 p : area.points) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

// The points in order of x: a HUD box can only reach the points within a band of x, found by a
// binary search instead of walking them all.
std::vector<Vec2> SortedByX(const PlayArea& area) {
  std::vector<Vec2> byX = area.points;
  std::sort(byX.begin(), byX.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  return byX;
}

// The framing search asks this thousands of times for hundreds of points. A HUD box that the
// disc round the points' screen bounds does not reach cannot touch any point's disc, so only
// the others are checked. The screen position grows with the world position (for a positive
// scale), so the bounds' screen corners are exactly the points' extremes. For each box left, only
// the points in the band of x its reach covers (widened well beyond any rounding) get the exact
// point-by-point test, so the answer is the one of testing every point.
bool UnderHud(const std::vector<Vec2>& byX, float radius, const Bounds& world,
              const TopDownFraming& framing, Vec2 screen, const std::vector<ScreenRect>& hud,
              float marginPixels) {
  if (hud.empty() || screen.y <= 0 || byX.empty())
    return false;
  const float perUnit = screen.y / (2 * framing.orthographicSize);
  const Vec2 half = screen * 0.5f;
  const float r = radius * perUnit + marginPixels;
  const auto touches = [&](Vec2 p, const ScreenRect& rect) {
    return DiscTouchesRect((p - framing.centre) * perUnit + half, r, rect);
  };
  if (!(perUnit > 0) || !std::isfinite(perUnit)) {
    for (Vec2 p : byX) {
      for (const ScreenRect& rect : hud) {
        if (touches(p, rect))
          return true;
      }
    }
    return false;
  }
  const Vec2 lo = (world.min - framing.centre) * perUnit + half;
  const Vec2 hi = (world.max - framing.centre) * perUnit + half;
  const float reach = std::fabs(r);
  for (const ScreenRect& rect : hud) {
    const float dx = std::max({rect.min.x - hi.x, 0.0f, lo.x - rect.max.x});
    const float dy = std::max({rect.min.y - hi.y, 0.0f, lo.y - rect.max.y});
    if (!(dx * dx + dy * dy < r * r))
      continue;
    // A point's disc reaches the box only if its screen x lies within `reach` of the box's;
    // two pixels and a relative part on top cover any rounding of the screen positions.
    const float x0 = framing.centre.x + (rect.min.x - reach - half.x) / perUnit;
    const float x1 = framing.centre.x + (rect.max.x + reach - half.x) / perUnit;
    const float slack =
        2 / perUnit +
        1e-3f * (1 + std::max({std::fabs(x0), std::fabs(x1), std::fabs(framing.centre.x)}));
    auto it = std::lower_bound(byX.begin(), byX.end(), x0 - slack,
                               [](Vec2 p, float x) { return p.x < x; });
    for (; it != byX.end() && it->x <= x1 + slack; ++it) {
      if (touches(*it, rect))
        return true;
    }
  }
  return false;
}

}  // namespace

bool PlayAreaUnderHud(const PlayArea& area, const TopDownFraming& framing, Vec2 screen,
                      const std::vector<ScreenRect>& hud, float marginPixels) {
  return UnderHud(SortedByX(area), area.radius, PointBounds(area), framing, screen, hud,
                  marginPixels);
}

TopDownFraming FrameClearOfHud(const PlayArea& area, Vec2 screen,
                               const std::vector<ScreenRect>& hud, float marginPixels) {
  const Bounds b = BoundsOf(area);
  const Bounds points = PointBounds(area);
  const std::vector<Vec2> byX = SortedByX(area);
  const Vec2 centre = (b.min + b.max) * 0.5f;
  const Vec2 size = b.max - b.min;
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  // The whole area on the screen, with the margin on every side.
  const float perUnitGuess = screen.y / std::max(size.y, size.x / aspect);
  const float marginUnits = perUnitGuess > 0 ? marginPixels / perUnitGuess : 0;
  const float fit = std::max(size.y / 2, size.x / 2 / aspect) + marginUnits;
  TopDownFraming best{centre, fit * std::pow(kZoomStep, float(kMaxZoomSteps))};
  for (const float nudgeX : kNudges) {
    for (const float nudge : kNudges) {
      TopDownFraming f{{centre.x + nudgeX * size.x / 2, centre.y + nudge * size.y / 2}, fit};
      // A nudged area must still fit on the screen.
      f.orthographicSize =
          fit + std::max(std::abs(nudge) * size.y / 2, std::abs(nudgeX) * size.x / 2 / aspect);
      for (int step = 0; step <= kMaxZoomSteps && f.orthographicSize < best.orthographicSize;
           ++step) {
        if (!UnderHud(byX, area.radius, points, f, screen, hud, marginPixels)) {
          best = f;
          break;
        }
        f.orthographicSize *= kZoomStep;
      }
    }
  }
  return best;
}

std::vector<ScreenRect> HudSafeCamera::HudRects() const {
  std::vector<ScreenRect> rects;
  for (const Ref<RectTransform>& root : hud) {
    if (!root || !root->gameObject().activeInHierarchy())
      continue;
    ScreenRect r = root->screenRect();
    for (Graphic* g : root->gameObject().GetComponentsInChildren<Graphic>()) {
      if (const auto* rt = g->gameObject().GetComponent<RectTransform>()) {
        const ScreenRect c = rt->screenRect();
        r.min = {std::min(r.min.x, c.min.x), std::min(r.min.y, c.min.y)};
        r.max = {std::max(r.max.x, c.max.x), std::max(r.max.y, c.max.y)};
      }
    }
    rects.push_back(r);
  }
  return rects;
}

void HudSafeCamera::Reframe() {
  Camera* camera = gameObject().GetComponent<Camera>();
  if (camera == nullptr || area.points.empty())
    return;
  const Vec2 screen{float(Screen::width()), float(Screen::height())};
  const TopDownFraming f = FrameClearOfHud(area, screen, HudRects(), marginPixels);
  const float z = transform().position().z;
  transform().SetPosition({f.centre.x, f.centre.y, z});
  camera->orthographic = true;
  camera->orthographicSize = f.orthographicSize;
}

void HudSafeCamera::LateUpdate() {
  const Vec2 screen{float(Screen::width()), float(Screen::height())};
  const auto active = [](const Ref<RectTransform>& root) {
    return root && root->gameObject().activeInHierarchy();
  };
  // Asked every frame; compared in place, without a list of its own.
  bool same = screen == framedFor_ && framedActive_.size() == hud.size();
  for (size_t i = 0; same && i < hud.size(); ++i)
    same = framedActive_[i] == active(hud[i]);
  if (same)
    return;
  framedFor_ = screen;
  framedActive_.clear();
  for (const Ref<RectTransform>& root : hud)
    framedActive_.push_back(active(root));
  Reframe();
}

}  // namespace sg
