#pragma once

#include "games/arena_brawler/arenas/arena_layouts.h"

namespace sg::arena_scene {

// The floating arena of a layout: the sun, the floor slabs (tagged "Arena") with their rocky
// undersides, what stands on them, clouds far below, and the navigation surface the bots walk.
void BuildArenaFloor(const arena_layouts::ArenaLayout& layout);

}  // namespace sg::arena_scene
