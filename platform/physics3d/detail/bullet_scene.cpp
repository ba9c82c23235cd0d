#include "platform/physics3d/detail/bullet_scene.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics3d/character_controller.h"
#include "platform/physics3d/detail/capsule_contacts.h"
#include "platform/physics3d/detail/convert.h"
#include "platform/physics3d/detail/dynamics_world.h"
#include "platform/physics3d/detail/planar_solver.h"
#include "platform/physics3d/detail/shapes.h"
#include "platform/physics3d/joint.h"
#include "platform/physics3d/rigidbody.h"

namespace sg::physics3d {

namespace {

// Bodies slower than this (units/s, rad/s) for two seconds fall asleep. Bullet's defaults (0.8,
// 1.0) would put slowly sliding bodies to sleep.
constexpr float kSleepLinear = 0.05f;
constexpr float kSleepAngular = 0.05f;

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// The inertia of a box the size of the shape's bounds, as Bullet gives a compound: one rule for
// every body, however many colliders it has.
btVector3 BoxInertia(const btCollisionShape& shape, btScalar mass) {
  btVector3 lo, hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 size = hi - lo;
  const btVector3 square = size * size;
  return btVector3(square.y() + square.z(), square.x() + square.z(), square.x() + square.y()) *
         (mass / 12);
}

bool NearlyEqual(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
         std::fabs(std::fabs(a.getRotation().dot(b.getRotation())) - 1) < 1e-7f;
}

// Shared by every world, so that no two worlds hand out the same solid version.
uint64_t g_solidVersions = 0;

btTransform ObjectPose(const Transform& t) {
  return ToBt(t.position(), t.rotation());
}

btVector3 LinearFactor(RigidbodyConstraints c) {
  return {HasAny(c, RigidbodyConstraints::kFreezePositionX) ? 0.0f : 1.0f,
          HasAny(c, RigidbodyConstraints::kFreezePositionY) ? 0.0f : 1.0f,
          HasAny(c, RigidbodyConstraints::kFreezePositionZ) ? 0.0f : 1.0f};
}
// How far a body may move in a step before the step sweeps it (Bullet's swept sphere), from
// half its smallest extent. A body locked to a plane that moves less than its own thickness in a
// step cannot pass through anything: it is swept only beyond that (most of a flailing ragdoll's
// steps need no sweep). Free bodies keep the half thickness, so games in full 3D move as before.
float CcdThreshold(float halfSize, RigidbodyConstraints c) {
  const int frozenMoves = HasAny(c, RigidbodyConstraints::kFreezePositionX) +
                          HasAny(c, RigidbodyConstraints::kFreezePositionY) +
                          HasAny(c, RigidbodyConstraints::kFreezePositionZ);
  const int frozenTurns = HasAny(c, RigidbodyConstraints::kFreezeRotationX) +
                          HasAny(c, RigidbodyConstraints::kFreezeRotationY) +
                          HasAny(c, RigidbodyConstraints::kFreezeRotationZ);
  return frozenMoves >= 1 && frozenTurns >= 2 ? 2 * halfSize : halfSize;
}

btVector3 AngularFactor(RigidbodyConstraints c) {
  return {HasAny(c, RigidbodyConstraints::kFreezeRotationX) ? 0.0f : 1.0f,
          HasAny(c, RigidbodyConstraints::kFreezeRotationY) ? 0.0f : 1.0f,
          HasAny(c, RigidbodyConstraints::kFreezeRotationZ) ? 0.0f : 1.0f};
}

}  // namespace

BulletScene::BulletScene() {
  SolidChanged();
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  InstallCapsuleContacts(*dispatcher_, *config_);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<PlanarSolver>();
  world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                           config_.get());
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  world_->setGravity(btVector3(0, 0, 0));  // applied per body, so that useGravity is honoured
  // The step refreshes awake objects' boxes; the others are refreshed before it (Step), all but
  // the bodies without colliders of their own.
  world_->setForceUpdateAllAabbs(false);
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  InstallChildShapeFilter(&layers_);
}

