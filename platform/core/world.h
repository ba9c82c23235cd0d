#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ref.h"

namespace sg {

class Component;
class GameObject;
class Transform;

// Owns every game object of the running app and enforces the lifecycle rules:
// - Objects and components created inside a construction batch (a scene build, a prefab clone)
//   are awoken together when the batch ends, in scene order, so that their fields are set first.
//   Outside a batch a component is awoken as soon as it is added to an active object.
// - Destroy is deferred to the end of the frame; an object waiting for it gets no more callbacks
//   but still reads as non-null until then. Memory of destroyed objects is released at the very
//   end of the frame, so raw pointers stay valid for the rest of the frame's work.
// - Scene order: roots in creation order, each followed by its children depth-first.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();
  static void SetCurrent(World* world);

  GameObject* CreateObject(std::string name, GameObject* parent);
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();

  // Visits objects in scene order until `visit` returns true. Inactive subtrees are skipped
  // unless asked for.
  void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
  const std::vector<Transform*>& roots() const { return roots_; }

  // Lifecycle dispatch, called by the engine's frame loop.
  void RunPendingStarts();
  // One per-frame pass over the live components, in scene order: started, enabled, active, and
  // not waiting for destruction. Each phase keeps the list of its live components, rebuilt after
  // anything that may change it (a component added, enabled, disabled, started or destroyed, an
  // object switched on or off, the hierarchy changed), so that a pass visits only those. A
  // component that becomes live during a pass, after the running one in scene order, still runs in
  // that pass; one that stops being live is skipped.
  enum class Phase { kFixedUpdate, kUpdate, kLateUpdate };
  void RunPhase(Phase phase);

  void Destroy(GameObject& object, double delay, double gameTime);
  void Destroy(Component& component, double delay, double gameTime);
  void DestroyNow(GameObject& object);
  void ProcessDestroys(double gameTime);
  void ReleaseGraveyard();
  // Scene load: destroys every object not marked to survive scene loads.
  void DestroyAllButKept();
  // Engine shutdown: destroys everything.
  void DestroyAll();

  // Hooks for the engine: called whenever a component stops existing or stops being active.
  std::function<void(Component&)> onComponentGone;
  std::function<void(Component&)> onComponentDeactivated;

  // Internal notifications from GameObject, Transform and Component.
  void OnComponentAttached(Component& component);
  void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
  void OnEnabledChanged(Component& component);
  void OnHierarchyChanged() {
    orderDirty_ = true;
    phasesDirty_ = true;
    ++hierarchyVersion_;
    ++activationEpoch_;
  }
  // Grows whenever an active flag or the hierarchy changes: objects cache activeInHierarchy
  // against it, which keeps the per-frame passes cheap.
  uint64_t activationEpoch() const { return activationEpoch_; }
  void OnActiveFlagChanged(GameObject& object) {
    ++activationEpoch_;
    startsPending_ = true;
    // Switching on and off a subtree of components known to take part in no frame phase (a
    // flashing overlay of sprites) changes no list.
    if (!phasesDirty_ && SubtreeMayHavePhases(object))
      phasesDirty_ = true;
  }
  // Grows whenever an object is re-parented or reordered, so that systems caching something
  // derived from the hierarchy (which body a collider belongs to) know when to look again.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  std::vector<Transform*>& mutableRoots() { return roots_; }
  size_t objectCount() const { return objects_.size(); }

 private:
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void AwakeAndEnable(Component& component);
  void DestroyComponentNow(Component& component);
  void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) const;
  const std::vector<Component*>& OrderedComponents();
  static uint8_t PhaseBit(int phase);
  static bool IsLive(const Component& component, uint8_t phaseBit);
  static bool CanStart(const Component& component);
  void RebuildPhaseLists();
  bool SubtreeMayHavePhases(GameObject& object) const;
  void CheckPhaseLists(int phase);
  // A component that may have become live while a pass runs.
  void NoteJoin(Component& component);

  struct DelayedDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double due;
  };

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Component*> pendingAwake_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Component*> ordered_;
  bool orderDirty_ = true;
  // Every attached component not yet started, and some that have started or been destroyed
  // since (pruned by the start pass and before memory is released): a start pass with none of
  // these able to start has nothing to do.
  std::vector<Component*> unstarted_;
  std::vector<Component*> phaseLists_[3];
  bool phasesDirty_ = true;
  int runningPhase_ = -1;
  uint32_t cursor_ = 0;             // scene-order index of the component running in the pass
  std::vector<Component*> joined_;  // became live during the pass, after the cursor
  uint64_t hierarchyVersion_ = 0;
  uint64_t activationEpoch_ = 1;
  bool startsPending_ = true;  // some component may be waiting for its Start
  int batchDepth_ = 0;
};

}  // namespace sg
