#pragma once

#include "games/crowd/city/city_layout.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/graphics/animator_controller.h"
#include "platform/graphics/material.h"

namespace sg::crowd_scene {

// Idle, walk and run, each reached from any other by its trigger ("idle", "walk", "run").
ControllerPtr PersonController();

// A person of the city: free until a group takes it.
Prefab FollowerPrefab(const MaterialPtr& freeLook);
// A computer group's leader: a head taller than the people, with its search trigger.
Prefab LeaderPrefab(const MaterialPtr& firstLook);
// The player's leader at `at`: steered by the drag pad, the keys or the autopilot, standing on
// a bright ring so it is never mistaken for a rival.
GameObject* BuildPlayerLeader(Vec3 at, const MaterialPtr& firstLook, bool autopilot);

}  // namespace sg::crowd_scene
