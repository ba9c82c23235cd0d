#pragma once

#include <array>
#include <string>

#include "party/minigames/tanks/scenes/tank_prefabs.h"
#include "platform/math/color.h"

namespace sg {

class Button;
class GameObject;
class TankCore;

namespace tank_scene {

// One tank to build: its name (identity), colour, whether a player or a bot drives it, and the
// rules it plays by.
struct TankDef {
  std::string name;  // "PlayerRed" ... "PlayerViolet"
  Color colour;
  bool bot = false;         // TankAI instead of TankScript
  bool playerMark = false;  // the white star of a player's tank
  int player = 0;           // a human's keyboard set and gamepad
  TankMode mode = TankMode::kBattle;
  bool redSide = true;  // capture the flag
};

// The colour of a flag game's extra bots.
inline constexpr Color kOrange = Color::Rgb8(250, 140, 40);
inline constexpr Color kViolet = Color::Rgb8(150, 92, 214);

// Builds the tank under `parent`, inactive, facing +x at the origin (the caller places it).
// `icons` are the shell icons a player's tank shows in its corner (null: none); `button` is the
// corner's button of a human tank.
TankCore* BuildTank(GameObject* parent, const TankDef& def,
                    const std::array<GameObject*, 5>& icons = {}, Button* button = nullptr);

}  // namespace tank_scene
}  // namespace sg
