/*
 * Connects surfaces to the navigation system: enabling or disabling one marks the mesh stale,
 * BuildNavMesh rebuilds immediately.
 */
#include "platform/nav/nav_mesh_surface.h"

#include "platform/nav/nav_system.h"

namespace sg {

void NavMeshSurface::BuildNavMesh() {
  NavSystem::Current().Rebuild();
}

void NavMeshSurface::OnEnable() {
  NavSystem::Current().MarkDirty();
}

void NavMeshSurface::OnDisable() {
  if (NavSystem* system = NavSystem::CurrentOrNull())
    system->MarkDirty();
}

}  // namespace sg
