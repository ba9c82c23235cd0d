/*
 * Answers point, ray, path and random-point queries on the active mesh through Detour. Each query
 * resets its result, fetches the mesh, rejects unusable input and builds a filter from the area
 * mask. Raycast, CalculatePath and RandomPoint then use Locate to turn world points into a polygon
 * and a point on it, which Detour needs as a start, while SamplePosition runs the same
 * nearest-point search with its own limit. The mesh is looked up anew on every call, so nothing is
 * kept between queries.
 */
#include "platform/nav/nav_mesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>

#include "platform/nav/nav_mesh_data.h"
#include "platform/nav/nav_system.h"
#include "platform/random/random.h"

namespace sg {
namespace {

// Bounds the stack buffers for polygons and corners. A route that needs more polygons is cut short
// of the target's polygon, so CalculatePath reports it as partial.
constexpr int kMaxPathPolys = 512;
constexpr int kRandomPointTries = 8;

const NavMeshData* ActiveMesh() {
  NavSystem* system = NavSystem::CurrentOrNull();
  return system != nullptr ? system->mesh() : nullptr;
}

// Adds the query's wall time to the system's stats when it goes out of scope.
class QueryTimer {
 public:
  QueryTimer() : started_(std::chrono::steady_clock::now()) {}
  ~QueryTimer() {
    if (NavSystem* system = NavSystem::CurrentOrNull())
      system->CountQuery(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count());
  }
  QueryTimer(const QueryTimer&) = delete;
  QueryTimer& operator=(const QueryTimer&) = delete;

 private:
  std::chrono::steady_clock::time_point started_;
};

// Detour passes a polygon when its flags share a bit with the include flags. kAllAreas (-1) has
// bit 0 set and gives 1; a mask of 2 gives 0, which matches no polygon.
dtQueryFilter FilterFor(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags((areaMask & (1 << NavMesh::kWalkableArea)) != 0 ? 1 : 0);
  return filter;
}

// The nearest point by true distance among the polygons touching the search box: Detour's own
// nearest-polygon search ranks by height above a polygon first, which is not "nearest".
class NearestPointQuery final : public dtPolyQuery {
 public:
  // Keeps the pointer and the query reference, not copies, so both must outlive this object.
  NearestPointQuery(const dtNavMeshQuery& query, const float* center)
      : query_(query), center_(center) {}
  // Detour may deliver the polygons in several batches, so the best result is kept in members
  // across calls. Of two equally near polygons the first one stays.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      float closest[3];
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center_, closest, nullptr)))
        continue;
      const float d = dtVdistSqr(center_, closest);
      if (d < bestSqr) {
        bestSqr = d;
        best = refs[i];
        dtVcopy(bestPoint, closest);
      }
    }
  }
  float bestSqr = FLT_MAX;
  dtPolyRef best = 0;
  float bestPoint[3] = {0, 0, 0};

 private:
  const dtNavMeshQuery& query_;
  const float* center_;
};

// The polygon and point under or over `p` within the agents' reach, for the ends of paths and
// rays.
bool Locate(const NavMeshData& mesh, const dtQueryFilter& filter, Vec3 p, float reach,
            dtPolyRef& ref, Vec3& point) {
  // These are half sizes. The box reaches at least an agent's height up and down, so a point well
  // above the floor still finds it.
  const float extents[3] = {reach, std::max(reach, mesh.settings().agentHeight), reach};
  NearestPointQuery nearest(mesh.query(), &p.x);
  mesh.query().queryPolygons(&p.x, extents, &filter, &nearest);
  if (nearest.best == 0)
    return false;
  ref = nearest.best;
  point = ToVec(nearest.bestPoint);
  return true;
}

bool Finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// How far a path's end may lie from the mesh: radius 0.4 gives the minimum of 2, radius 0.75 gives
// 3.
float EndReach(const NavMeshData& mesh) {
  return std::max(2.0f, mesh.settings().agentRadius * 4);
}

}  // namespace

float NavMeshPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i)
    length += Vec3::Distance(corners[i - 1], corners[i]);
  return length;
}

bool NavMesh::SamplePosition(Vec3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
  // Declared before the first return, so that early failures are timed and counted as well.
  const QueryTimer timer;
  hit = NavMeshHit{};
  hit.position = source;
  const NavMeshData* mesh = ActiveMesh();
  // Written as a negated comparison so that NaN is refused along with negative distances.
  if (mesh == nullptr || !(maxDistance >= 0) || !Finite(source))
    return false;
  const dtQueryFilter filter = FilterFor(areaMask);
  // An infinite maxDistance is allowed; the cap keeps the box and r * r finite.
  const float r = std::min(maxDistance, 1e6f);
  const float extents[3] = {r, r, r};
  NearestPointQuery nearest(mesh->query(), &source.x);
  mesh->query().queryPolygons(&source.x, extents, &filter, &nearest);
  // The box reaches further at its corners than the sphere does. With r = 2, a point 1.8 away in
  // both x and z has a squared distance of 6.48, above 4, and is refused.
  if (nearest.best == 0 || nearest.bestSqr > r * r)
    return false;
  hit.position = ToVec(nearest.bestPoint);
  hit.distance = std::sqrt(nearest.bestSqr);
  hit.normal = Vec3::Up();
  hit.hit = true;
  return true;
}

