#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace sg {

class World;

// A named object of the scene, with a tag, a layer, an active flag, a transform and components.
// Objects are created through GameObject::Create or a Prefab and owned by the world; game code
// keeps Ref<GameObject> across frames and raw pointers only within one call.
class GameObject final : public Object {
 public:
  // Creates an active, empty object at the origin under `parent` (or as a root).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);

  // Look-ups over the active scene, in scene order (roots in creation order, each followed by its
  // children depth-first). Find and FindWithTag see active objects only; FindObjectsOfType too.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType();
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer_ == layer)
      return;
    layer_ = layer;
    ++layerChanges_;
  }
  // Grows whenever any object's layer changes, so that systems filtering by layer (physics)
  // know when to look again.
  static uint64_t layerChanges() { return layerChanges_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  // Survives scene loads (the settings object, the music object).
  void DontDestroyOnLoad() { keepOnLoad_ = true; }
  bool keptOnLoad() const { return keepOnLoad_; }
  bool isDestroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Searches this object, then its children depth-first; inactive children only on request.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Searches this object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every component of this object that exposes it.
  bool SendMessage(std::string_view operation, std::string_view arg = {});

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);
  Component* AttachComponent(std::unique_ptr<Component> component);
  template <class T, class Visit>
  static bool VisitDepthFirst(const GameObject& root, bool includeInactive, Visit&& visit);
  template <class T>
  T* FindComponent(Component*& found) const;

  // What GetComponent last found for each type asked, so that asking again skips the
  // dynamic_cast walk over the list (games ask for the same few types every frame). Cleared
  // whenever a component joins or leaves the list; an entry whose component has been destroyed
  // since is looked up again, so results are always those of the walk.
  struct TypeLookup {
    const std::type_info* type;
    Component* component;  // null: no live component of the type
    void* cast;            // `component` as the asked type
  };
  mutable std::vector<TypeLookup> lookups_;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool keepOnLoad_ = false;
  bool destroyPending_ = false;
  inline static uint64_t layerChanges_ = 0;
  mutable uint64_t activeEpoch_ = 0;  // World::activationEpoch() when activeCache_ was computed
  mutable bool activeCache_ = false;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
};

// Destroys an object (with its children and components) or one component at the end of the
// current frame, or after `delaySeconds` of game time. Handles read as null once it happens.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);
// Destroys at once. For the few places that must not wait for the end of the frame.
void DestroyImmediate(GameObject* object);

// ---- templates -------------------------------------------------------------------------------

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::FindComponent(Component*& found) const {
  for (const auto& c : components_) {
    if (c->isDestroyed())
      continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      found = c.get();
      return t;
    }
  }
  found = nullptr;
  return nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
  const std::type_info* type = &typeid(T);
  for (TypeLookup& lookup : lookups_) {
    if (lookup.type != type)
      continue;
    if (lookup.component == nullptr || !lookup.component->isDestroyed())
      return static_cast<T*>(lookup.cast);
    T* t = FindComponent<T>(lookup.component);
    lookup.cast = t;
    return t;
  }
  Component* found = nullptr;
  T* t = FindComponent<T>(found);
  lookups_.push_back({type, found, t});
  return t;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->isDestroyed())
      continue;
    if (auto* t = dynamic_cast<T*>(c.get()))
      out.push_back(t);
  }
  return out;
}

template <class T, class Visit>
bool GameObject::VisitDepthFirst(const GameObject& root, bool includeInactive, Visit&& visit) {
  if (!includeInactive && !root.activeInHierarchy())
    return false;
  if (visit(root))
    return true;
  for (Transform* child : root.transform_.children()) {
    if (VisitDepthFirst<T>(child->gameObject(), includeInactive, visit))
      return true;
  }
  return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitDepthFirst<T>(*this, includeInactive, [&](const GameObject& go) {
    found = go.GetComponent<T>();
    return found != nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitDepthFirst<T>(*this, includeInactive, [&](const GameObject& go) {
    for (T* t : go.GetComponents<T>())
      out.push_back(t);
    return false;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
    if (T* found = t->gameObject().GetComponent<T>())
      return found;
  }
  return nullptr;
}

}  // namespace sg

#include "platform/core/world.h"

namespace sg {

template <class T>
T* GameObject::FindObjectOfType() {
  T* found = nullptr;
  World::Current().ForEachObject(false, [&](GameObject& go) {
    found = go.GetComponent<T>();
    return found != nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  World::Current().ForEachObject(includeInactive, [&](GameObject& go) {
    for (T* t : go.GetComponents<T>())
      out.push_back(t);
    return false;
  });
  return out;
}

// Switches an object that may be gone, or was never made, on or off: without one, nothing happens.
inline void SetActive(const Ref<GameObject>& object, bool active) {
  if (object)
    object->SetActive(active);
}

}  // namespace sg
