/*
 * Sets up a flat camera over the street and gives the HUD-aware framing a grid of points covering
 * the play area. The framing is returned with no HUD elements added, for the caller to fill in.
 */
#include "party/minigames/chicken_crossing/scenes/street_camera.h"

#include <cmath>

#include "party/minigames/chicken_crossing/street/street_layout.h"
#include "party/minigames/common/hud_safe_framing.h"
#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"

namespace sg::street_scene {

namespace {
constexpr float kStep = 0.5f;     // spacing of the framed points
constexpr float kMargin = 0.45f;  // around the play area: its hedges
}  // namespace

HudSafeCamera* FrameStreet(GameObject* camera, const StreetLayout& layout) {
  camera->transform().SetPosition({0, 0, -10});
  auto* view = camera->GetComponent<Camera>();
  view->orthographic = true;
  view->orthographicSize = layout.halfSize.y + kMargin;
  auto* framing = camera->AddComponent<HudSafeCamera>();
  const Vec2 h = layout.halfSize;
  // Rounds the step count up and then spreads the points evenly, so both edges are hit exactly: a
  // width of 8.4 gives 17 steps and 18 points, about 0.49 apart. Both half sizes must be above
  // zero, as the counts are divisors.
  const int nx = int(std::ceil(2 * h.x / kStep)), ny = int(std::ceil(2 * h.y / kStep));
  for (int i = 0; i <= nx; ++i) {
    for (int j = 0; j <= ny; ++j)
      framing->area.points.push_back(
          {-h.x + 2 * h.x * float(i) / float(nx), -h.y + 2 * h.y * float(j) / float(ny)});
  }
  framing->area.radius = kMargin;
  return framing;
}

}  // namespace sg::street_scene
