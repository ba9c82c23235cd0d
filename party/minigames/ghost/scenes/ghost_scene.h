#pragma once

namespace sg {

// The scene "Ghost": the yard, the first ghost, the four figures and the ghosts they come back
// as, on the shared match scene with the elimination rules (the last figure standing wins).
void BuildGhostScene();

}  // namespace sg
