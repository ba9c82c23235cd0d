#pragma once

namespace sg {

// "Paudium": three steps under a shower of confetti, the player's figure on the top one.
void BuildPaudiumScene();

}  // namespace sg
