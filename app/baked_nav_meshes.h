#pragma once

#include <vector>

#include "platform/nav/baked_nav_mesh.h"

namespace sg {

// The navigation meshes of the scenes whose layout is fixed, built with the program
// (tools/nav_bake); empty in builds that do not bake them (the sanitizer and fuzzing builds).
std::vector<BakedNavMesh> AppBakedNavMeshes();

}  // namespace sg
