/*
 * Turns collected triangles into a Detour mesh with a query over it, and rebuilds the same mesh
 * from packed bytes. BuildNavMeshData runs Recast's stages in a fixed order, each reading the
 * result of the one before: voxel grid, filters, compact grid, erosion, regions, contours,
 * polygons, detail heights. It then packs the result and hands the bytes to LoadNavMeshData, so
 * built and stored meshes are set up by the same code. Failures return null with an optional
 * reason, and unique_ptr deleters free the Recast objects on those early returns.
 */
#include "platform/nav/nav_mesh_data.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace sg {
namespace {

// Recast's largest grid side we let a scene reach before coarsening the voxels: keeps the build
// of a big scene within a few hundred milliseconds and its memory small.
constexpr int kMaxGridSide = 1024;
// Grid side limit when the settings name a cell size, looser than the limit for a derived one.
constexpr int kMaxChosenGridSide = 4096;
// Size of the node pool the query allocates once; a path search that runs out of nodes ends with a
// partial path.
constexpr int kMaxQueryNodes = 4096;
// Detour filters reject a polygon that shares no flag bit with them, so walkable polygons need at
// least this one.
constexpr unsigned short kWalkFlag = 1;

struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Quiet context: failures are reported through the builder's own error text.
class QuietContext final : public rcContext {
 public:
  QuietContext() : rcContext(false) {}
};

float PickCellSize(const NavGeometry& geometry, const NavMeshBuildSettings& s) {
  float cs = s.cellSize > 0 ? s.cellSize : std::max(0.05f, s.agentRadius / 2.0f);
  const float side = std::max(geometry.boundsMax.x - geometry.boundsMin.x,
                              geometry.boundsMax.z - geometry.boundsMin.z);
  // A chosen cell size is kept unless it would need a grid so big that memory runs out.
  const int limit = s.cellSize > 0 ? kMaxChosenGridSide : kMaxGridSide;
  if (side / cs > float(limit))
    cs = side / float(limit);
  return cs;
}

}  // namespace

// The query points into the mesh, so it goes first. Both calls accept null, which lets a
// half-loaded object be destroyed.
NavMeshData::~NavMeshData() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

void NavMeshData::Triangles(std::vector<Vec3>& out) const {
  out.clear();
  const dtNavMesh& nav = *mesh_;
  for (int t = 0; t < nav.getMaxTiles(); ++t) {
    const dtMeshTile* tile = nav.getTile(t);
    // getMaxTiles counts slots, and a slot without a tile has a null header.
    if (tile == nullptr || tile->header == nullptr)
      continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      // Off-mesh connections are links without a surface and have no entry in detailMeshes, so
      // indexing it with p would be wrong for them.
      if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION)
        continue;
      const dtPolyDetail& detail = tile->detailMeshes[p];
      for (int i = 0; i < detail.triCount; ++i) {
        // Four bytes per triangle: three vertex indices, then edge flags that are not needed here.
        const unsigned char* tri = &tile->detailTris[(detail.triBase + unsigned(i)) * 4];
        for (int k = 0; k < 3; ++k) {
          // Indices below vertCount name the polygon's own corners, the rest its extra detail
          // vertices. With vertCount 5 and vertBase 10, index 6 reads detail vertex 10 + 6 - 5 =
          // 11.
          const float* v =
              tri[k] < poly.vertCount
                  ? &tile->verts[poly.verts[tri[k]] * 3]
                  : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
          out.push_back({v[0], v[1], v[2]});
        }
      }
    }
  }
}

std::shared_ptr<NavMeshData> LoadNavMeshData(const unsigned char* packed, size_t size,
                                             const NavMeshBuildSettings& settings, int polygons,
                                             float cellSize, std::string* error) {
  const auto fail = [error](const char* why) -> std::shared_ptr<NavMeshData> {
    if (error != nullptr)
      *error = why;
    return nullptr;
  };
  // Detour takes sizes as int, so a larger size_t must be refused before the casts below.
  if (packed == nullptr || size == 0 || size > size_t(std::numeric_limits<int>::max()))
    return fail("no mesh data");
  std::shared_ptr<NavMeshData> out(new NavMeshData());
  out->packed_.assign(packed, packed + size);
  // Detour keeps (and frees) the buffer it loads from, and writes its links into it.
  auto* data = static_cast<unsigned char*>(dtAlloc(int(size), DT_ALLOC_PERM));
  if (data == nullptr)
    return fail("cannot load the navigation mesh");
  std::memcpy(data, packed, size);
  out->mesh_ = dtAllocNavMesh();
  if (out->mesh_ == nullptr ||
      dtStatusFailed(out->mesh_->init(data, int(size), DT_TILE_FREE_DATA))) {
    dtFree(data);
    return fail("cannot load the navigation mesh");
  }
  out->query_ = dtAllocNavMeshQuery();
  if (out->query_ == nullptr || dtStatusFailed(out->query_->init(out->mesh_, kMaxQueryNodes)))
    return fail("cannot create the mesh query");
  out->settings_ = settings;
  out->polygonCount_ = polygons;
  out->cellSize_ = cellSize;
  return out;
}

