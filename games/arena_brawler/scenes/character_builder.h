#pragma once

#include "games/arena_brawler/characters/character_looks.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"

namespace sg::arena_scene {

inline constexpr float kBodyHeight = 1.7f;

// Fills `root` with a fighter: the shared figure in the character's look under the model child
// "Chr_v001", a box and a body, the name holder over its head; a bot (or the player's character
// on autopilot) also gets its agent, its steering and its awareness volume.
void BuildFighter(GameObject& root, const arena_characters::CharacterLook& look, bool player,
                  bool autopilot);

// The player's character template for a look (the camera's char1 .. char6).
Prefab PlayerTemplate(const arena_characters::CharacterLook& look, bool autopilot);

}  // namespace sg::arena_scene
