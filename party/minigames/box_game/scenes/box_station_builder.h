#pragma once

#include "platform/math/vec.h"

namespace sg {

class Boxplayer;
class GameObject;
struct BoxStage;

namespace box_scene {

// What a station adds around its character: the floor it stands on, its button on a post where
// the fist arrives (tagged "Button", the cap is the character's `ButtonObject`), and the lamp
// above the button that the box lights for this colour (returned: its glow).
struct BuiltStation {
  GameObject* root = nullptr;  // hidden with a colour that does not take part
  GameObject* lamp = nullptr;  // the glow, the controller's `BoxLight`
};

BuiltStation BuildStation(int slot, const BoxStage& stage, Boxplayer& character, Vec3 fistReach);

}  // namespace box_scene
}  // namespace sg
