#pragma once

namespace sg {

class ShipSpawner;
struct SeaLayout;

namespace sea_scene {

// The sea and its shores, the drifting wave crests, the ships' two routes with their launchers
// and the "Finish" triggers at both ends (on the "Ignore Raycast" layer, so the bots' rays pass
// them). Returns the western launcher.
ShipSpawner* BuildSea(const SeaLayout& layout);

}  // namespace sea_scene
}  // namespace sg
