#pragma once

namespace sg {

enum class ScreenOrientation { kPortrait, kLandscapeLeft };

struct ScreenState {
  int width = 540;
  int height = 960;
  ScreenOrientation orientation = ScreenOrientation::kPortrait;
  bool fullscreen = false;
  int orientationVersion = 0;  // bumped on every change, so the window can follow
};

// Screen size in pixels and orientation. Headless runs use the window's default sizes:
// 540x960 in portrait, 960x540 in landscape.
class Screen {
 public:
  static int width();
  static int height();
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);

  // The engine binds its screen state while it runs.
  static void Bind(ScreenState* state);
  static ScreenState& state();
};

}  // namespace sg
