#include "platform/physics2d/physics2d_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/system_registry.h"
#include "platform/physics2d/box2d_callbacks.h"
#include "platform/physics2d/box2d_link.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/fixture_builder.h"
#include "platform/physics2d/kinematic_contacts.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/physics2d/solver_contacts.h"
#include "platform/physics2d/transform_sync.h"

namespace sg {

namespace {

Vec2 Scale2(const Transform& t) {
  const Vec3 s = t.lossyScale();
  return {s.x, s.y};
}

int DepthOf(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p != nullptr; p = p->parent())
    ++depth;
  return depth;
}

// Relative poses are recomputed from world poses each step; allow for rounding before
// rebuilding a child collider's fixtures.
bool NearlySamePose(const Pose2D& a, const Pose2D& b) {
  return std::fabs(a.position.x - b.position.x) < 1e-5f &&
         std::fabs(a.position.y - b.position.y) < 1e-5f && std::fabs(a.angle - b.angle) < 1e-5f;
}

// The running engine's world (one engine runs at a time): every query asks for it, and the
// registry's look-up by type is too slow for that.
Physics2DWorld* g_current = nullptr;

}  // namespace

Physics2DWorld::Physics2DWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      filter_(std::make_unique<LayerContactFilter>(layers_)),
      friction_(std::make_unique<MoveFrictionListener>()) {
  // Sleeping would keep bodies still when game code changes gravity scale or drag, which Box2D
  // does not treat as a reason to wake; the games are small enough to simulate everything.
  world_->SetAllowSleeping(false);
  world_->SetContactFilter(filter_.get());
  world_->SetContactListener(friction_.get());
  g_current = this;
  if (World* w = World::CurrentOrNull())
    hierarchyVersion_ = w->hierarchyVersion();
}

Physics2DWorld::~Physics2DWorld() {
  if (g_current == this)
    g_current = nullptr;
  SetMeasuring(false);
  // Normally every component has unregistered by now; never leave them pointing into a freed
  // world.
  for (Collider2D* c : colliders_)
    c->sim() = Collider2DSim{};
  for (Rigidbody2D* rb : bodies_)
    rb->sim().body = nullptr;
}

Physics2DWorld& Physics2DWorld::Current() {
  if (g_current != nullptr)
    return *g_current;
  return SystemRegistry::Current().Get<Physics2DWorld>();
}

void Physics2DWorld::BeforeSceneUnload() {
  tracker_.SetSilent(true);
}

void Physics2DWorld::AfterSceneLoad() {
  tracker_.SetSilent(false);
}

void Physics2DWorld::BeforeShutdown() {
  tracker_.SetSilent(true);
}

void Physics2DWorld::SetLayerMatrix(const LayerCollisionMatrix& matrix) {
  layers_ = matrix;
  for (Collider2D* c : colliders_) {
    for (b2Fixture* f : c->sim().fixtures)
      f->Refilter();
  }
}

// ---- bodies ------------------------------------------------------------------------------------

void Physics2DWorld::InsertByDepth(Rigidbody2D& rb) {
  rb.sim().depth = DepthOf(rb.transform());
  auto at =
      std::upper_bound(bodies_.begin(), bodies_.end(), rb.sim().depth,
                       [](int depth, const Rigidbody2D* b) { return depth < b->sim().depth; });
  bodies_.insert(at, &rb);
}

void Physics2DWorld::AddBody(Rigidbody2D& rb) {
  b2BodyDef def;
  const Pose2D pose = WorldPose2D(rb.transform());
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  def.allowSleep = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.sim() = Rigidbody2DSim{};
  rb.sim().body = world_->CreateBody(&def);
  rb.sim().writtenPosition = rb.transform().position();
  rb.sim().writtenRotation = rb.transform().rotation();
  InsertByDepth(rb);
  rb.ApplySettingsToBody();

  // Colliders below that belonged to an ancestor body, or were static, now move with this one.
  const std::vector<Collider2D*> colliders = colliders_;
  for (Collider2D* c : colliders) {
    if (c->sim().attached != &rb && c->transform().IsChildOf(rb.transform()) &&
        NearestBody(*c) == &rb)
      RebuildCollider(*c);
  }
  rb.ApplyMass();
}

