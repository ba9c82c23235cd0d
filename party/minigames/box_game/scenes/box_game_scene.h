#pragma once

namespace sg {

// The scene "BoxGame": four stations around the mystery box, on the shared match set-up.
void BuildBoxGameScene();

}  // namespace sg