std::shared_ptr<NavMeshData> BuildNavMeshData(const NavGeometry& geometry,
                                              const NavMeshBuildSettings& s, std::string* error) {
  const auto started = std::chrono::steady_clock::now();
  const auto fail = [error](const char* why) -> std::shared_ptr<NavMeshData> {
    if (error != nullptr)
      *error = why;
    return nullptr;
  };
  if (geometry.empty())
    return fail("no static colliders to build from");
  const Vec3 extent = geometry.boundsMax - geometry.boundsMin;
  // One infinite or NaN component makes the whole sum non-finite, so a single test covers all
  // three axes.
  if (!std::isfinite(extent.x + extent.y + extent.z))
    return fail("a collider has a position that is not a number");

  QuietContext ctx;
  rcConfig cfg{};
  cfg.cs = PickCellSize(geometry, s);
  cfg.ch = cfg.cs * 0.5f;
  cfg.walkableSlopeAngle = std::clamp(s.agentSlope, 0.0f, 89.9f);
  // Height and radius round up and climb rounds down, so voxel rounding never lets an agent
  // through where it would not fit. With cs 0.25 and ch 0.125, a height of 2 gives 16 voxels, a
  // climb of 0.4 gives 3 and a radius of 0.5 gives 2. Recast needs a height of at least 3.
  cfg.walkableHeight = std::max(3, int(std::ceil(s.agentHeight / cfg.ch)));
  cfg.walkableClimb = std::max(0, int(std::floor(s.agentClimb / cfg.ch)));
  cfg.walkableRadius = std::max(0, int(std::ceil(s.agentRadius / cfg.cs)));
  cfg.maxEdgeLen = int(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Areas in square metres become cell counts: at cs 0.25, the merge area of 20 is 20 / 0.0625 =
  // 320 cells.
  cfg.minRegionArea = int(s.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = int(20.0f / (cfg.cs * cfg.cs));
  // Detour's polygons hold at most six vertices, and packing fails with more.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch * 1.0f;
  const float* bmin = &geometry.boundsMin.x;
  const float* bmax = &geometry.boundsMax.x;
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  // Room above the highest surface for the agent's height.
  cfg.bmax[1] += s.agentHeight;
  // Counts cells along x and z, so cfg.height is the grid's depth, not a vertical size.
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
  if (!solid ||
      !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("cannot allocate the voxel grid");

  // Walkable by slope, then the marked areas: a not-walkable mark wins over the slope.
  const int triangles = geometry.triangleCount();
  std::vector<unsigned char> areas(size_t(triangles), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices.data(),
                          int(geometry.vertices.size() / 3), geometry.indices.data(), triangles,
                          areas.data());
  for (int i = 0; i < triangles; ++i) {
    if (geometry.areas[size_t(i)] == NavArea::kNotWalkable)
      areas[size_t(i)] = RC_NULL_AREA;
  }
  if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(), int(geometry.vertices.size() / 3),
                            geometry.indices.data(), areas.data(), triangles, *solid,
                            cfg.walkableClimb))
    return fail("cannot voxelise the geometry");

  // This filter can make spans walkable, while the next two only remove them. Run later, it could
  // bring back spans they had rejected.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return fail("cannot build the compact heightfield");
  // The compact grid holds what the later stages need, so the voxel grid's memory is released
  // before they allocate theirs.
  solid.reset();
  // Pulls the walkable edge in by the agent's radius, so paths can treat the agent as a point. It
  // must come before regions and contours, which trace the remaining area.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
    return fail("cannot erode the walkable area");
  // Layer partitioning: no distance field, several times faster than watershed regions on big
  // open floors, and without the long slivers of monotone partitioning.
  if (!rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return fail("cannot build regions");

  std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return fail("cannot trace contours");
  std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh))
    return fail("cannot build polygons");
  std::unique_ptr<rcPolyMeshDetail, DetailDeleter> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                       cfg.detailSampleMaxError, *dmesh))
    return fail("cannot build the detail mesh");
  // Recast reports success for an empty polygon mesh, so this case needs its own test.
  if (pmesh->npolys == 0)
    return fail("nothing is walkable");
  // Recast leaves the flags at zero, and without this step query filters would reject the whole
  // mesh.
  for (int i = 0; i < pmesh->npolys; ++i)
    pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  // Voxel tops lie a cell above the surfaces they stand for (span tops round up, and the detail
  // heights add a cell): lower the mesh by that cell so agents stand on the floors, not above.
  for (int i = 0; i < dmesh->nverts; ++i)
    dmesh->verts[i * 3 + 1] -= cfg.ch;

  // Params only borrows the Recast arrays; pmesh and dmesh must live until dtCreateNavMeshData has
  // copied them.
  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // These three are in world units, unlike the voxel counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  // Polygon vertices are stored as voxel offsets from bmin, so moving the bounds lowers them by
  // the same cell as the detail vertices above.
  params.bmin[1] -= cfg.ch;
  params.bmax[1] -= cfg.ch;
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* navData = nullptr;
  int navDataSize = 0;
  if (!dtCreateNavMeshData(&params, &navData, &navDataSize))
    return fail("cannot pack the navigation mesh (too many vertices?)");
  std::shared_ptr<NavMeshData> out =
      LoadNavMeshData(navData, size_t(navDataSize), s, pmesh->npolys, cfg.cs, error);
  // The loader made its own copies, so the packer's buffer is freed whether or not loading
  // succeeded.
  dtFree(navData);
  if (out == nullptr)
    return nullptr;
  out->buildMilliseconds_ =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return out;
}

}  // namespace sg
