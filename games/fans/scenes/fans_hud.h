#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/math/color.h"

namespace sg {
class AiManager;
class Camera;
class FSGlobal;
class FSNamePostion;
class KillEvent;
class LCameraFollow;
class Service;
class TapToStart;
class TimeBehaviour;
class Joystick;
}  // namespace sg

namespace sg::fans_scene {

// One character as the HUD sees it: its name holder, colour and whether it is the player's.
struct LabelledCharacter {
  FSNamePostion* holder = nullptr;
  Color colour;
  bool player = false;
};

struct Hud {
  Joystick* joystick = nullptr;
  TapToStart* start = nullptr;
  GameObject* eliminatedScreen = nullptr;
  GameObject* retryOnEliminated = nullptr;
  GameObject* sizeUp = nullptr;
};

// The labels and off-screen arrows of every character, on a canvas under the screens.
void BuildCharacterLabels(const std::vector<LabelledCharacter>& characters, Camera& camera);

// The start screen, the match's HUD (clock, eaten count, the three leaders, the stick), the
// size-up flash and both end screens, wired to the match's components.
Hud BuildHud(FSGlobal& global, Service& service, AiManager& aiManager);

}  // namespace sg::fans_scene