bool NavMesh::Raycast(Vec3 source, Vec3 target, NavMeshHit& hit, int areaMask) {
  const QueryTimer timer;
  hit = NavMeshHit{};
  hit.position = source;
  const NavMeshData* mesh = ActiveMesh();
  if (mesh == nullptr)
    return false;
  const dtQueryFilter filter = FilterFor(areaMask);
  dtPolyRef startRef = 0;
  Vec3 start;
  // With no usable start the ray counts as blocked on the spot: the position stays the source and
  // the normal stays zero. This differs from the case without a mesh, which returns false.
  if (!Finite(source) || !Finite(target) ||
      !Locate(*mesh, filter, source, std::max(0.1f, mesh->settings().agentRadius), startRef,
              start)) {
    hit.distance = 0;
    hit.hit = true;
    return true;
  }
  float t = 0;
  float normal[3] = {0, 0, 0};
  dtPolyRef path[kMaxPathPolys];
  int pathCount = 0;
  mesh->query().raycast(startRef, &start.x, &target.x, &filter, &t, normal, path, &pathCount,
                        kMaxPathPolys);
  // Detour leaves t at FLT_MAX when the ray reaches its end, and otherwise sets it to the fraction
  // travelled before the wall.
  const bool blocked = t <= 1.0f;
  Vec3 end = blocked ? Vec3::Lerp(start, target, t) : target;
  // The ray is followed in x and z, so the height is read from the last polygon it crossed. If
  // that fails, the y of the target or of the interpolation stays.
  float h = end.y;
  if (pathCount > 0 &&
      dtStatusSucceed(mesh->query().getPolyHeight(path[pathCount - 1], &end.x, &h)))
    end.y = h;
  hit.position = end;
  hit.normal = blocked ? ToVec(normal) : Vec3{};
  // Measured on the ground plane: from (0, 0, 0) to (3, 2, 4) the distance is 5, whatever the
  // climb.
  hit.distance = Vec3::Distance(Vec3{start.x, 0, start.z}, Vec3{end.x, 0, end.z});
  hit.hit = blocked;
  return blocked;
}

bool NavMesh::CalculatePath(Vec3 source, Vec3 target, NavMeshPath& path, int areaMask) {
  const QueryTimer timer;
  path.corners.clear();
  path.status = NavMeshPathStatus::kPathInvalid;
  const NavMeshData* mesh = ActiveMesh();
  if (mesh == nullptr || !Finite(source) || !Finite(target))
    return false;
  const dtQueryFilter filter = FilterFor(areaMask);
  dtPolyRef startRef = 0, endRef = 0;
  Vec3 start, end;
  if (!Locate(*mesh, filter, source, EndReach(*mesh), startRef, start) ||
      !Locate(*mesh, filter, target, EndReach(*mesh), endRef, end))
    return false;
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  if (dtStatusFailed(mesh->query().findPath(startRef, endRef, &start.x, &end.x, &filter, polys,
                                            &count, kMaxPathPolys)) ||
      count == 0)
    return false;
  // findPath also succeeds when it cannot reach the target, and then ends at the polygon nearest
  // to it.
  const bool complete = polys[count - 1] == endRef;
  // The end has to lie on the last polygon of the corridor, or the straightened path would aim at
  // a point outside it.
  if (!complete) {
    float closest[3];
    if (dtStatusSucceed(
            mesh->query().closestPointOnPoly(polys[count - 1], &end.x, closest, nullptr)))
      end = ToVec(closest);
  }
  float straight[kMaxPathPolys * 3];
  int corners = 0;
  mesh->query().findStraightPath(&start.x, &end.x, polys, count, straight, nullptr, nullptr,
                                 &corners, kMaxPathPolys);
  for (int i = 0; i < corners; ++i)
    path.corners.push_back(ToVec(&straight[i * 3]));
  path.status = complete ? NavMeshPathStatus::kPathComplete : NavMeshPathStatus::kPathPartial;
  return !path.corners.empty();
}

bool NavMesh::RandomPoint(Vec3 center, float radius, NavMeshHit& hit, int areaMask) {
  const QueryTimer timer;
  hit = NavMeshHit{};
  hit.position = center;
  const NavMeshData* mesh = ActiveMesh();
  if (mesh == nullptr || !(radius >= 0) || !Finite(center))
    return false;
  const dtQueryFilter filter = FilterFor(areaMask);
  dtPolyRef startRef = 0;
  Vec3 start;
  // Locate may search beyond the radius, so its point is measured again. Passing this test also
  // makes `start` a valid answer when all the draws below miss.
  if (!Locate(*mesh, filter, center, std::max(radius, EndReach(*mesh)), startRef, start) ||
      Vec3::Distance(start, center) > radius)
    return false;
  // Detour's draw may land a little outside the circle: draw again, then fall back to the start.
  const auto frand = []() { return std::min(Random::value(), 0.99999f); };
  Vec3 point = start;
  // The draws are made around `start` but measured from `center`, so the offset between the two
  // can put a draw out of range as well.
  for (int i = 0; i < kRandomPointTries; ++i) {
    dtPolyRef ref = 0;
    float p[3];
    if (dtStatusSucceed(mesh->query().findRandomPointAroundCircle(startRef, &start.x, radius,
                                                                  &filter, frand, &ref, p)) &&
        Vec3::Distance(ToVec(p), center) <= radius) {
      point = ToVec(p);
      break;
    }
  }
  hit.position = point;
  hit.distance = Vec3::Distance(point, center);
  hit.normal = Vec3::Up();
  hit.hit = true;
  return true;
}

bool NavMesh::exists() {
  return ActiveMesh() != nullptr;
}

bool NavMesh::debugDraw() {
  const NavSystem* system = NavSystem::CurrentOrNull();
  return system != nullptr && system->debugDraw;
}

void NavMesh::SetDebugDraw(bool on) {
  NavSystem::Current().debugDraw = on;
}

}  // namespace sg
