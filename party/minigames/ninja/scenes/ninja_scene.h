#pragma once

namespace sg {

// "Ninja": the ninja's match scene.
void BuildNinjaScene();

}  // namespace sg
