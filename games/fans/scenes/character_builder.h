#pragma once

#include "games/fans/field/field_layout.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"

namespace sg {
class ControlScript;
class FSNamePostion;
}  // namespace sg

namespace sg::fans_scene {

struct CharacterParts {
  GameObject* root = nullptr;
  ControlScript* control = nullptr;
  FSNamePostion* nameHolder = nullptr;
};

// A character: the shared figure in its colour on a body the fans and rivals touch (the part
// that grows), its kill trigger, the box its name stands on and its name holder. The player's
// character wears a glowing ring; computer characters (and the player's on autopilot) walk the
// navigation mesh with the bots' logic.
CharacterParts BuildCharacter(GameObject* parent, const fans_field::Entrant& entrant,
                              const fans_field::FieldLayout& field, const Prefab& burst,
                              bool autopilot);

// The burst where a character is eaten.
Prefab BurstPrefab();

}  // namespace sg::fans_scene
