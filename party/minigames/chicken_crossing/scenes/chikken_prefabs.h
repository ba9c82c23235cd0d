#pragma once

#include "platform/core/prefab.h"
#include "platform/math/color.h"

namespace sg::street_scene {

// A chicken drawn from above, `scale` times the usual size, under `parent`.
void DrawChikken(GameObject& parent, float scale, int sortingOrder);

// A chicken waiting to be picked up: tagged "Chikken", a trigger on the pick-up layer (the
// bots' target finders look there).
Prefab YardChikkenPrefab();
// The chicken a walker carries: a small trigger that delivers it at a pen ("Finish"), on
// "Ignore Raycast" so it hides nothing from its carrier's feelers.
Prefab CarriedChikkenPrefab();
// A chicken sitting in a pen, one per delivery.
Prefab PenChikkenPrefab();
// The puff left where something is picked up or lost, in `tint`.
Prefab PuffPrefab(Color tint);

}  // namespace sg::street_scene
