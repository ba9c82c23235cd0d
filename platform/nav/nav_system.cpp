/*
 * Holds the current scene's navigation mesh and crowd, and steps the registered agents through it.
 * A dirty flag defers work: mesh(), crowd() and FixedStep rebuild when it is set, and a scene load
 * rebuilds regardless. Rebuild takes a mesh from the cache, then from the baked list, and only
 * then builds one from the scene's geometry. Agents must leave a crowd before it is destroyed, so
 * replacing, unloading and shutting down go through ResetCrowd.
 */
#include "platform/nav/nav_system.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/core/system_registry.h"
#include "platform/log/log.h"
#include "platform/nav/nav_crowd.h"
#include "platform/nav/nav_geometry.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_data.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/scene/scene_manager.h"

namespace sg {
namespace {

// Meshes kept per scene name: a scene laid out at random gets a new mesh per layout, and the
// oldest go first.
constexpr size_t kCachedLayoutsPerScene = 3;

// A function-local static, shared by all NavSystem instances and usable before one exists.
std::vector<BakedNavMesh>& BakedMeshes() {
  static std::vector<BakedNavMesh> meshes;
  return meshes;
}

}  // namespace

void NavSystem::UseBakedMeshes(std::vector<BakedNavMesh> meshes) {
  BakedMeshes() = std::move(meshes);
}

NavSystem::NavSystem() = default;
NavSystem::~NavSystem() = default;

NavSystem& NavSystem::Current() {
  return SystemRegistry::Current().Get<NavSystem>();
}

NavSystem* NavSystem::CurrentOrNull() {
  SystemRegistry* registry = SystemRegistry::CurrentOrNull();
  return registry != nullptr ? registry->Find<NavSystem>() : nullptr;
}

// Null when no surface is enabled or the build failed. The system owns the mesh and a later
// rebuild may replace it, so callers should not keep the pointer.
const NavMeshData* NavSystem::mesh() {
  if (dirty_)
    Rebuild();
  return mesh_.get();
}

NavCrowd* NavSystem::crowd() {
  if (dirty_)
    Rebuild();
  return crowd_.get();
}

// The mesh in use survives, because mesh_ holds its own reference.
void NavSystem::ClearCache() {
  cache_.clear();
}

// The flag is cleared before the build, so a scene without a usable mesh is not rebuilt at every
// query, only after being marked dirty again.
void NavSystem::Rebuild() {
  dirty_ = false;
  reportedNoMesh_ = false;
  std::shared_ptr<NavMeshData> next = BuildOrFind();
  // The same mesh again (a rebuild of an unchanged scene): the crowd and its paths stay valid.
  if (next != nullptr && next == mesh_ && crowd_ != nullptr)
    return;
  ResetCrowd();
  mesh_ = std::move(next);
  if (mesh_ != nullptr)
    crowd_ = std::make_unique<NavCrowd>(mesh_);
}

std::shared_ptr<NavMeshData> NavSystem::BuildOrFind() {
  lastBuild_ = {};
  // The registry and the scene loader come and go together with the running engine.
  lastBuild_.scene =
      SystemRegistry::CurrentOrNull() != nullptr && SceneManager::activeSceneIndex() >= 0
          ? SceneManager::activeSceneName()
          : std::string();
  const NavMeshSurface* surface = nullptr;
  for (NavMeshSurface* s : GameObject::FindObjectsOfType<NavMeshSurface>()) {
    if (s->enabled()) {
      surface = s;
      break;
    }
  }
  if (surface == nullptr)
    return nullptr;

  const NavGeometry geometry = GatherSceneGeometry(surface->layerMask);
  const uint64_t hash = geometry.Hash();
  lastBuild_.triangles = geometry.triangleCount();
  // Geometry is compared by hash alone; scene, settings and layer mask must match as well.
  for (const CacheEntry& entry : cache_) {
    if (entry.scene == lastBuild_.scene && entry.settings == surface->settings &&
        entry.layerMask == surface->layerMask && entry.geometryHash == hash) {
      lastBuild_.fromCache = true;
      lastBuild_.polygons = entry.mesh->polygonCount();
      return entry.mesh;
    }
  }
  std::string error;
  std::shared_ptr<NavMeshData> built = LoadBaked(surface->settings, surface->layerMask, hash);
  if (built == nullptr)
    built = BuildNavMeshData(geometry, surface->settings, &error);
  if (built == nullptr) {
    Log::Info("nav: no navigation mesh for scene \"" + lastBuild_.scene + "\": " + error);
    return nullptr;
  }
  // LoadBaked has already stored its loading time; a fresh build carries its own.
  lastBuild_.milliseconds = lastBuild_.baked ? lastBuild_.milliseconds : built->buildMilliseconds();
  lastBuild_.polygons = built->polygonCount();
  stats_.buildSeconds += lastBuild_.milliseconds / 1000.0;
  char line[200];
  std::snprintf(line, sizeof line, "nav: %s of \"%s\" in %.1f ms (%d triangles in, %d polygons)",
                lastBuild_.baked ? "loaded the baked mesh" : "built the mesh",
                lastBuild_.scene.c_str(), lastBuild_.milliseconds, geometry.triangleCount(),
                built->polygonCount());
  Log::Info(line);
  const auto sameScene = [this](const CacheEntry& e) { return e.scene == lastBuild_.scene; };
  // New entries go to the back, so the first match is the scene's oldest. With three cached, it is
  // dropped before the fourth is added; a mesh still in use lives on through its shared pointer.
  if (size_t(std::count_if(cache_.begin(), cache_.end(), sameScene)) >= kCachedLayoutsPerScene)
    cache_.erase(std::find_if(cache_.begin(), cache_.end(), sameScene));
  cache_.push_back({lastBuild_.scene, surface->settings, surface->layerMask, hash, built});
  return built;
}

std::shared_ptr<NavMeshData> NavSystem::LoadBaked(const NavMeshBuildSettings& settings,
                                                  uint32_t layerMask, uint64_t geometryHash) {
  for (const BakedNavMesh& baked : BakedMeshes()) {
    // A level changed since baking has another hash, matches no entry and falls through to a
    // normal build.
    if (lastBuild_.scene != baked.scene || !(baked.settings == settings) ||
        baked.layerMask != layerMask || baked.geometryHash != geometryHash)
      continue;
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    auto mesh =
        LoadNavMeshData(baked.bytes, baked.size, settings, baked.polygons, baked.cellSize, &error);
    if (mesh == nullptr) {
      // Built below instead.
      Log::Info("nav: the baked mesh of \"" + lastBuild_.scene + "\" is unusable: " + error);
      return nullptr;
    }
    lastBuild_.baked = true;
    lastBuild_.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    return mesh;
  }
  return nullptr;
}

void NavSystem::ResetCrowd() {
  for (NavMeshAgent* agent : agents_)
    agent->LeaveCrowd();
  crowd_.reset();
}

// Keeps agents sorted by instance id, so the step order does not depend on the order of enabling:
// 5 goes between 3 and 9. Registering twice has no effect.
void NavSystem::Register(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end())
    return;
  const auto at = std::upper_bound(agents_.begin(), agents_.end(), &agent,
                                   [](const NavMeshAgent* a, const NavMeshAgent* b) {
                                     return a->instanceId() < b->instanceId();
                                   });
  agents_.insert(at, &agent);
}