BulletScene::~BulletScene() {
  for (auto& j : joints_) {
    j->joint->record_ = nullptr;
    DestroyJoint(*j);
  }
  for (auto& c : colliders_) {
    c->collider->record_ = nullptr;
    c->collider->transform().RemoveWatch(&c->watch);
    DestroyStandalone(*c);
  }
  for (auto& b : bodies_) {
    b->body->record_ = nullptr;
    b->body->transform().RemoveWatch(&b->watch);
    DestroyBody(*b);
  }
  InstallChildShapeFilter(nullptr);
}

// ---- registration ------------------------------------------------------------------------------

ColliderRecord* BulletScene::Add(Collider& collider) {
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &collider;
  record->id = collider.instanceId();
  record->isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
  record->order = ++registrations_;
  record->layer = -1;  // forces the first classification
  ColliderRecord* raw = record.get();
  raw->watch.record = raw;
  raw->watch.queue = &movedColliders_;
  if (!raw->isController)
    raw->watch.count = &movedNonControllers_;
  collider.transform().AddWatch(&raw->watch);
  colliders_.push_back(std::move(record));
  structureChanged_ = true;
  SolidChanged();
  return raw;
}

void BulletScene::Remove(ColliderRecord* record) {
  if (record == nullptr)
    return;
  if (BodyRecord* owner = record->owner) {
    // The compound refers to this collider's shape: take the body down before the shape goes.
    DestroyBody(*owner);
    owner->dirty = true;
  }
  DestroyStandalone(*record);
  record->collider->transform().RemoveWatch(&record->watch);
  if (record->watch.queued) {
    std::erase(movedColliders_, record);
    if (!record->isController)
      --movedNonControllers_;
  }
  std::erase_if(colliders_, [&](const auto& c) { return c.get() == record; });
  structureChanged_ = true;
  SolidChanged();
}

BodyRecord* BulletScene::Add(Rigidbody& body) {
  auto record = std::make_unique<BodyRecord>();
  record->body = &body;
  record->id = body.instanceId();
  record->order = ++registrations_;
  BodyRecord* raw = record.get();
  raw->watch.record = raw;
  raw->watch.queue = &movedBodies_;
  body.transform().AddWatch(&raw->watch);
  bodies_.push_back(std::move(record));
  attachmentsDirty_ = true;
  structureChanged_ = true;
  SolidChanged();
  return raw;
}

void BulletScene::Remove(BodyRecord* record) {
  if (record == nullptr)
    return;
  DestroyBody(*record);
  for (auto& c : colliders_) {
    if (c->attached == record || c->owner == record) {
      c->attached = nullptr;
      c->owner = nullptr;
      c->dirty = true;
      // Its shape went with the compound: build it afresh as a static or trigger collider.
      DestroyStandalone(*c);
    }
  }
  for (auto& j : joints_) {
    if (j->body == record)
      j->body = nullptr;
    if (j->connected == record)
      j->connected = nullptr;
  }
  record->body->transform().RemoveWatch(&record->watch);
  if (record->watch.queued)
    std::erase(movedBodies_, record);
  std::erase_if(bodies_, [&](const auto& b) { return b.get() == record; });
  attachmentsDirty_ = true;
  structureChanged_ = true;
  SolidChanged();
}

BodyRecord* BulletScene::FindAttachedBody(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->record_)
      return body->record_;
  }
  return nullptr;
}

// ---- building ----------------------------------------------------------------------------------

void BulletScene::DestroyBody(BodyRecord& b) {
  DestroyJointsOf(b);
  if (b.rb) {
    if (!b.builtKinematic) {
      b.savedLinear = b.rb->getLinearVelocity();
      b.savedAngular = b.rb->getAngularVelocity();
    }
    world_->removeRigidBody(b.rb.get());
    b.rb.reset();
    ++objectsVersion_;
  }
  b.compound.reset();
  b.empty.reset();
  for (ColliderRecord* c : b.children) {
    if (c->owner == &b) {
      c->owner = nullptr;
      c->childIndex = -1;
      c->shape.reset();
      c->innerShape.reset();
      c->meshData.reset();
    }
  }
  b.children.clear();
}

