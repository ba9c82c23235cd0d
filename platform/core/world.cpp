/*
 * Owns the game objects and runs their components through life: Awake and OnEnable on attachment
 * or at the end of a batch, Start in RunPendingStarts, the frame calls in RunPhase. Changes only
 * mark the scene order and phase lists dirty; they are rebuilt on next use. Destroy flags and
 * queues, ProcessDestroys runs the callbacks and ends the objects' lives, and ReleaseGraveyard
 * frees the memory. Callbacks can change the world while a loop runs, so many loops work on copies
 * or check state again.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/log/check.h"

namespace sg {

namespace {
World* g_currentWorld = nullptr;
}

World::World() = default;

World::~World() {
  // DestroyAll runs the callbacks and only moves the objects to the graveyard; they are freed
  // next, while the world's members still exist.
  DestroyAll();
  ReleaseGraveyard();
}

World& World::Current() {
  SG_CHECK(g_currentWorld != nullptr, "no engine is running");
  return *g_currentWorld;
}
World* World::CurrentOrNull() {
  return g_currentWorld;
}
void World::SetCurrent(World* world) {
  g_currentWorld = world;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  objects_.push_back(std::move(object));
  if (parent != nullptr && !parent->isDestroyed()) {
    raw->transform_.parent_ = &parent->transform();
    parent->transform().children_.push_back(&raw->transform_);
    // Destroy flagged the parent's subtree as it stood at that moment, so a child created later
    // must take the flag here.
    if (parent->isDestroyPending())
      raw->destroyPending_ = true;
  } else {
    roots_.push_back(&raw->transform_);
  }
  orderDirty_ = true;
  phasesDirty_ = true;
  return raw;
}

void World::EndBatch() {
  SG_CHECK(batchDepth_ > 0, "EndBatch without BeginBatch");
  // Only the outermost batch awakens anything: a prefab cloned while another is being built waits
  // for the outer one to finish.
  if (--batchDepth_ > 0)
    return;
  if (pendingAwake_.empty())
    return;
  // The set only answers whether a component was waiting. The order comes from OrderedComponents,
  // so Awake runs in scene order, parents before children, and not in order of attachment.
  std::unordered_set<const Component*> pending(pendingAwake_.begin(), pendingAwake_.end());
  // Emptied before the first Awake, so that a batch opened inside an Awake collects and awakens
  // its own components.
  pendingAwake_.clear();
  // A copy, because an Awake that adds objects makes the cached order dirty and it may be rebuilt
  // during this loop.
  const std::vector<Component*> order = OrderedComponents();
  for (Component* c : order) {
    if (!pending.contains(c) || c->isDestroyed())
      continue;
    // Components on inactive objects stay unawoken here; Activate awakens them when the object is
    // switched on.
    if (c->gameObject().activeInHierarchy())
      AwakeAndEnable(*c);
  }
}

// Walks depth first, each parent before its children, until visit returns true. Without
// includeInactive, an object that is switched off hides its whole subtree.
void World::ForEachObject(bool includeInactive,
                          const std::function<bool(GameObject&)>& visit) const {
  std::function<bool(Transform*)> walk = [&](Transform* t) {
    GameObject& go = t->gameObject();
    if (!includeInactive && !go.activeSelf())
      return false;
    if (visit(go))
      return true;
    for (Transform* child : t->children()) {
      if (walk(child))
        return true;
    }
    return false;
  };
  // Copied so that a visit may add or remove roots. Child lists are walked in place, so visit must
  // not change the children of an object being walked.
  const std::vector<Transform*> roots = roots_;
  for (Transform* root : roots) {
    if (walk(root))
      return;
  }
}

// Returns the cached list itself, which a later call may refill; callers that run component
// callbacks while looping take a copy.
const std::vector<Component*>& World::OrderedComponents() {
  if (!orderDirty_)
    return ordered_;
  ordered_.clear();
  // Inactive objects are included, so switching objects on or off does not make this order out of
  // date.
  ForEachObject(true, [&](GameObject& go) {
    for (const auto& c : go.components()) {
      if (!c->isDestroyed())
        ordered_.push_back(c.get());
    }
    return false;
  });
  orderDirty_ = false;
  return ordered_;
}

void World::RunPendingStarts() {
  // Nothing became startable since the last pass: no component was added, enabled or activated.
  if (!startsPending_)
    return;
  // Cleared before the pass, so that a component added or enabled by a Start sets it again for the
  // next one.
  startsPending_ = false;
  // Only a Start can make another component startable within the pass, so when none can start
  // now the walk over every component would do nothing.
  std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
  if (std::none_of(unstarted_.begin(), unstarted_.end(),
                   [](const Component* c) { return CanStart(*c); }))
    return;
  // Each component is tested again when its turn comes, since an earlier Start may have disabled,
  // destroyed or enabled it. Components added meanwhile are not in this copy and wait for the next
  // pass.
  const std::vector<Component*> order = OrderedComponents();
  for (Component* c : order) {
    if (!CanStart(*c))
      continue;
    // Set before the call, so that a Start leading back into this method is not run twice.
    c->started_ = true;
    phasesDirty_ = true;
    c->Start();
  }
}

bool World::CanStart(const Component& c) {
  if (c.started_ || !c.awoken_ || c.isDestroyed() || c.destroyPending_)
    return false;
  const GameObject& go = c.gameObject();
  return c.enabled_ && !go.isDestroyPending() && go.activeInHierarchy();
}

// These are "has no such phase" flags in inheritedPhases_, but inPhaseLists_ uses the same bits in
// the opposite sense: set means the component is in that list.
uint8_t World::PhaseBit(int phase) {
  return phase == 0   ? Component::kNoFixedUpdate
         : phase == 1 ? Component::kNoUpdate
                      : Component::kNoLateUpdate;
}

// Used both to build the lists and again just before each call, so a component disabled or marked
// for destruction during a pass is skipped.
bool World::IsLive(const Component& c, uint8_t phaseBit) {
  if ((c.inheritedPhases_ & phaseBit) != 0)
    return false;
  if (!c.started_ || c.isDestroyed() || c.destroyPending_ || !c.enabled_)
    return false;
  const GameObject& go = c.gameObject();
  return !go.isDestroyPending() && go.activeInHierarchy();
}

void World::RebuildPhaseLists() {
  for (auto& list : phaseLists_)
    list.clear();
  uint32_t index = 0;
  for (Component* c : OrderedComponents()) {
    // Counting from 1 puts the cursor's starting value 0 before every component. Those that enter
    // no list are numbered too, so NoteJoin can place them if they join during a pass.
    c->orderIndex_ = ++index;
    c->inPhaseLists_ = 0;
    for (int p = 0; p < 3; ++p) {
      if (IsLive(*c, PhaseBit(p))) {
        phaseLists_[p].push_back(c);
        c->inPhaseLists_ |= PhaseBit(p);
      }
    }
  }
  phasesDirty_ = false;
}

// Errs towards true: a component counts as having a phase until its flag says otherwise. False
// means no live component in the subtree can affect the phase lists.
bool World::SubtreeMayHavePhases(GameObject& object) const {
  constexpr uint8_t kNoPhase =
      Component::kNoFixedUpdate | Component::kNoUpdate | Component::kNoLateUpdate;
  for (const auto& c : object.components()) {
    if (!c->isDestroyed() && (c->inheritedPhases_ & kNoPhase) != kNoPhase)
      return true;
  }
  for (Transform* child : object.transform().children()) {
    if (SubtreeMayHavePhases(child->gameObject()))
      return true;
  }
  return false;
}

// Debug builds check that a list kept since its last rebuild still holds every live component:
// a change that should have marked the lists for rebuilding and did not shows up here.
void World::CheckPhaseLists([[maybe_unused]] int phase) {
#ifndef NDEBUG
  const uint8_t bit = PhaseBit(phase);
  std::vector<Component*> expected, kept;
  for (Component* c : OrderedComponents()) {
    if (IsLive(*c, bit))
      expected.push_back(c);
  }
  // Entries that are no longer live are left out of the comparison: RunPhase skips them anyway,
  // whereas a missing component would lose its call.
  for (Component* c : phaseLists_[phase]) {
    if (IsLive(*c, bit))
      kept.push_back(c);
  }
  SG_CHECK(expected == kept, "a frame phase's component list is out of date");
#endif
}

// Lets a component switched on during a pass still be called in it, if its place is yet to come.
// With the cursor at 5, index 8 joins and index 3 waits for the next pass.
void World::NoteJoin(Component& c) {
  if (runningPhase_ < 0 || !c.started_)
    return;
  const uint8_t bit = PhaseBit(runningPhase_);
  // Already in the list (it is checked when the pass reaches it), or behind the cursor: the
  // pass has gone past its place.
  if ((c.inPhaseLists_ & bit) != 0 || c.orderIndex_ <= cursor_)
    return;
  // Kept sorted and free of duplicates, as a component may be toggled several times in a pass. Its
  // index is above the cursor, so it is inserted after the entries RunPhase has taken and that
  // loop's position j stays right.
  auto at = std::lower_bound(joined_.begin(), joined_.end(), c.orderIndex_,
                             [](const Component* a, uint32_t i) { return a->orderIndex_ < i; });
  if (at == joined_.end() || *at != &c)
    joined_.insert(at, &c);
}

void World::RunPhase(Phase phase) {
  const int p = int(phase);
  const uint8_t bit = PhaseBit(p);
  if (phasesDirty_)
    RebuildPhaseLists();
  else
    CheckPhaseLists(p);
  // The list is rebuilt only here, so it stays put during the pass; components joining during
  // the pass are merged in by scene order.
  const std::vector<Component*>& list = phaseLists_[p];
  runningPhase_ = p;
  cursor_ = 0;
  joined_.clear();
  size_t i = 0, j = 0;
  for (;;) {
    Component* c = nullptr;
    // Merges two lists sorted by index: 2, 5, 9 with 7 joined runs as 2, 5, 7, 9. Sizes are read
    // each round because joined_ can grow during a call.
    if (j < joined_.size() && (i >= list.size() || joined_[j]->orderIndex_ < list[i]->orderIndex_))
      c = joined_[j++];
    else if (i < list.size())
      c = list[i++];
    else
      break;
    // Moved before the call, so that a component that toggles itself or an earlier one does not
    // cause a second call in this pass.
    cursor_ = c->orderIndex_;
    if (!IsLive(*c, bit))
      continue;
    switch (phase) {
      case Phase::kFixedUpdate:
        c->FixedUpdate();
        break;
      case Phase::kUpdate:
        c->Update();
        break;
      case Phase::kLateUpdate:
        c->LateUpdate();
        break;
    }
    // It turned out not to have this phase (the base version ran): leave it out from now on.
    if ((c->inheritedPhases_ & bit) != 0)
      phasesDirty_ = true;
  }
  // A negative phase makes NoteJoin do nothing between passes.
  runningPhase_ = -1;
  joined_.clear();
}

void World::OnComponentAttached(Component& component) {
  unstarted_.push_back(&component);
  orderDirty_ = true;
  phasesDirty_ = true;
  startsPending_ = true;
  if (batchDepth_ > 0) {
    pendingAwake_.push_back(&component);
    return;
  }
  // Outside a batch Awake runs at once, before this returns. On an inactive object it waits for
  // Activate.
  if (component.gameObject().activeInHierarchy())
    AwakeAndEnable(component);
}

// Each flag is set before its callback, so a callback that leads back here does not repeat it.
// Awake runs once in a component's life, OnEnable once per switching on.
void World::AwakeAndEnable(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Awake may have destroyed the component or switched it or its object off, so all of this is
  // checked again before OnEnable.
  if (c.isDestroyed())
    return;
  if (c.enabled_ && !c.enabledCalled_ && c.gameObject().activeInHierarchy()) {
    c.enabledCalled_ = true;
    c.OnEnable();
  }
}

// Appends each parent before its children, which is the order the callers then run callbacks in.
void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) const {
  out.push_back(&object);
  for (Transform* child : object.transform().children())
    CollectSubtree(child->gameObject(), out);
}

void World::Activate(GameObject& object) {
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* go : subtree) {
    // A descendant that is switched off itself, or lies below one that is, stays inactive although
    // the root came on.
    if (go->isDestroyed() || !go->activeInHierarchy())
      continue;
    // Goes by index because an Awake may add components to this object and reallocate the list;
    // iterators would not survive that.
    for (size_t i = 0; i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      if (c->isDestroyed())
        continue;
      if (batchDepth_ > 0 && !c->awoken_)
        continue;  // awoken when the batch ends
      AwakeAndEnable(*c);
      NoteJoin(*c);
    }
  }
}

void World::Deactivate(GameObject& object) {
  // Called after the flag changed: an object of the subtree was active before exactly when its
  // own flags, up to `object`, are all set.
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* go : subtree) {
    bool wasActive = true;
    for (Transform* t = &go->transform(); t != nullptr; t = t->parent()) {
      if (&t->gameObject() == &object)
        break;
      // If B under `object` was already off, B and everything below it had their OnDisable then,
      // and must not get it again.
      if (!t->gameObject().activeSelf())
        wasActive = false;
    }
    if (!wasActive)
      continue;
    for (const auto& c : go->components()) {
      if (c->isDestroyed())
        continue;
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      // Runs after OnDisable, and also for components that were themselves disabled.
      if (onComponentDeactivated)
        onComponentDeactivated(*c);
    }
  }
}

void World::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
  const bool now = object.activeInHierarchy();
  // Switching on an object below an inactive parent changes nothing in the hierarchy, so no
  // callback runs.
  if (now == wasActiveInHierarchy)
    return;
  if (now) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

void World::OnEnabledChanged(Component& c) {
  startsPending_ = true;
  // A component known to take part in no frame phase joins or leaves no list: colliders and
  // renderers switched on and off cost no rebuild of the lists.
  constexpr uint8_t kNoPhase =
      Component::kNoFixedUpdate | Component::kNoUpdate | Component::kNoLateUpdate;
  if ((c.inheritedPhases_ & kNoPhase) != kNoPhase)
    phasesDirty_ = true;
  if (c.enabled_)
    NoteJoin(c);
  if (!c.awoken_ || c.isDestroyed())
    return;
  // enabledCalled_ remembers which callback came last, so OnEnable and OnDisable alternate however
  // often the flag is written.
  const bool shouldBeEnabled = c.enabled_ && c.gameObject().activeInHierarchy();
  if (shouldBeEnabled && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.OnEnable();
  } else if (!shouldBeEnabled && c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
}

void World::Destroy(GameObject& object, double delay, double gameTime) {
  if (object.isDestroyed())
    return;
  // The target is not flagged until the time is due and keeps running meanwhile. The entry holds a
  // weak handle, so it simply lapses if the target is destroyed earlier.
  if (delay > 0) {
    delayedDestroy_.push_back({Ref<GameObject>(&object), nullptr, gameTime + delay});
    return;
  }
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  // The flag stops starts and frame calls for the whole subtree at once, while handles still
  // resolve until ProcessDestroys. Only the root is queued, as DestroyNow collects the subtree
  // again.
  for (GameObject* go : subtree)
    go->destroyPending_ = true;
  phasesDirty_ = true;
  pendingDestroy_.push_back(Ref<GameObject>(&object));
}

void World::Destroy(Component& component, double delay, double gameTime) {
  if (component.isDestroyed())
    return;
  if (delay > 0) {
    delayedDestroy_.push_back({nullptr, Ref<Component>(&component), gameTime + delay});
    return;
  }
  component.destroyPending_ = true;
  phasesDirty_ = true;
  pendingComponentDestroy_.push_back(Ref<Component>(&component));
}

// Kill comes last, so handles to the component still resolve during its callbacks and the hook. A
// component that was never awoken gets no OnDestroy. The memory stays with the game object until
// the caller moves it.
void World::DestroyComponentNow(Component& c) {
  if (c.isDestroyed())
    return;
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_)
    c.OnDestroy();
  if (onComponentGone)
    onComponentGone(c);
  c.Kill();
}

// Goes over the subtree three times: OnDisable for all, OnDestroy for all, then Kill for all.
// Handles between its objects therefore still resolve while the callbacks run.
void World::DestroyNow(GameObject& object) {
  if (object.isDestroyed())
    return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  const bool wasActive = object.activeInHierarchy();
  for (GameObject* go : subtree) {
    if (!wasActive || !go->activeInHierarchy())
      continue;
    for (const auto& c : go->components()) {
      if (!c->isDestroyed() && c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    }
  }
  for (GameObject* go : subtree) {
    for (size_t i = 0; i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      if (!c->isDestroyed() && c->awoken_)
        c->OnDestroy();
    }
  }
  for (GameObject* go : subtree) {
    for (const auto& c : go->components()) {
      if (c->isDestroyed())
        continue;
      if (onComponentGone)
        onComponentGone(*c);
      c->Kill();
    }
    go->Kill();
  }
  // Detach the subtree root; the children stay attached to it and go with it.
  auto& siblings = object.transform().SiblingList();
  std::erase(siblings, &object.transform());
  object.transform_.parent_ = nullptr;
  object.transform_.Invalidate();
  std::vector<std::unique_ptr<GameObject>> alive;
  alive.reserve(objects_.size());
  // Ownership moves without freeing, so raw pointers held by code still running this frame stay
  // valid until ReleaseGraveyard.
  for (auto& go : objects_)
    (go->isDestroyed() ? graveyard_ : alive).push_back(std::move(go));
  objects_ = std::move(alive);
  orderDirty_ = true;
  phasesDirty_ = true;
  ++activationEpoch_;
}

void World::ProcessDestroys(double gameTime) {
  for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
    // The small margin keeps rounding from costing an extra frame: an entry due at 3.000005 is
    // taken at 3.0.
    if (it->due <= gameTime + 1e-5) {
      // With a delay of 0 this only adds to the pending queue, so the iterator stays valid, and
      // the loop below finishes the job in this same call.
      if (it->object)
        Destroy(*it->object, 0, gameTime);
      if (it->component)
        Destroy(*it->component, 0, gameTime);
      it = delayedDestroy_.erase(it);
    } else if (!it->object && !it->component) {
      it = delayedDestroy_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks may destroy more things. Swapping each queue out lets them add to it during the
  // loops, and the rounds go on until both are empty.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(pendingComponentDestroy_);
    for (auto& ref : components) {
      Component* c = ref.get();
      // The same component may be queued twice; after the first time its handle reads null.
      if (c == nullptr)
        continue;
      DestroyComponentNow(*c);
      auto& list = c->gameObject().components_;
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
          componentGraveyard_.push_back(std::move(*it));
          list.erase(it);
          c->gameObject().lookups_.clear();
          break;
        }
      }
      orderDirty_ = true;
      phasesDirty_ = true;
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(pendingDestroy_);
    for (auto& ref : objects) {
      if (GameObject* go = ref.get())
        DestroyNow(*go);
    }
  }
}

void World::ReleaseGraveyard() {
  // Component destructors may destroy further objects (never expected, but keep it safe).
  while (!graveyard_.empty() || !componentGraveyard_.empty()) {
    // unstarted_ holds raw pointers, so entries for destroyed components must go before their
    // memory does; the next pass would otherwise read freed memory.
    std::erase_if(unstarted_, [](const Component* c) { return c->started_ || c->isDestroyed(); });
    // Emptying locals instead of the members lets a destructor add to the graveyards, which the
    // loop then picks up.
    auto objects = std::move(graveyard_);
    auto components = std::move(componentGraveyard_);
    graveyard_.clear();
    componentGraveyard_.clear();
    components.clear();
    objects.clear();
  }
}

void World::DestroyAllButKept() {
  // DestroyNow erases from roots_, hence the copy. A root that a callback destroyed earlier in the
  // loop is still in the graveyard, and DestroyNow ignores it.
  const std::vector<Transform*> roots = roots_;
  for (Transform* root : roots) {
    GameObject& go = root->gameObject();
    if (!go.keptOnLoad())
      DestroyNow(go);
  }
  pendingDestroy_.clear();
  // Delayed destroys aimed at surviving objects stay in force; only those whose target is gone are
  // dropped.
  std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return !d.object && !d.component; });
}

void World::DestroyAll() {
  // Takes the objects marked to be kept as well, then drops all the queues.
  const std::vector<Transform*> roots = roots_;
  for (Transform* root : roots)
    DestroyNow(root->gameObject());
  pendingDestroy_.clear();
  pendingComponentDestroy_.clear();
  delayedDestroy_.clear();
}

}  // namespace sg
