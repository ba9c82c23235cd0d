/*
 * Collects the meshes that cast a shadow within the light's view and turns them into instances and
 * draw calls. Indices of the casters are filtered and culled first, then sorted by mesh and
 * winding, so that the final loop can open a command at each change and count instances into it.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/render/render_batches.h"
#include "platform/render/shadow_map.h"

namespace sg {

void BuildShadowBatches(const DrawList& list, const CameraPass& pass,
                        const Mat4& lightViewProjection, RenderBatches& out) {
  const ViewVolume sun(lightViewProjection);
  std::vector<uint32_t> casters;
  casters.reserve(list.meshes.size());
  for (uint32_t i = 0; i < list.meshes.size(); ++i) {
    const MeshInstance& m = list.meshes[i];
    // Unlit and translucent meshes cast no shadow.
    if (!m.castShadows || m.unlit || m.color.a < 1 || !(pass.cullingMask >> m.layer & 1u))
      continue;
    const Vec3 at{m.model.m[3][0], m.model.m[3][1], m.model.m[3][2]};
    if (!sun.Excludes(at, MeshBoundingRadius(m)))
      casters.push_back(i);
  }
  // Indexed by mesh, not by caster, so the comparator can look up either side directly.
  std::vector<bool> mirrored(list.meshes.size(), false);
  for (const uint32_t i : casters)
    mirrored[i] = IsMirrored(list.meshes[i].model);
  std::stable_sort(casters.begin(), casters.end(), [&](uint32_t a, uint32_t b) {
    if (list.meshes[a].mesh != list.meshes[b].mesh)
      return list.meshes[a].mesh < list.meshes[b].mesh;
    return !mirrored[a] && mirrored[b];
  });
  for (const uint32_t i : casters) {
    const MeshInstance& m = list.meshes[i];
    const bool round = m.mesh == PrimitiveMesh::kSphere || m.mesh == PrimitiveMesh::kCapsule ||
                       m.mesh == PrimitiveMesh::kCylinder;
    // Round meshes use the last level of detail whatever their distance.
    const auto lod = uint8_t(round ? kMeshLodCount - 1 : 0);
    // The level is not compared because it follows from the mesh.
    if (out.commands.empty() || out.commands.back().mesh != m.mesh ||
        out.commands.back().mirrored != mirrored[i]) {
      BatchCommand c;
      c.kind = BatchKind::kOpaqueMesh;
      c.mesh = m.mesh;
      c.lod = lod;
      c.mirrored = mirrored[i];
      c.first = int(out.meshes.size());
      out.commands.push_back(c);
    }
    MeshInstanceData d;
    std::memcpy(d.model, m.model.data(), sizeof d.model);
    d.color = m.color;
    d.unlit = 0;
    out.meshes.push_back(d);
    // The count starts at 0, so this also counts the instance that opened the command.
    ++out.commands.back().count;
  }
}

}  // namespace sg
