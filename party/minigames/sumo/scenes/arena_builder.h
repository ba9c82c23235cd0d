#pragma once

namespace sg {

class SumoRing;
struct SumoArena;
struct WrestlerTuning;

namespace sumo_scene {

// The platform over the water: a round straw ring with its rope and the two start lines, the
// trigger a wrestler falls off (its centre past the drawn edge), the water's edge the bots' rays
// see, and the ice blocks (static, tagged "Hazard").
SumoRing* BuildArena(const SumoArena& arena, const WrestlerTuning& wrestler);

}  // namespace sumo_scene
}  // namespace sg