void BulletScene::DestroyStandalone(ColliderRecord& c) {
  if (c.object) {
    world_->removeCollisionObject(c.object.get());
    c.object.reset();
    ++objectsVersion_;
  }
  if (c.owner == nullptr) {
    c.shape.reset();
    c.innerShape.reset();
    c.meshData.reset();
  }
}

void BulletScene::Classify(ColliderRecord& c) {
  SolidChanged();
  BodyRecord* attached = FindAttachedBody(*c.collider);
  const bool mesh = c.collider->shape().kind == ColliderShape::Kind::kMesh;
  const bool child = attached != nullptr && !c.collider->isTrigger() && !c.isController && !mesh;
  if (mesh && attached != nullptr && !c.collider->isTrigger()) {
    static bool warned = false;
    if (!warned)
      Log::Info("a MeshCollider under a Rigidbody is static only: it is left out of the body");
    warned = true;
  }
  if (c.owner != nullptr)
    c.owner->dirty = true;  // leaves (or is rebuilt within) its body
  if (child)
    attached->dirty = true;
  if (c.attached != nullptr && c.attached != attached)
    c.attached->dirty = true;  // standalone triggers change the body's pairing
  DestroyStandalone(c);
  c.attached = attached;
  c.wantsChild = child;
}

void BulletScene::RebuildBody(BodyRecord& b) {
  SolidChanged();
  DestroyBody(b);
  b.dirty = false;
  Rigidbody& body = *b.body;
  const Transform& bt = body.transform();
  const btTransform objectPose = ObjectPose(bt);
  const btTransform toObject = objectPose.inverse();

  // Children in registration order, so that rebuilding gives the same compound every time.
  float totalVolume = 0;
  btVector3 weighted(0, 0, 0);
  uint32_t layerBits = 0;
  for (auto& c : colliders_) {
    if (!c->wantsChild || c->attached != &b)
      continue;
    const ColliderShape desc = c->collider->shape();
    const Vec3 scale = c->collider->transform().lossyScale();
    BuiltShape built = BuildShape(desc, scale);
    if (!built.shape)
      continue;
    c->shape = std::move(built.shape);
    c->innerShape = std::move(built.inner);
    c->meshData = std::move(built.meshData);
    c->shape->setUserPointer(c.get());
    c->volume = built.volume;
    c->scale = scale;
    c->shapeVersion = c->collider->shapeVersion_;
    c->trigger = false;
    c->layer = c->collider->gameObject().layer();
    c->stamp = c->collider->transform().changeStamp();
    c->localInBody = toObject * ShapePose(*c->collider);
    c->owner = &b;
    c->dirty = false;
    c->childIndex = int(b.children.size());
    b.children.push_back(c.get());
    totalVolume += c->volume;
    weighted += c->localInBody.getOrigin() * c->volume;
    layerBits |= 1u << (c->layer & 31);
  }
  b.centerOfMass = totalVolume > 0 ? weighted / totalVolume : btVector3(0, 0, 0);
  b.layerBits = layerBits;
  b.collideMask = 0;
  for (int layer = 0; layer < 32; ++layer) {
    if (layerBits >> layer & 1u)
      b.collideMask |= layers_.Row(layer);
  }
  // Standalone triggers and controllers on this body pair by their own layers.
  btCollisionShape* shape = nullptr;
  // A single collider on the body's own object cannot move within the body, and its centre is
  // the centre of mass: its shape goes straight on the body, without a compound around it.
  const bool direct =
      b.children.size() == 1 && &b.children.front()->collider->gameObject() == &body.gameObject();
  if (direct) {
    shape = b.children.front()->shape.get();
  } else if (!b.children.empty()) {
    b.compound = std::make_unique<btCompoundShape>(true, int(b.children.size()));
    const btTransform fromCom(btQuaternion::getIdentity(), -b.centerOfMass);
    for (ColliderRecord* c : b.children)
      b.compound->addChildShape(fromCom * c->localInBody, c->shape.get());
    shape = b.compound.get();
  } else {
    b.empty = std::make_unique<btSphereShape>(0.001f);
    shape = b.empty.get();
  }

  const bool kinematic = body.isKinematic();
  const float mass = kinematic ? 0.0f : std::max(body.mass(), 1e-4f);
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    if (b.compound)
      b.compound->calculateLocalInertia(mass, inertia);
    else if (direct)
      inertia = BoxInertia(*shape, mass);
    else
      inertia = btVector3(mass, mass, mass) * 0.4f;
  }
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_linearDamping = 0;
  info.m_angularDamping = 0;
  const PhysicMaterial material =
      b.children.empty() ? PhysicMaterial{} : b.children.front()->collider->material();
  info.m_friction = material.friction;
  info.m_restitution = material.bounciness;
  info.m_linearSleepingThreshold = kSleepLinear;
  info.m_angularSleepingThreshold = kSleepAngular;
  b.rb = std::make_unique<btRigidBody>(info);
  btRigidBody& rb = *b.rb;
  rb.setUserIndex(kBodyObject);
  rb.setUserPointer(&b);
  rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  const btTransform pose = objectPose * btTransform(btQuaternion::getIdentity(), b.centerOfMass);
  rb.setWorldTransform(pose);
  rb.setInterpolationWorldTransform(pose);
  b.builtKinematic = kinematic;
  if (kinematic) {
    rb.setCollisionFlags(rb.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Without colliders of its own it pairs with nothing: asleep, the step leaves its box alone.
    rb.setActivationState(b.children.empty() ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  } else {
    rb.setLinearFactor(LinearFactor(body.constraints()));
    rb.setAngularFactor(AngularFactor(body.constraints()));
    rb.setLinearVelocity(b.savedLinear * rb.getLinearFactor());
    rb.setAngularVelocity(b.savedAngular * rb.getAngularFactor());
    // Fast small bodies (a thrown character, a kicked ball) must not pass through thin floors.
    btVector3 aabbMin, aabbMax;
    shape->getAabb(btTransform::getIdentity(), aabbMin, aabbMax);
    const btVector3 extent = (aabbMax - aabbMin) * 0.5f;
    b.ccdSize = std::max(0.001f, float(extent[extent.minAxis()]));
    rb.setCcdMotionThreshold(CcdThreshold(b.ccdSize, body.constraints()));
    rb.setCcdSweptSphereRadius(b.ccdSize * 0.8f);
  }
  b.savedLinear.setZero();
  b.savedAngular.setZero();
  b.lastStepOrigin = pose.getOrigin();
  b.stamp = bt.changeStamp();
  world_->addRigidBody(&rb, 1, -1);
  ++objectsVersion_;
}

void BulletScene::BuildStandalone(ColliderRecord& c) {
  SolidChanged();
  c.dirty = false;
  Collider& collider = *c.collider;
  c.layer = collider.gameObject().layer();
  c.trigger = collider.isTrigger() && !c.isController;
  c.shapeVersion = collider.shapeVersion_;
  c.scale = collider.transform().lossyScale();
  c.stamp = collider.transform().changeStamp();
  BuiltShape built = BuildShape(collider.shape(), c.scale);
  if (!built.shape)
    return;
  c.shape = std::move(built.shape);
  c.innerShape = std::move(built.inner);
  c.meshData = std::move(built.meshData);
  c.shape->setUserPointer(&c);
  c.volume = built.volume;
  c.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object;
  o.setCollisionShape(c.shape.get());
  o.setUserIndex(kColliderObject);
  o.setUserPointer(&c);
  o.setWorldTransform(ShapePose(collider));
  if (!c.trigger)
    c.shape->getAabb(o.getWorldTransform(), c.shapeMin, c.shapeMax);
  o.setInterpolationWorldTransform(o.getWorldTransform());
  o.setFriction(collider.material().friction);
  o.setRestitution(collider.material().bounciness);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.isController)
    flags = btCollisionObject::CF_KINEMATIC_OBJECT;
  if (c.trigger)
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // Moving things stay awake so that their pairs are tested every step; static ones sleep, so a
  // resting body on a static floor costs nothing.
  const bool moves = c.attached != nullptr || c.isController;
  o.setActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  world_->addCollisionObject(&o, 1, -1);
  ++objectsVersion_;
}

