#pragma once

namespace sg {

// "BomberGame": the bomber's match scene.
void BuildBomberScene();

}  // namespace sg