void Physics2DWorld::RemoveBody(Rigidbody2D& rb) {
  if (rb.sim().body == nullptr)
    return;
  std::vector<Collider2D*> own;
  for (Collider2D* c : colliders_) {
    if (c->sim().attached == &rb)
      own.push_back(c);
  }
  for (Collider2D* c : own) {
    tracker_.Forget(*c);
    DestroyFixtures(*c);
  }
  world_->DestroyBody(rb.sim().body);
  rb.sim().body = nullptr;
  std::erase(bodies_, &rb);
  // What stays active falls to the next body up, or becomes static.
  for (Collider2D* c : own) {
    const GameObject& go = c->gameObject();
    if (c->sim().registered && go.activeInHierarchy() && !go.isDestroyPending())
      Attach(*c);
  }
  tracker_.FlushExits();
}

void Physics2DWorld::BodyTypeChanged(Rigidbody2D& rb) {
  if (rb.sim().body == nullptr)
    return;
  // Box2D drops the body's contacts; pairs still touching after the next step simply stay.
  rb.ApplySettingsToBody();
}

void Physics2DWorld::SimulatedChanged(Rigidbody2D& rb) {
  b2Body* b = rb.sim().body;
  if (b == nullptr || b->IsEnabled() == rb.simulated())
    return;
  if (!rb.simulated()) {
    for (Collider2D* c : colliders_) {
      if (c->sim().attached == &rb)
        tracker_.Forget(*c);
    }
  }
  b->SetEnabled(rb.simulated());
  tracker_.FlushExits();
}

// ---- colliders ---------------------------------------------------------------------------------

Rigidbody2D* Physics2DWorld::NearestBody(const Collider2D& c) const {
  for (const Transform* t = &c.transform(); t != nullptr; t = t->parent()) {
    for (const auto& comp : t->gameObject().components()) {
      auto* rb = dynamic_cast<Rigidbody2D*>(comp.get());
      if (rb != nullptr && !rb->isDestroyed() && rb->sim().body != nullptr)
        return rb;
    }
  }
  return nullptr;
}

void Physics2DWorld::Attach(Collider2D& c) {
  Collider2DSim& s = c.sim();
  Rigidbody2D* rb = NearestBody(c);
  const Transform& t = c.transform();
  s.builtScale = Scale2(t);
  s.builtLayer = c.gameObject().layer();
  s.builtRelativePose = {};
  if (rb != nullptr) {
    if (&rb->gameObject() != &c.gameObject())
      s.builtRelativePose = WorldPose2D(rb->transform()).Inverse() * WorldPose2D(t);
    s.body = rb->sim().body;
    s.ownStaticBody = nullptr;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    const Pose2D pose = WorldPose2D(t);
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    s.body = s.ownStaticBody = world_->CreateBody(&def);
  }
  s.builtChain.Capture(t, rb ? &rb->transform() : nullptr);
  s.builtBodyScale = rb ? rb->transform().lossyScale() : Vec3{};
  s.attached = rb;
  CreateFixtures(c, *s.body, s.builtRelativePose, s.builtScale);
  if (rb != nullptr)
    rb->ApplyMass();
}

void Physics2DWorld::DestroyFixtures(Collider2D& c) {
  Collider2DSim& s = c.sim();
  if (s.body != nullptr) {
    for (b2Fixture* f : s.fixtures)
      s.body->DestroyFixture(f);
  }
  s.fixtures.clear();
  if (s.ownStaticBody != nullptr)
    world_->DestroyBody(s.ownStaticBody);
  Rigidbody2D* rb = s.attached;
  s.ownStaticBody = nullptr;
  s.body = nullptr;
  s.attached = nullptr;
  if (rb != nullptr)
    rb->ApplyMass();
}

void Physics2DWorld::AddCollider(Collider2D& c) {
  if (c.sim().registered)
    return;
  c.sim().registered = true;
  colliders_.push_back(&c);
  newColliders_.push_back(&c);
  Attach(c);
}

void Physics2DWorld::RemoveCollider(Collider2D& c) {
  if (!c.sim().registered)
    return;
  tracker_.Forget(c);
  DestroyFixtures(c);
  c.sim().registered = false;
  std::erase(colliders_, &c);
  std::erase(newColliders_, &c);
  tracker_.FlushExits();
}

void Physics2DWorld::RebuildCollider(Collider2D& c) {
  if (!c.sim().registered)
    return;
  // Pairs are tracked by collider, not by fixture: a rebuilt collider that still touches its
  // partners after the next step just stays in contact.
  DestroyFixtures(c);
  Attach(c);
}

