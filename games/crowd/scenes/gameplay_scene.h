#pragma once

namespace sg {

// "Gameplay": the city, the player's leader, the match and its screens.
void BuildGameplayScene();

}  // namespace sg
