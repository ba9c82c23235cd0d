#pragma once

#include "platform/core/prefab.h"

namespace sg::bank_scene {

// A money bag lying in the street ("MoneyBox"): tagged "Chikken" so that a walker picks it up, a
// trigger on the pick-up layer the bots' target finders look at.
Prefab MoneyBoxPrefab();
// The bag a walker carries: a small trigger with `MyMoneyScript`, on "Ignore Raycast" so it hides
// nothing from its carrier's feelers.
Prefab CarriedBagPrefab();

}  // namespace sg::bank_scene
