#pragma once

#include "platform/core/prefab.h"

namespace sg {

struct SeaLayout;

namespace sea_scene {

// The ship of a colour slot, named "ShipRed" ...: a hull in the colour with a white sail, a
// dynamic body on the ships' layer and its route follower (`IsShip`).
Prefab ShipTemplate(int slot, const SeaLayout& layout);
// A cannonball on the balls' layer (they touch ships only), slowed by the water.
Prefab CannonBallTemplate(const SeaLayout& layout);
// What a ball leaves: a splash where it sank, a blast where it hit, the wreck of the ship.
Prefab SplashTemplate();
Prefab BlastTemplate();
Prefab WreckTemplate(const SeaLayout& layout);
// The "+1" / "-1" over a sunk ship, on the HUD.
Prefab ScorePopUpTemplate();

}  // namespace sea_scene
}  // namespace sg
