#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/nav/baked_nav_mesh.h"
#include "platform/nav/nav_build_settings.h"

namespace sg {

class NavCrowd;
class NavMeshAgent;
class NavMeshData;

// How the active scene's mesh was obtained, for logs and benchmarks.
struct NavBuildReport {
  std::string scene;
  double milliseconds = 0;  // building or loading a baked mesh (0 when taken from the cache)
  bool fromCache = false;
  bool baked = false;  // loaded from the meshes built with the program
  int polygons = 0;
  int triangles = 0;  // input triangles
};

// Time spent in Recast/Detour, for benchmarks and profiling: the crowd steps (agents' settings,
// steering, positions written back) and the queries (NavMesh and agents' destinations).
struct NavStats {
  double stepSeconds = 0;
  double querySeconds = 0;
  double buildSeconds = 0;
  uint64_t steps = 0;
  uint64_t queries = 0;
};

// The engine system behind navigation: the active scene's mesh, the per-scene cache of built
// meshes, the crowd and the agents. Created on first use by a surface or an agent.
//
// Each fixed step, after the other systems' FixedStep calls that came before it: agents not yet
// placed are placed, their settings reach the crowd, the crowd steps by the fixed step, and the
// agents write their positions (and rotations) to their transforms. Agents take part in creation
// order.
class NavSystem final : public EngineSystem {
 public:
  NavSystem();
  ~NavSystem() override;

  static NavSystem& Current();
  // Null when no navigation is in use (the engine has no system yet).
  static NavSystem* CurrentOrNull();

  // The active scene's mesh, built first if a surface changed; null when the scene has none.
  const NavMeshData* mesh();
  NavCrowd* crowd();
  // The crowd as it stands, never building (for agents leaving it during an unload).
  NavCrowd* builtCrowd() const { return crowd_.get(); }
  const NavBuildReport& lastBuild() const { return lastBuild_; }
  const NavStats& stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }
  // Adds a query's wall time to the stats (called by the queries themselves).
  void CountQuery(double seconds) {
    stats_.querySeconds += seconds;
    ++stats_.queries;
  }
  // Rebuild on the next use (a surface was enabled or disabled).
  void MarkDirty() { dirty_ = true; }
  // Rebuild now from the scene as it stands (the cache still answers for unchanged geometry).
  void Rebuild();
  // Forgets every cached mesh (tests and benchmarks of the build itself).
  void ClearCache();

  // The meshes built with the program, for every engine of the process; set before the first
  // scene loads. Empty: every mesh is built.
  static void UseBakedMeshes(std::vector<BakedNavMesh> meshes);
  // A mesh as it was built or found for a scene in this engine, for the tool that bakes them.
  struct CachedMesh {
    std::string scene;
    NavMeshBuildSettings settings;
    uint32_t layerMask = 0;
    uint64_t geometryHash = 0;
    std::shared_ptr<NavMeshData> mesh;
  };
  const std::vector<CachedMesh>& cachedMeshes() const { return cache_; }

  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  const std::vector<NavMeshAgent*>& agents() const { return agents_; }

  bool debugDraw = false;

  void FixedStep(float dt) override;
  void BeforeSceneUnload() override;
  void AfterSceneLoad() override;
  void BeforeShutdown() override;

 private:
  using CacheEntry = CachedMesh;

  void ResetCrowd();
  // The mesh for the scene as it stands: from the cache, or built and cached; null without one.
  std::shared_ptr<NavMeshData> BuildOrFind();
  // The baked mesh of the scene as it stands, loaded; null when none matches.
  std::shared_ptr<NavMeshData> LoadBaked(const NavMeshBuildSettings& settings, uint32_t layerMask,
                                         uint64_t geometryHash);

  std::vector<CacheEntry> cache_;
  std::shared_ptr<NavMeshData> mesh_;
  std::unique_ptr<NavCrowd> crowd_;
  std::vector<NavMeshAgent*> agents_;
  NavBuildReport lastBuild_;
  NavStats stats_;
  bool dirty_ = true;
  bool reportedNoMesh_ = false;
};

}  // namespace sg