// ---- syncing -----------------------------------------------------------------------------------

void BulletScene::Sync() {
  if (layers_.version() != layersVersion_) {
    // The matrix decides pairs when they are made: remake every object.
    layersVersion_ = layers_.version();
    for (auto& c : colliders_)
      c->dirty = true;
    for (auto& b : bodies_)
      b->dirty = true;
  }
  for (auto& c : colliders_) {
    Collider& collider = *c->collider;
    const uint64_t stamp = collider.transform().changeStamp();
    const bool moved = stamp != c->stamp;
    bool dirty = c->dirty;
    dirty = dirty || collider.gameObject().layer() != c->layer;
    dirty = dirty || collider.shapeVersion_ != c->shapeVersion;
    dirty = dirty || (collider.isTrigger() && !c->isController) != c->trigger;
    if (!dirty && (moved || attachmentsDirty_))
      dirty = FindAttachedBody(collider) != c->attached;
    if (!dirty && moved)
      dirty = Abs(collider.transform().lossyScale()) != Abs(c->scale);
    if (dirty)
      Classify(*c);
    c->dirty = dirty;
  }
  attachmentsDirty_ = false;
  // Take every changed body down before building any: a collider moving from one body to
  // another must not be rebuilt while the old compound still points at its shape.
  std::vector<BodyRecord*> rebuild;
  for (auto& b : bodies_) {
    if (b->dirty || (b->rb && b->body->isKinematic() != b->builtKinematic)) {
      DestroyBody(*b);
      rebuild.push_back(b.get());
    }
  }
  for (BodyRecord* b : rebuild)
    RebuildBody(*b);
  for (auto& c : colliders_) {
    if (c->dirty && !c->wantsChild)
      BuildStandalone(*c);
    c->dirty = false;
  }
  for (auto& b : bodies_)
    PlaceBody(*b);
  for (auto& c : colliders_) {
    if (c->object)
      PlaceStandalone(*c);
  }
  SyncJoints();
  ClearMoved();
  structureChanged_ = false;
  editsSeen_ = g_componentEdits;
  layerChangesSeen_ = GameObject::layerChanges();
}

