/*
 * Turns the current navigation mesh and the agents' paths into line strips for drawing. The list
 * is rebuilt from empty on every call, with closed polygon outlines first and then an open strip
 * for each agent whose path has at least two corners. With no system or no mesh it stays empty.
 */
#include "platform/nav/nav_debug_view.h"

#include <DetourNavMesh.h>

#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_data.h"
#include "platform/nav/nav_system.h"

namespace sg {
namespace {

constexpr float kLift = 0.05f;
constexpr Color kMeshColor{0.1f, 0.75f, 0.9f, 0.8f};
constexpr Color kPathColor{1.0f, 0.55f, 0.1f, 1.0f};

}  // namespace

void CollectNavDebugStrips(std::vector<NavDebugStrip>& out) {
  out.clear();
  NavSystem* system = NavSystem::CurrentOrNull();
  const NavMeshData* data = system != nullptr ? system->mesh() : nullptr;
  if (data == nullptr)
    return;
  const dtNavMesh& mesh = data->mesh();
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    // getMaxTiles counts slots, not loaded tiles, and an unused slot has no header to read
    // polygons from.
    if (tile == nullptr || tile->header == nullptr)
      continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      NavDebugStrip strip;
      strip.color = kMeshColor;
      strip.loop = true;
      for (int v = 0; v < poly.vertCount; ++v) {
        const float* at = &tile->verts[poly.verts[v] * 3];
        strip.points.push_back({at[0], at[1] + kLift, at[2]});
      }
      out.push_back(std::move(strip));
    }
  }
  // Shared by the whole loop: GetPath clears it first, so an unplaced agent does not show its
  // predecessor's corners.
  NavMeshPath path;
  for (const NavMeshAgent* agent : system->agents()) {
    agent->GetPath(path);
    if (path.corners.size() < 2)
      continue;
    NavDebugStrip strip;
    strip.color = kPathColor;
    for (const Vec3& corner : path.corners)
      strip.points.push_back(corner + Vec3{0, kLift * 2, 0});
    out.push_back(std::move(strip));
  }
}

}  // namespace sg