void NavSystem::Unregister(NavMeshAgent& agent) {
  agents_.erase(std::remove(agents_.begin(), agents_.end(), &agent), agents_.end());
}

void NavSystem::FixedStep(float dt) {
  if (dirty_)
    Rebuild();
  // Logged once until the next Rebuild, which clears the flag, rather than at every step.
  if (!crowd_ && !agents_.empty() && !reportedNoMesh_) {
    reportedNoMesh_ = true;
    Log::Info("nav: scene \"" + lastBuild_.scene +
              "\" has agents but no navigation mesh (no enabled NavMeshSurface, or nothing "
              "walkable); they stay where they are");
  }
  if (!crowd_ || agents_.empty())
    return;
  const auto started = std::chrono::steady_clock::now();
  // Copy: placing an agent never adds or removes one, but stay safe against a log sink that would.
  const std::vector<NavMeshAgent*> agents = agents_;
  // Two separate passes: every agent hands over its input before the crowd moves, and results are
  // read only after the whole crowd has moved.
  for (NavMeshAgent* agent : agents)
    agent->BeforeCrowdStep(*crowd_);
  crowd_->Update(dt);
  for (NavMeshAgent* agent : agents)
    agent->AfterCrowdStep(*crowd_, dt);
  stats_.stepSeconds +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ++stats_.steps;
}

// Agents stay registered and the cache keeps its meshes; the dirty flag makes the next use look
// for a mesh again.
void NavSystem::BeforeSceneUnload() {
  ResetCrowd();
  mesh_.reset();
  dirty_ = true;
}

void NavSystem::AfterSceneLoad() {
  // Always: a query made while the scene was being built may have built a mesh from part of it.
  // Unchanged geometry comes back from the cache.
  Rebuild();
}

// Agents leave the crowd first, then the list drops its pointers to them.
void NavSystem::BeforeShutdown() {
  ResetCrowd();
  agents_.clear();
}

}  // namespace sg