void BulletScene::RebuildCandidates() {
  candidatesVersion_ = objectsVersion_;
  candidatesEdits_ = g_controllerFlagEdits;
  candidatesMoves_ = staticMoves_;
  sweepCandidates_.clear();
  sweepCandidatesBarControllers_.clear();
  controllersCollide_ = false;
  const btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const ColliderRecord* c = StandaloneOf(*objects[i]);
    if (c != nullptr && c->trigger)
      continue;
    sweepCandidates_.push_back(objects[i]);
    if (c == nullptr || !c->isController)
      sweepCandidatesBarControllers_.push_back(objects[i]);
    else if (static_cast<const CharacterController*>(c->collider)->collidesWithControllers())
      controllersCollide_ = true;
  }
  // Static colliders keep their boxes until they are found moving (which rebuilds the grids).
  const auto grid = [](CandidateGrid& g, const std::vector<btCollisionObject*>& list) {
    std::vector<bool> fixed(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      const ColliderRecord* c = StandaloneOf(*list[i]);
      fixed[i] = c != nullptr && !c->isController && c->attached == nullptr && !c->moved;
    }
    g.Build(list, fixed);
  };
  grid(gridAll_, sweepCandidates_);
  grid(gridBarControllers_, sweepCandidatesBarControllers_);
}

void BulletScene::SolidChanged() {
  solidVersion_ = ++g_solidVersions;
}

void BulletScene::ClearMoved() {
  // A watch reports only a change from current to stale: leave every queued transform current.
  for (ColliderRecord* c : movedColliders_) {
    c->watch.queued = false;
    (void)c->collider->transform().changeStamp();
  }
  for (BodyRecord* b : movedBodies_) {
    b->watch.queued = false;
    (void)b->body->transform().changeStamp();
  }
  movedColliders_.clear();
  movedBodies_.clear();
  movedNonControllers_ = 0;
}

namespace {
bool Unseen(const ColliderRecord& c, bool controllersSeen) {
  return c.isController && !controllersSeen &&
         !static_cast<const CharacterController*>(c.collider)->collidesWithControllers();
}
}  // namespace

bool BulletScene::NeedsSync() const {
  return structureChanged_ || attachmentsDirty_ || layers_.version() != layersVersion_ ||
         g_componentEdits != editsSeen_ || GameObject::layerChanges() != layerChangesSeen_;
}

