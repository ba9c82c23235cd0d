/*
 * Stores local poses and derives world values from them on demand. A write ends in Touch, which
 * takes a new stamp and invalidates the subtree; the next read goes through Cached, and Recompute
 * climbs the parents only as far as they are stale. The matrix and its inverse have stale flags of
 * their own. The hierarchy methods relink parent and child lists and then tell the world.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace sg {

namespace {
// One counter serves all transforms, so a new write anywhere on a chain has a stamp above those
// already there.
uint64_t g_transformWrites = 0;
}

void Transform::Touch() {
  stamp_ = ++g_transformWrites;
  Invalidate();
}

void Transform::Invalidate() {
  if (cache_.stale)
    return;  // its subtree is stale already
  cache_.stale = true;
  for (TransformWatch* watch : watches_)
    watch->TransformMoved();
  for (Transform* child : children_)
    child->Invalidate();
}

void Transform::AddWatch(TransformWatch* watch) {
  watches_.push_back(watch);
  // Only a change from current to stale is reported: start current.
  (void)Cached();
}

void Transform::RemoveWatch(TransformWatch* watch) {
  std::erase(watches_, watch);
}

// The same arithmetic, in the same order, as deriving each value from the parent's on every read:
// cached and uncached results are bit for bit equal.
void Transform::Recompute() const {
  WorldCache& c = cache_;
  if (parent_ != nullptr) {
    const WorldCache& p = parent_->Cached();
    c.position = parent_->Matrix().TransformPoint(localPosition_);
    c.rotation = (p.rotation * localRotation_).Normalized();
    c.scale = Vec3::Scale(p.scale, localScale_);
    // With an own stamp of 5 and a parent's of 9 the result is 9, so a write further up shows here
    // too.
    c.stamp = std::max(stamp_, p.stamp);
  } else {
    c.position = localPosition_;
    c.rotation = localRotation_;
    c.scale = localScale_;
    c.stamp = stamp_;
  }
  c.matrixStale = true;
  c.inverseStale = true;
  c.stale = false;
}

// Called on a current cache: the local values and the parent's are the ones Recompute read.
void Transform::RecomputeMatrix() const {
  const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
  cache_.matrix = parent_ != nullptr ? parent_->Matrix() * local : local;
  cache_.matrixStale = false;
}

void Transform::SetPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

void Transform::SetRotation(Quat q) {
  // Solves parent * local = q for local; normalizing keeps rounding errors from building up over
  // repeated writes.
  localRotation_ = parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q.Normalized();
  Touch();
}

void Transform::Translate(Vec3 delta, Space space) {
  // Only the rotation is applied to delta, so the object's scale does not stretch the distance
  // moved.
  if (space == Space::kSelf)
    delta = rotation() * delta;
  SetPosition(position() + delta);
}

void Transform::Rotate(Vec3 eulerDeg, Space space) {
  const Quat r = Quat::Euler(eulerDeg);
  if (space == Space::kSelf) {
    // Multiplying on the right turns about the object's own axes; the other branch multiplies on
    // the left, for the world's axes.
    localRotation_ = (localRotation_ * r).Normalized();
    Touch();
  } else {
    SetRotation(r * rotation());
  }
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  const Vec3 dir = target - position();
  // Within about 1e-6 units of the target there is no usable direction, so the rotation stays as
  // it is.
  if (dir.SqrLength() < 1e-12f)
    return;
  SetRotation(Quat::LookRotation(dir, up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const WorldCache& c = Cached();
  if (c.inverseStale) {
    cache_.inverse = Matrix().Inverse();
    cache_.inverseStale = false;
  }
  return c.inverse.TransformPoint(world);
}

std::vector<Transform*>& Transform::SiblingList() {
  return parent_ ? parent_->children_ : owner_.world().mutableRoots();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_)
    return;
  // A parent from this transform's own subtree would close a loop, and walks up the chain such as
  // root() would not end.
  if (parent != nullptr && (parent == this || parent->IsChildOf(*this)))
    return;
  const bool wasActive = owner_.activeInHierarchy();
  // The world pose must be read before relinking, while it still derives from the old parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  // SiblingList follows parent_, so the erase must come before the assignment and the push after
  // it.
  std::erase(SiblingList(), this);
  parent_ = parent;
  SiblingList().push_back(this);
  Touch();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    // World scale 6 under a parent scale of 2 gives local 3. A parent scale of 0 cannot be divided
    // out, so the world value is kept.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    Invalidate();
  }
  if (parent_ && parent_->gameObject().isDestroyPending())
    owner_.destroyPending_ = true;
  owner_.world().OnHierarchyChanged();
  owner_.world().OnActiveChanged(owner_, wasActive);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr)
    t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= int(children_.size()))
    return nullptr;
  return children_[size_t(index)];
}

Transform* Transform::Find(std::string_view name) const {
  const size_t slash = name.find('/');
  const std::string_view head = name.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject().name() != head)
      continue;
    if (slash == std::string_view::npos)
      return child;
    // Siblings may share a name, so a path that fails under one child is tried under the next.
    if (Transform* found = child->Find(name.substr(slash + 1)))
      return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  auto& list = const_cast<Transform*>(this)->SiblingList();
  return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  std::erase(list, this);
  // Clamped after the removal, when size() is the last valid place; the huge index of
  // SetAsLastSibling thus lands at the end.
  index = std::clamp(index, 0, int(list.size()));
  list.insert(list.begin() + index, this);
  owner_.world().OnHierarchyChanged();
}

// The walk starts at this transform itself, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &other)
      return true;
  }
  return false;
}

}  // namespace sg
