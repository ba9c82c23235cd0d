#pragma once

namespace sg {

// The scene "SeaBattle": four slingshot cannons on two shores and the ships' route between them,
// on the shared match set-up.
void BuildSeaBattleScene();

}  // namespace sg