bool BulletScene::MovedNeedSync(bool controllersSeen) const {
  for (ColliderRecord* c : movedColliders_) {
    if (Unseen(*c, controllersSeen))
      continue;
    const Collider& collider = *c->collider;
    if (collider.transform().changeStamp() == c->stamp)
      continue;
    if (c->dirty || FindAttachedBody(collider) != c->attached ||
        Abs(collider.transform().lossyScale()) != Abs(c->scale))
      return true;
  }
  for (BodyRecord* b : movedBodies_) {
    if (b->dirty || !b->rb || b->body->isKinematic() != b->builtKinematic)
      return true;
  }
  return false;
}

void BulletScene::SyncForStep() {
  if (NeedsSync() || MovedNeedSync(true)) {
    Sync();
    return;
  }
  // Sync places every body (its compound's children first), then every standalone collider, in
  // registration order; all but what moved would find nothing to do. The order is kept, as the
  // broadphase's own order (and so the order of contacts) follows the order of its updates.
  placeBodies_.clear();
  placeColliders_.clear();
  for (BodyRecord* b : movedBodies_)
    placeBodies_.push_back(b);
  for (ColliderRecord* c : movedColliders_) {
    if (c->object)
      placeColliders_.push_back(c);
    else if (c->owner != nullptr)
      placeBodies_.push_back(c->owner);
  }
  const auto byOrder = [](const auto* a, const auto* b) { return a->order < b->order; };
  std::sort(placeBodies_.begin(), placeBodies_.end(), byOrder);
  placeBodies_.erase(std::unique(placeBodies_.begin(), placeBodies_.end()), placeBodies_.end());
  std::sort(placeColliders_.begin(), placeColliders_.end(), byOrder);
  for (BodyRecord* b : placeBodies_)
    PlaceBody(*b);
  for (ColliderRecord* c : placeColliders_)
    PlaceStandalone(*c);
  SyncJoints();
  ClearMoved();
}

void BulletScene::SyncForQuery(bool controllersSeen) {
  if (NeedsSync()) {
    Sync();
    return;
  }
  if (movedColliders_.empty() && movedBodies_.empty())
    return;
  // Only controllers moved, and this query sees none of them (nor does any collide with
  // controllers): they would all wait for the next sync that sees them.
  if (movedNonControllers_ == 0 && movedBodies_.empty() && !controllersSeen &&
      !controllersCollide())
    return;
  // A collider that moved to another body, or changed scale, needs the whole sync.
  if (MovedNeedSync(controllersSeen)) {
    Sync();
    return;
  }
  for (BodyRecord* b : movedBodies_)
    PlaceBody(*b);
  size_t waiting = 0;  // unseen controllers, kept queued at the front
  for (ColliderRecord* c : movedColliders_) {
    if (Unseen(*c, controllersSeen))
      movedColliders_[waiting++] = c;
    else if (c->object)
      PlaceStandalone(*c);
    else if (c->owner != nullptr && c->owner->rb)
      UpdateChildPoses(*c->owner);
  }
  if (waiting == 0) {
    ClearMoved();
    return;
  }
  for (size_t i = waiting; i < movedColliders_.size(); ++i) {
    ColliderRecord* c = movedColliders_[i];
    c->watch.queued = false;
    (void)c->collider->transform().changeStamp();
  }
  movedColliders_.resize(waiting);
  movedNonControllers_ = 0;  // the waiting are controllers
  for (BodyRecord* b : movedBodies_) {
    b->watch.queued = false;
    (void)b->body->transform().changeStamp();
  }
  movedBodies_.clear();
}

