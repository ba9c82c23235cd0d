#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/figure/figure_look.h"
#include "common/figure/figure_rig.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/quat.h"

namespace sg {
class Animator;
class Rigidbody;
}  // namespace sg

namespace sg::figure {

struct FigureParts;

// Switches a figure between its animator and physics. Limp, each of the eleven joints is a
// Bullet body (capsules, a sphere for the head) tied to its parent by a limited joint: ball
// joints at the neck, shoulders, waist and hips, hinges at the elbows and knees. The joints
// leave the figure's hierarchy for a scene-level "<name> Ragdoll" object while limp, so that no
// body is the child of another, and come back when it gets up.
//
// Getting up puts the figure's root where the hips came to rest and blends from the lying pose
// into a clip ("GetUp" unless told otherwise). Runs are deterministic: the small tumble given
// to each body on going limp comes from `seed`, not from the game's generator.
class Ragdoll : public Component {
 public:
  Silhouette silhouette = Silhouette::kRunner;
  float mass = 30;  // kilograms, the whole figure
  uint64_t seed = 1;
  // Locked to the plane z = the figure's z when it goes limp (a side view): no motion along z
  // and no turning out of the plane.
  bool lockToPlane = false;

  void GoLimp(Vec3 velocity = {});
  void GetUp(std::string_view clip = "GetUp", float blendSeconds = 0.4f);
  bool isLimp() const { return limp_; }
  // The body of a joint while limp (null otherwise): games push them, per-body gravity included.
  Rigidbody* BodyOf(Joint joint) const;
  GameObject* JointObject(Joint joint) const;

 private:
  void FindJoints();
  void AddBody(Joint joint, const Rig& rig, Vec3 velocity, uint64_t& state);

  std::array<Ref<GameObject>, kJointCount> joints_{};
  std::array<Ref<GameObject>, kJointCount> parents_{};
  std::array<int, kJointCount> siblings_{};
  std::array<Vec3, kJointCount> localPositions_{};
  Ref<GameObject> container_;
  bool limp_ = false;
};

// Adds a Ragdoll for a built figure (on its root).
Ragdoll* AddRagdoll(const FigureParts& parts, Silhouette silhouette);

}  // namespace sg::figure
