#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/ui/rect_transform.h"

namespace sg {

// The part of a top-down world the players must see unobstructed (a race track's asphalt): the
// union of discs of `radius` around `points`.
struct PlayArea {
  std::vector<Vec2> points;
  float radius = 0;
};

// Where an orthographic camera looking down -z looks and how much it shows.
struct TopDownFraming {
  Vec2 centre;
  float orthographicSize = 1;  // half the view height in world units
};

// True when some of `area` lies within `marginPixels` of one of the `hud` rectangles (screen
// pixels) on a screen of `screen` pixels viewed with `framing`.
bool PlayAreaUnderHud(const PlayArea& area, const TopDownFraming& framing, Vec2 screen,
                      const std::vector<ScreenRect>& hud, float marginPixels = 0);

// The closest framing that shows all of `area` on the screen and none of it under the HUD: the
// area is centred (nudged aside where that lets it be larger) and zoomed out only as far as the
// HUD's corners and bands require.
TopDownFraming FrameClearOfHud(const PlayArea& area, Vec2 screen,
                               const std::vector<ScreenRect>& hud, float marginPixels);

// On a top-down game's camera: keeps the camera framed clear of the HUD elements in `hud` (each
// with its active children), for the screen size of the moment and whichever elements are
// active (the corners of the humans only). It reframes when either changes.
class HudSafeCamera : public Component {
 public:
  PlayArea area;
  std::vector<Ref<RectTransform>> hud;
  float marginPixels = 6;

  void LateUpdate() override;
  // The screen rectangles of the active HUD elements, children included.
  std::vector<ScreenRect> HudRects() const;
  // Frames the camera now.
  void Reframe();

 private:
  Vec2 framedFor_{};
  std::vector<bool> framedActive_;
};

}  // namespace sg