void BulletScene::PlaceBody(BodyRecord& b) {
  if (!b.rb)
    return;
  UpdateChildPoses(b);
  const uint64_t stamp = b.body->transform().changeStamp();
  if (stamp == b.stamp)
    return;
  b.stamp = stamp;
  const btTransform pose =
      ObjectPose(b.body->transform()) * btTransform(btQuaternion::getIdentity(), b.centerOfMass);
  btRigidBody& rb = *b.rb;
  // A transform write is a teleport, for kinematic bodies too: no sweep and no made-up velocity
  // for the solver (MovePosition is the way to push things). Contacts at the new pose register
  // all the same.
  rb.setWorldTransform(pose);
  rb.setInterpolationWorldTransform(pose);
  if (!b.builtKinematic)
    rb.activate(true);
  // A body without colliders of its own (its triggers are objects of their own) pairs with
  // nothing and no query reports it: its box may lag until the step refreshes it.
  if (b.empty)
    return;
  world_->updateSingleAabb(&rb);
  SolidChanged();
}

void BulletScene::UpdateChildPoses(BodyRecord& b) {
  if (!b.compound)
    return;
  const btTransform toObject = ObjectPose(b.body->transform()).inverse();
  const btTransform fromCom(btQuaternion::getIdentity(), -b.centerOfMass);
  bool changed = false;
  for (ColliderRecord* c : b.children) {
    const uint64_t stamp = c->collider->transform().changeStamp();
    if (stamp == c->stamp)
      continue;
    c->stamp = stamp;
    const btTransform local = toObject * ShapePose(*c->collider);
    if (NearlyEqual(local, c->localInBody))
      continue;
    c->localInBody = local;
    b.compound->updateChildTransform(c->childIndex, fromCom * local, false);
    changed = true;
  }
  if (changed) {
    b.compound->recalculateLocalAabb();
    world_->updateSingleAabb(b.rb.get());
    SolidChanged();
  }
}

void BulletScene::PlaceStandalone(ColliderRecord& c) {
  const uint64_t stamp = c.collider->transform().changeStamp();
  if (stamp == c.stamp)
    return;
  c.stamp = stamp;
  if (!c.isController && c.attached == nullptr && !c.moved) {
    c.moved = true;
    ++staticMoves_;  // the query grids hold it where it stood
  }
  c.object->setWorldTransform(ShapePose(*c.collider));
  // Kept for the sweeps' behind test: not for triggers (no sweep looks at them), nor for
  // controllers (they move every frame, and sweeps rarely look at them).
  if (!c.isController && !c.trigger)
    c.shape->getAabb(c.object->getWorldTransform(), c.shapeMin, c.shapeMax);
  // Bullet's broadphase update: a moving runner's capsule leaves its tree node every step.
  Timed([&] { world_->updateSingleAabb(c.object.get()); });
  // Triggers stop no mover; a controller stops only movers when one of the two asks for it.
  if (!c.trigger &&
      (!c.isController || static_cast<CharacterController*>(c.collider)->collidesWithControllers()))
    SolidChanged();
}

// ---- stepping ----------------------------------------------------------------------------------

void BulletScene::PrepareBodies(float dt) {
  const btVector3 gravity = ToBt(Physics::gravity());
  for (auto& b : bodies_) {
    if (!b->rb)
      continue;
    Rigidbody& body = *b->body;
    btRigidBody& rb = *b->rb;
    if (b->builtKinematic) {
      if (body.pendingPosition_ || body.pendingRotation_) {
        const Vec3 p = body.pendingPosition_.value_or(body.transform().position());
        const Quat q = body.pendingRotation_.value_or(body.transform().rotation());
        rb.setWorldTransform(ToBt(p, q) *
                             btTransform(btQuaternion::getIdentity(), b->centerOfMass));
        if (!b->empty) {
          world_->updateSingleAabb(&rb);
          SolidChanged();
        }
      }
      // Reported in contacts: how fast game code has been moving it, whichever way.
      const btVector3 origin = rb.getWorldTransform().getOrigin();
      b->preStepVelocity = ToVec3((origin - b->lastStepOrigin) / dt);
      b->lastStepOrigin = origin;
      continue;
    }
    if (body.pendingPosition_ || body.pendingRotation_) {
      const Vec3 p = body.pendingPosition_.value_or(body.transform().position());
      const Quat q = body.pendingRotation_.value_or(body.transform().rotation());
      const btTransform pose =
          ToBt(p, q) * btTransform(btQuaternion::getIdentity(), b->centerOfMass);
      rb.setWorldTransform(pose);
      rb.setInterpolationWorldTransform(pose);
      rb.activate(true);
      world_->updateSingleAabb(&rb);
      SolidChanged();
    }
    rb.setGravity(body.useGravity() ? gravity : btVector3(0, 0, 0));
    rb.setLinearFactor(LinearFactor(body.constraints()));
    const btVector3 turns = AngularFactor(body.constraints());
    rb.setAngularFactor(turns);
    rb.setCcdMotionThreshold(CcdThreshold(b->ccdSize, body.constraints()));
    // A body that turns about one axis at most has no gyroscopic torque about it; Bullet's
    // estimate would only turn it about the axes it may not turn about.
    const bool gyroscopic = turns.x() + turns.y() + turns.z() > 1;
    rb.setFlags(gyroscopic ? rb.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY
                           : rb.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    rb.setLinearVelocity(rb.getLinearVelocity() * rb.getLinearFactor());
    rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor());
    if (rb.isActive()) {
      SolidChanged();  // the step about to run may move it
      if (body.drag() > 0)
        rb.setLinearVelocity(rb.getLinearVelocity() / (1 + body.drag() * dt));
      if (body.angularDrag() > 0)
        rb.setAngularVelocity(rb.getAngularVelocity() / (1 + body.angularDrag() * dt));
    }
    b->preStepVelocity = ToVec3(rb.getLinearVelocity());
  }
}

