/*
 * Serves the screen's size and orientation from a state that the engine owns and binds; only a
 * pointer is kept, so the state must outlive its binding.
 */
#include "platform/screen/screen.h"

#include <algorithm>

#include "platform/log/check.h"

namespace sg {

namespace {
ScreenState* g_state = nullptr;
}  // namespace

void Screen::Bind(ScreenState* state) {
  g_state = state;
}

ScreenState& Screen::state() {
  SG_CHECK(g_state != nullptr, "no engine is running");
  return *g_state;
}

int Screen::width() {
  return state().width;
}
int Screen::height() {
  return state().height;
}
ScreenOrientation Screen::orientation() {
  return state().orientation;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
  ScreenState& s = state();
  // Setting the same orientation again leaves the version alone, so the window sees no change.
  if (s.orientation == orientation)
    return;
  s.orientation = orientation;
  const bool portrait = orientation == ScreenOrientation::kPortrait;
  // Sorting the sides first keeps custom sizes: 540 x 960 turned to landscape gives 960 x 540.
  const int longSide = std::max(s.width, s.height), shortSide = std::min(s.width, s.height);
  s.width = portrait ? shortSide : longSide;
  s.height = portrait ? longSide : shortSide;
  s.orientationVersion++;
}

}  // namespace sg
