#pragma once

namespace sg {

// Builds the scene "ChikkenGame": the street with its traffic, the four pens, the yard of
// chickens, the walkers and the HUD, on the shared match scene builder.
void BuildChikkenScene();

}  // namespace sg
