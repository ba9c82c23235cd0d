#pragma once

#include <string>

namespace sg {

// One arena scene ("s1" .. "s6"): its floor, the chosen character and five bots (the other
// looks), the camera, the HUD and the name labels.
void BuildArenaScene(const std::string& scene);

}  // namespace sg
