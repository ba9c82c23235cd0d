#pragma once

#include "platform/math/vec.h"

namespace sg {

class GameObject;
class Options;

// Where the gear button sits and what the panel offers.
struct OptionsPanelLayout {
  Vec2 gearAnchor{1, 1};  // a point of the canvas (0..1); the default is the top-right corner
  Vec2 gearPosition{-100, -100};
  float gearSize = 140;
  bool homeButton = true;  // a "Home" button running ToHome (pointless on the hub itself)
};

// Adds a gear button and the options panel it opens (sound and vibration switches, Home, close)
// to `canvas`, and returns the panel's Options component. Call it after the rest of the canvas
// is built so that the panel lies on top and its shade catches every pointer while it is open.
// The switches need the scene's settings object (AddSettingsObject) to take effect.
Options* AddOptionsPanel(GameObject* canvas, const OptionsPanelLayout& layout = {});

}  // namespace sg
