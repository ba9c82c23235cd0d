/*
 * Hands a figure's joints from the animator to physics and back. GoLimp disables the animator,
 * records where each joint hangs, moves the joints under one container and gives them bodies
 * before tying those together. GetUp strips the physics components, moves the root to the hips,
 * rehangs the joints from the records and fades into a clip. The joint references must outlast the
 * fall, because paths from the root no longer reach joints that have left it.
 */
#include "common/figure/ragdoll.h"

#include <string>

#include "common/figure/figure_builder.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/physics3d/capsule_collider.h"
#include "platform/physics3d/joint.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/random/random.h"

namespace sg::figure {

namespace {

// Share of the figure's mass per joint's body.
constexpr std::array<float, kJointCount> kMassShare = {
    0.16f, 0.24f, 0.09f, 0.035f, 0.025f, 0.035f, 0.025f, 0.1f, 0.07f, 0.1f, 0.07f,
};

// Doubles a draw and shifts it down by one, so 0.25 becomes -0.5 and 0.5 becomes 0.
float Unit(RandomGenerator& g) {
  return float(g.NextUnit()) * 2 - 1;
}

}  // namespace

Ragdoll* AddRagdoll(const FigureParts& parts, Silhouette silhouette) {
  auto* ragdoll = parts.root->AddComponent<Ragdoll>();
  ragdoll->silhouette = silhouette;
  return ragdoll;
}

void Ragdoll::FindJoints() {
  for (int j = 0; j < kJointCount; ++j) {
    // A live reference from an earlier fall is kept, and only empty ones are searched for.
    if (joints_[size_t(j)])
      continue;
    Transform* t = transform().Find(JointPath(Joint(j)));
    joints_[size_t(j)] = t ? &t->gameObject() : nullptr;
  }
}

GameObject* Ragdoll::JointObject(Joint joint) const {
  if (GameObject* go = joints_[joint].get())
    return go;
  Transform* t = transform().Find(JointPath(joint));  // before the first fall
  return t ? &t->gameObject() : nullptr;
}

Rigidbody* Ragdoll::BodyOf(Joint joint) const {
  GameObject* go = joints_[joint].get();
  // `limp_` turns true after the last body is tied and false before the first is removed, so
  // callers get no half-built body.
  return limp_ && go ? go->GetComponent<Rigidbody>() : nullptr;
}

// Needs a live object in `joints_[joint]`. `state` counts the bodies made so far in this fall.
void Ragdoll::AddBody(Joint joint, const Rig& rig, Vec3 velocity, uint64_t& state) {
  GameObject* go = joints_[joint].get();
  const Proportions& p = ProportionsOf(silhouette);
  auto* body = go->AddComponent<Rigidbody>();
  body->SetMass(mass * kMassShare[joint]);
  body->SetAngularDrag(0.8f);
  body->SetDrag(0.05f);
  switch (joint) {
    case kHead: {
      auto* c = go->AddComponent<SphereCollider>();
      c->SetRadius(p.head * 0.5f);
      // For a head of 0.36 the radius is 0.18 and the centre 0.162 up, so the sphere dips 0.018
      // below the neck joint.
      c->SetCenter({0, p.head * 0.45f, 0});
      break;
    }
    case kHips: {
      auto* c = go->AddComponent<SphereCollider>();
      c->SetRadius((p.hipWidth + p.legThickness) * 0.5f);
      c->SetCenter({0, p.legThickness * 0.15f, 0});
      break;
    }
    default: {
      // The limb or the chest as a capsule along its own y, from the joint downwards (limbs)
      // or upwards (the chest).
      float length = 0, thickness = 0;
      switch (joint) {
        case kTorso:
          length = p.torsoLength;
          thickness = p.torsoWidth * 0.8f;
          break;
        case kArmL:
        case kArmR:
          length = p.upperArm;
          thickness = p.armThickness;
          break;
        case kForearmL:
        case kForearmR:
          length = p.forearm + p.armThickness * 0.6f;
          thickness = p.armThickness;
          break;
        case kLegL:
        case kLegR:
          length = p.thigh;
          thickness = p.legThickness;
          break;
        default:
          // The same 0.3 share of the leg's thickness as in HipHeight, so thigh and shin lengths
          // add up to the hip height.
          length = p.shin + p.legThickness * 0.3f;
          thickness = p.legThickness;
          break;
      }
      auto* c = go->AddComponent<CapsuleCollider>();
      c->SetDirection(1);
      c->SetRadius(thickness * 0.5f);
      c->SetHeight(length + thickness * 0.5f);
      c->SetCenter({0, joint == kTorso ? length * 0.5f : -length * 0.5f, 0});
      break;
    }
  }
  if (lockToPlane) {
    body->SetConstraints(RigidbodyConstraints::kFreezePositionZ |
                         RigidbodyConstraints::kFreezeRotationX |
                         RigidbodyConstraints::kFreezeRotationY);
  }
  // Each body has its own generator: with seed 1 and no joint missing, the hips start from 977 and
  // the torso from 979.
  RandomGenerator g(seed * 977 + uint64_t(joint) + state++);
  // Braces evaluate left to right, so the draws go x, y, z; skipping z when locked leaves x and y
  // unchanged. Only the tumble is scaled by 0.3, not `velocity`.
  body->SetVelocity(velocity + Vec3{Unit(g), Unit(g), lockToPlane ? 0 : Unit(g)} * 0.3f);
  (void)rig;
}

void Ragdoll::GoLimp(Vec3 velocity) {
  if (limp_)
    return;
  FindJoints();
  // Nothing has been changed yet, so a figure without hips simply stays animated. Other missing
  // joints are skipped one by one.
  if (!joints_[kHips])
    return;
  if (auto* animator = gameObject().GetComponent<Animator>())
    animator->SetEnabled(false);
  container_ = GameObject::Create(gameObject().name() + " Ragdoll");
  // Record every joint before moving any: taking one arm off the torso could already shift the
  // other's sibling index.
  for (int j = 0; j < kJointCount; ++j) {
    GameObject* go = joints_[size_t(j)].get();
    if (go == nullptr)
      continue;
    Transform* parent = go->transform().parent();
    parents_[size_t(j)] = parent ? &parent->gameObject() : nullptr;
    siblings_[size_t(j)] = go->transform().GetSiblingIndex();
    localPositions_[size_t(j)] = go->transform().localPosition();
  }
  for (int j = 0; j < kJointCount; ++j) {
    if (GameObject* go = joints_[size_t(j)].get())
      go->transform().SetParent(&container_->transform(), true);
  }
  const Rig rig(ProportionsOf(silhouette));
  uint64_t state = 0;
  for (int j = 0; j < kJointCount; ++j) {
    if (joints_[size_t(j)])
      AddBody(Joint(j), rig, velocity, state);
  }
  // Starts after the hips, which are their own parent and would be tied to themselves. Every body
  // exists by now, so the parent's can be connected.
  for (int j = kTorso; j < kJointCount; ++j) {
    GameObject* go = joints_[size_t(j)].get();
    GameObject* parent = joints_[ParentOf(Joint(j))].get();
    if (go == nullptr || parent == nullptr)
      continue;
    const bool hinge = j == kForearmL || j == kForearmR || j == kShinL || j == kShinR;
    if (hinge) {
      auto* joint = go->AddComponent<HingeJoint>();
      joint->SetAxis({1, 0, 0});
      joint->SetUseLimits(true);
      const bool knee = j == kShinL || j == kShinR;
      // Knees and elbows turn about the same axis but bend opposite ways, hence the mirrored
      // ranges.
      joint->SetLimits(knee ? JointLimits{0, 130} : JointLimits{-130, 0});
      joint->SetConnectedBody(parent->GetComponent<Rigidbody>());
    } else {
      auto* joint = go->AddComponent<CharacterJoint>();
      const bool neckOrWaist = j == kHead || j == kTorso;
      joint->SetAxis({0, 1, 0});
      joint->SetSwingAxis({1, 0, 0});
      joint->SetTwistLimit(neckOrWaist ? 20 : 30);
      joint->SetSwing1Limit(neckOrWaist ? 30 : 80);
      joint->SetSwing2Limit(neckOrWaist ? 20 : 50);
      joint->SetConnectedBody(parent->GetComponent<Rigidbody>());
    }
  }
  limp_ = true;
}

void Ragdoll::GetUp(std::string_view clip, float blendSeconds) {
  if (!limp_)
    return;
  limp_ = false;
  GameObject* hips = joints_[kHips].get();
  // Components are disabled before Destroy so that they stop acting at once, even while their
  // removal is pending. Joints go before the bodies they connect.
  for (int j = kJointCount - 1; j >= 0; --j) {
    GameObject* go = joints_[size_t(j)].get();
    if (go == nullptr)
      continue;
    for (sg::Joint* joint : go->GetComponents<sg::Joint>()) {
      joint->SetEnabled(false);
      Destroy(joint);
    }
    for (Collider* c : go->GetComponents<Collider>()) {
      c->SetEnabled(false);
      Destroy(c);
    }
    if (auto* body = go->GetComponent<Rigidbody>()) {
      body->SetEnabled(false);
      Destroy(body);
    }
  }
  // The figure stands up where its hips lie, on the height it had.
  if (hips != nullptr) {
    // Read while the hips are still outside the root's hierarchy, so moving the root doesn't carry
    // them along. Hips at (3, 0.2, 1) and a root at height 0 give (3, 0, 1).
    const Vec3 at = hips->transform().position();
    const Vec3 root = transform().position();
    transform().SetPosition({at.x, root.y, at.z});
  }
  for (int j = 0; j < kJointCount; ++j) {
    GameObject* go = joints_[size_t(j)].get();
    GameObject* parent = parents_[size_t(j)].get();
    if (go == nullptr || parent == nullptr)
      continue;
    go->transform().SetParent(&parent->transform(), true);
    go->transform().SetSiblingIndex(siblings_[size_t(j)]);
    // Puts back the offset from before the fall, undoing any drift between bodies. Rotations are
    // left as they fell, for the fade to start from.
    go->transform().SetLocalPosition(localPositions_[size_t(j)]);
  }
  // Only after the joints have moved out, or they would be destroyed with it.
  if (container_)
    Destroy(container_.get());
  if (auto* animator = gameObject().GetComponent<Animator>()) {
    animator->SetEnabled(true);
    animator->CrossFadeFromPose(clip, blendSeconds);
  }
}

}  // namespace sg::figure
