#pragma once

namespace sg {

// The party collection's menu scene ("menu").
void BuildMenuScene();

}  // namespace sg
