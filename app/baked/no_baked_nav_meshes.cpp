#include "app/baked_nav_meshes.h"

namespace sg {

// Builds that do not bake: every scene builds its mesh when it loads.
std::vector<BakedNavMesh> AppBakedNavMeshes() {
  return {};
}

}  // namespace sg