void BulletScene::WriteBack() {
  for (auto& b : bodies_) {
    if (!b->rb)
      continue;
    Rigidbody& body = *b->body;
    Transform& t = body.transform();
    const bool pending = body.pendingPosition_ || body.pendingRotation_;
    body.pendingPosition_.reset();
    body.pendingRotation_.reset();
    if (b->builtKinematic) {
      if (!pending)
        continue;
    } else if (!b->rb->isActive() && !pending) {
      continue;
    }
    SolidChanged();  // awake after the step (woken in it, perhaps): it may have moved
    // The object sits at the centre of mass less its offset, turned as the body is (the pose
    // times the offset's translation, without multiplying the turn by the identity).
    const btTransform& com = b->rb->getWorldTransform();
    btQuaternion turn;
    com.getBasis().getRotation(turn);
    t.SetPositionAndRotation(ToVec3(com(-b->centerOfMass)), ToQuat(turn));
    b->stamp = t.changeStamp();
    for (ColliderRecord* c : b->children)
      c->stamp = c->collider->transform().changeStamp();
  }
}

void BulletScene::Step(float dt) {
  SyncForStep();
  PrepareBodies(dt);
  world_->getSolverInfo().m_numIterations = solverIterations;
  const uint64_t before = bulletTicks_;
  Timed([&] {
    // What the step would refresh of its own accord, less the bodies that pair with nothing and
    // that no query reports: their boxes may lag behind them.
    const btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
      btCollisionObject* o = objects[i];
      const BodyRecord* body = BodyOf(*o);
      if (!o->isActive() && (body == nullptr || !body->children.empty()))
        world_->updateSingleAabb(o);
    }
    world_->stepSimulation(dt, 0, dt);
  });
  stepTicks_ += bulletTicks_ - before;
  ++stats.steps;
  WriteBack();
  tracker_.Update(*dispatcher_, layers_);
}

void BulletScene::StartTiming() {
  stats = {};
  bulletTicks_ = 0;
  stepTicks_ = 0;
  timing_ = true;
  timingSpan_.Start();
}

const PhysicsStats& BulletScene::TimedStats() {
  const double perTick = timing_ ? timingSpan_.SecondsPerTick() : 0;
  stats.bulletSeconds = double(bulletTicks_) * perTick;
  stats.stepSeconds = double(stepTicks_) * perTick;
  return stats;
}

float BulletScene::ReachFrom(Vec3 origin) const {
  btVector3 lo, hi;
  broadphase_->getBroadphaseAabb(lo, hi);
  const btVector3 o = ToBt(origin);
  float far = 0;
  for (int i = 0; i < 8; ++i) {
    const btVector3 corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(),
                           i & 4 ? hi.z() : lo.z());
    far = std::max(far, float((corner - o).length()));
  }
  return std::min(far + 1.0f, 1e6f);
}

}  // namespace sg::physics3d