void Physics2DWorld::FollowObject(Collider2D& c) {
  Collider2DSim& s = c.sim();
  if (!s.registered)
    return;
  if (s.body == nullptr) {
    Attach(c);
    return;
  }
  const GameObject& go = c.gameObject();
  if (go.layer() != s.builtLayer) {
    s.builtLayer = go.layer();
    for (b2Fixture* f : s.fixtures)
      f->Refilter();
  }
  const Transform& t = c.transform();
  const bool onBodyObject = s.attached != nullptr && &s.attached->gameObject() == &go;
  if (onBodyObject) {
    if (Scale2(t) != s.builtScale)
      RebuildCollider(c);
    return;
  }
  const Transform* stop = s.attached ? &s.attached->transform() : nullptr;
  // The common case: nothing moved relative to the body. A child of a moving body has a stale
  // world pose each step; comparing the body's scale spares working the child's out.
  if (s.builtChain.Matches(t, stop) &&
      (stop == nullptr || stop->lossyScale() == s.builtBodyScale || Scale2(t) == s.builtScale))
    return;
  if (Scale2(t) != s.builtScale) {
    RebuildCollider(c);
    return;
  }
  if (s.ownStaticBody != nullptr) {
    const Pose2D pose = WorldPose2D(t);
    const Box2DClock clock;
    s.ownStaticBody->SetTransform(ToB2(pose.position), pose.angle);
  } else {
    const Pose2D relative = WorldPose2D(s.attached->transform()).Inverse() * WorldPose2D(t);
    if (!NearlySamePose(relative, s.builtRelativePose)) {
      RebuildCollider(c);
      return;
    }
  }
  s.builtChain.Capture(t, stop);
  s.builtBodyScale = stop ? stop->lossyScale() : Vec3{};
}

void Physics2DWorld::FollowHierarchy() {
  const uint64_t version = World::Current().hierarchyVersion();
  if (version == hierarchyVersion_)
    return;
  hierarchyVersion_ = version;
  const std::vector<Collider2D*> colliders = colliders_;
  for (Collider2D* c : colliders) {
    if (NearestBody(*c) != c->sim().attached)
      RebuildCollider(*c);
  }
  for (Rigidbody2D* rb : bodies_)
    rb->sim().depth = DepthOf(rb->transform());
  std::stable_sort(bodies_.begin(), bodies_.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
    return a->sim().depth < b->sim().depth;
  });
}

void Physics2DWorld::SetMeasuring(bool on) {
  if (on)
    Box2DClock::measuring = &stats_;
  else if (Box2DClock::measuring == &stats_)
    Box2DClock::measuring = nullptr;
}

void Physics2DWorld::PlaceNew() {
  for (Rigidbody2D* rb : bodies_) {
    if (rb->sim().fresh)
      PlaceAtTransform(*rb);
  }
  const std::vector<Collider2D*> fresh = std::move(newColliders_);
  newColliders_.clear();
  for (Collider2D* c : fresh)
    FollowObject(*c);
}

// ---- the step ----------------------------------------------------------------------------------

void Physics2DWorld::GatherTouching() {
  touching_.Clear();
  GatherSolverContacts(*world_, touching_);
  GatherKinematicContacts(*world_, bodies_, layers_, touching_);
  touching_.Finish();
}

void Physics2DWorld::FixedStep(float dt) {
  const Vec2 g = Physics2D::gravity();
  world_->SetGravity(ToB2(g));

  PlaceNew();
  FollowHierarchy();
  for (size_t i = 0; i < colliders_.size(); ++i)
    FollowObject(*colliders_[i]);
  for (Rigidbody2D* rb : bodies_)
    SyncBeforeStep(*rb, dt, settings_.teleportDistance);

  {
    const Box2DClock clock;
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    stats_.stepSeconds += clock.Seconds();
    ++stats_.steps;
  }
  {
    // Box2D updates contacts at the start of a step, for the poses the step began with. Update
    // them once more for the poses it produced, so that the events below describe what the game
    // sees now. (The manager is only handed out const; the calls are its public interface.)
    const Box2DClock clock;
    auto& contacts = const_cast<b2ContactManager&>(world_->GetContactManager());
    contacts.FindNewContacts();
    contacts.Collide();
  }

  for (Rigidbody2D* rb : bodies_)
    SyncAfterStep(*rb);
  GatherTouching();
  tracker_.Update(touching_);
}

}  // namespace sg
