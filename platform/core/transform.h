#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/mat4.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;

enum class Space { kSelf, kWorld };

// Told when a watched transform's world values may have changed: once each time it goes from
// current to stale (a write to it or up its chain, a re-parenting), so a system that mirrors
// transforms (physics) learns which ones to look at instead of looking at all of them. The call
// comes from inside the write: it must only take note.
class TransformWatch {
 public:
  virtual void TransformMoved() = 0;

 protected:
  ~TransformWatch() = default;
};

// Position, rotation and scale of a game object and its place in the hierarchy. Every object
// has exactly one. World values are derived from the parent chain and kept until a write up the
// chain invalidates them: a write marks the transform and its subtree stale (stopping at parts
// already stale), and the next read recomputes them from the parent's, so reading an unchanged
// transform costs a load and the values are always current. Writes of world values are converted
// into the local frame.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) { Touch(); }
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // Local pose, relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
  }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) {
    localRotation_ = q.Normalized();
    Touch();
  }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 deg) {
    localRotation_ = Quat::Euler(deg);
    Touch();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
  }

  // World pose.
  Vec3 position() const { return Cached().position; }
  void SetPosition(Vec3 p);
  Quat rotation() const { return Cached().rotation; }
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
  Vec3 lossyScale() const { return Cached().scale; }
  void SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

  void Translate(Vec3 delta, Space space = Space::kSelf);
  void Rotate(Vec3 eulerDeg, Space space = Space::kSelf);
  void LookAt(Vec3 target, Vec3 up = Vec3::Up());

  Vec3 TransformPoint(Vec3 local) const { return Matrix().TransformPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return rotation().Inverse() * world; }
  Mat4 localToWorldMatrix() const { return Matrix(); }

  // Hierarchy. Re-parenting keeps the world pose by default.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Direct child by name; a name with '/' walks down a path ("Canvas/Information").
  Transform* Find(std::string_view name) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  bool IsChildOf(const Transform& other) const;

  // A number that grows whenever this transform's world pose or scale may have changed: the
  // largest write stamp along the parent chain. Every pose write and re-parenting takes a fresh
  // stamp from one app-wide counter, so an unchanged value means nothing up the chain was
  // written. Lets systems that mirror transforms (physics) skip the unchanged ones cheaply.
  uint64_t changeStamp() const { return Cached().stamp; }
  // The stamp of the last write of this transform's own local pose, scale or parent: unchanged
  // means those are as they were, whatever happened up the chain.
  uint64_t localChangeStamp() const { return stamp_; }

  // Watches are kept until removed; a watch must be removed before it goes away.
  void AddWatch(TransformWatch* watch);
  void RemoveWatch(TransformWatch* watch);

 private:
  friend class World;
  // World values as of `stamp`, valid while `stale` is clear. A stale transform has only stale
  // descendants, so invalidation can stop at the first part already stale. The matrix is worked
  // out only when read (most reads of a moving body are of its position and rotation).
  struct WorldCache {
    Mat4 matrix;
    Mat4 inverse;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    uint64_t stamp = 0;
    bool stale = true;
    bool matrixStale = true;
    bool inverseStale = true;
  };
  const WorldCache& Cached() const {
    if (cache_.stale)
      Recompute();
    return cache_;
  }
  const Mat4& Matrix() const {
    const WorldCache& c = Cached();
    if (c.matrixStale)
      RecomputeMatrix();
    return c.matrix;
  }
  void Recompute() const;
  void RecomputeMatrix() const;
  void Invalidate();
  std::vector<Transform*>& SiblingList();
  void Touch();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  uint64_t stamp_ = 0;
  mutable WorldCache cache_;
  std::vector<TransformWatch*> watches_;
};

}  // namespace sg
