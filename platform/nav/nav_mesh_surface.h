#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/nav/nav_build_settings.h"

namespace sg {

// Declares that its scene walks on a navigation mesh, and for which agents. The mesh is built
// from the scene's static colliders (see NavMeshModifier for the exceptions) when the scene has
// loaded, or at the first query or agent step after a surface is enabled. One mesh per scene:
// the first enabled surface in scene order gives the settings.
//
// Built meshes are cached per scene for the life of the engine: reloading a scene whose geometry
// and settings are unchanged reuses its mesh without building.
class NavMeshSurface final : public Component {
 public:
  NavMeshBuildSettings settings;
  uint32_t layerMask = 0xFFFFFFFFu;  // layers of the objects whose colliders count

  // Rebuilds the mesh now from the scene as it stands (after moving level pieces).
  void BuildNavMesh();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sg
