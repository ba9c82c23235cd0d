/*
 * Decides, from coarse to fine, which objects and colliders may touch. The broadphase filter tests
 * whole objects, where a body answers with one set of layer masks; the child callback then tests
 * the layers of single shapes inside compounds. CollidersMayPair holds the full rule for two known
 * colliders, and the contact tracker asks it again for each contact point.
 */
#include "platform/physics3d/detail/pair_rules.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics3d/character_controller.h"

namespace sg::physics3d {

namespace {

// Bullet's child callbacks are plain function pointers without user data, so the matrix has to be
// global and serves every world at once.
const LayerMatrix* g_childLayers = nullptr;

bool IsStatic(const ColliderRecord& c) {
  return c.attached == nullptr && !c.isController;
}

bool ControllersCollide(const ColliderRecord& a, const ColliderRecord& b) {
  const auto* ca = static_cast<const CharacterController*>(a.collider);
  const auto* cb = static_cast<const CharacterController*>(b.collider);
  return ca->collidesWithControllers() || cb->collidesWithControllers();
}

bool DynamicBody(const BodyRecord* body) {
  return body != nullptr && !body->builtKinematic;
}

// A controller against a collider that is neither a trigger nor a controller.
bool ControllerMayTouch(const ColliderRecord& other) {
  return other.trigger || DynamicBody(other.attached);
}

bool ChildShapesMayPair(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* ra = static_cast<const ColliderRecord*>(a->getUserPointer());
  const auto* rb = static_cast<const ColliderRecord*>(b->getUserPointer());
  // Shapes without a record pass; only a layer conflict between two known colliders rejects here.
  if (ra == nullptr || rb == nullptr || g_childLayers == nullptr)
    return true;
  return g_childLayers->Collide(ra->layer, rb->layer);
}

}  // namespace

bool CollidersMayPair(const ColliderRecord& a, const ColliderRecord& b, const LayerMatrix& layers) {
  if (&a == &b || !layers.Collide(a.layer, b.layer))
    return false;
  // The null test matters: two colliders without a body both hold null and would otherwise count
  // as belonging to one body.
  if (a.attached != nullptr && a.attached == b.attached)
    return false;
  if (a.isController && b.isController)
    return ControllersCollide(a, b);
  if (a.isController)
    return ControllerMayTouch(b);
  if (b.isController)
    return ControllerMayTouch(a);
  return !(IsStatic(a) && IsStatic(b));
}

bool ObjectsMayPair(const btCollisionObject& a, const btCollisionObject& b,
                    const LayerMatrix& layers) {
  BodyRecord* ba = BodyOf(a);
  BodyRecord* bb = BodyOf(b);
  // One shared bit lets two bodies through: layers 2 and 5 give bits 0x24, which meet a mask of
  // 0x20.
  if (ba != nullptr && bb != nullptr)
    return ba != bb && (ba->layerBits & bb->collideMask) != 0;
  if (ba == nullptr && bb == nullptr) {
    const ColliderRecord* ca = StandaloneOf(a);
    const ColliderRecord* cb = StandaloneOf(b);
    return ca != nullptr && cb != nullptr && CollidersMayPair(*ca, *cb, layers);
  }
  const BodyRecord* body = ba != nullptr ? ba : bb;
  const ColliderRecord* other = StandaloneOf(ba != nullptr ? b : a);
  // The second test keeps a trigger attached to this body from pairing with the body's own shapes.
  if (other == nullptr || other->attached == body)
    return false;
  if ((body->collideMask >> other->layer & 1u) == 0)
    return false;
  return !other->isController || !body->builtKinematic;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
  const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  return a != nullptr && b != nullptr && ObjectsMayPair(*a, *b, layers_);
}

// Keeps only the pointer, so the matrix must outlive its installation; null removes both
// callbacks.
void InstallChildShapeFilter(const LayerMatrix* layers) {
  g_childLayers = layers;
  gCompoundChildShapePairCallback = layers != nullptr ? &ChildShapesMayPair : nullptr;
  gCompoundCompoundChildShapePairCallback = layers != nullptr ? &ChildShapesMayPair : nullptr;
}

}  // namespace sg::physics3d
