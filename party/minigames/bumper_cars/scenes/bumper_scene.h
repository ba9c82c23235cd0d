#pragma once

namespace sg {

// The scene "Bumpercar": the arena, the four cars, the launcher and the HUD, on the shared
// match set-up.
void BuildBumperScene();

}  // namespace sg
