#pragma once

#include <array>

#include "platform/core/prefab.h"

namespace sg {

class GameObject;
class GhostAiPlayer;
class Joystick;
struct GhostYard;

namespace ghost_scene {

// Drawing order of the yard, bottom to top.
namespace order {
inline constexpr int kGround = 0;
inline constexpr int kDecor = 2;
inline constexpr int kWall = 3;
inline constexpr int kGrave = 4;
inline constexpr int kShadow = 7;
inline constexpr int kFigure = 10;
inline constexpr int kGhost = 14;
}  // namespace order

// The yard: ground, a few pictures of graves, the solid border.
GameObject* BuildYard(const GhostYard& yard);

// A human's figure of colour `slot` (the color dash player: straight along its stick), inactive.
GameObject* BuildHumanFigure(GameObject& parent, int slot, const GhostYard& yard, Joystick* stick);
// A bot's figure (a steering body fleeing `threat`), inactive; `human` marks it with the star
// (a human's figure under --autopilot).
GameObject* BuildBotFigure(GameObject& parent, int slot, const GhostYard& yard, GameObject* threat,
                           bool human);

// The ghosts a caught figure comes back as, by colour slot: the humans' steered with their
// corner's stick (`sticks`; under --autopilot by the bot logic), the bots' hunting alone.
struct GhostTemplates {
  std::array<Prefab, 4> human;
  std::array<Prefab, 4> bot;
  Prefab deadFigure;
};
GhostTemplates BuildGhostTemplates(const GhostYard& yard, const std::array<Joystick*, 4>& sticks);

// The ghost that enters first, at one of the yard's entries (drawn now), inactive.
GhostAiPlayer* BuildSceneGhost(const GhostYard& yard, const GhostTemplates& templates);

}  // namespace ghost_scene
}  // namespace sg
