#pragma once

#include <vector>

namespace sg {

class GameObject;
class HudSafeCamera;
class RectTransform;
struct StreetLayout;

namespace street_scene {

// Frames the camera on the play area of `layout`, clear of the HUD elements it is given later
// (`hud`): the score band and the corners of the humans taking part.
HudSafeCamera* FrameStreet(GameObject* camera, const StreetLayout& layout);

}  // namespace street_scene
}  // namespace sg
