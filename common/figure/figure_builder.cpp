/*
 * Builds a jointed figure from primitive meshes and flat face sprites under a parent object. The
 * silhouette's proportions and rig give the place of each joint and mesh; joints are created
 * first, then the meshes, hands and face are hung on them, and the animator is added once the tree
 * is complete. The returned FigureParts points into that tree.
 */
#include "common/figure/figure_builder.h"

#include <array>
#include <string>

#include "common/figure/figure_clips.h"
#include "common/figure/figure_rig.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite_renderer.h"

namespace sg::figure {

namespace {

GameObject* MakeJoint(GameObject& parent, const char* name, Vec3 at) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(at);
  return go;
}

// The size becomes the scale of the mesh's own object, not of the joint above it, so the joint's
// other children are not stretched.
GameObject* Mesh(GameObject& parent, const char* name, PrimitiveMesh mesh, Vec3 at, Vec3 size,
                 const MaterialPtr& material) {
  GameObject* go = MakeJoint(parent, name, at);
  go->transform().SetLocalScale(size);
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->SetSharedMaterial(material);
  return go;
}

// A flat sprite on the face, turned to look out along +z.
GameObject* FaceSprite(GameObject& parent, const char* name, Vec3 at, Vec2 size, Sprite sprite,
                       Color colour) {
  GameObject* go = MakeJoint(parent, name, at);
  go->transform().SetLocalEulerAngles({0, 180, 0});
  auto* s = go->AddComponent<SpriteRenderer>();
  s->sprite = std::move(sprite);
  s->size = size;
  s->color = colour;
  s->sortingOrder = 5;
  return go;
}

// A short bar with its ends bent up (smile) or down (frown).
GameObject* Mouth(GameObject& head, const char* name, float h, float y, float bend, Color c) {
  // Slightly further out than the eyes, which sit at 0.47 of the head's size.
  const float z = h * 0.485f;
  GameObject* bar =
      FaceSprite(head, name, {0, y, z}, {h * 0.16f, h * 0.045f}, Sprite::Rounded(0.5f), c);
  // Side and bend together set the tilt: with bend 1 both ends are raised and turned by 35 and -35
  // degrees, with bend -1 both are lowered and the turns swap.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* end = FaceSprite(*bar, "End", {side * h * 0.085f, bend * h * 0.025f, 0},
                                 {h * 0.045f, h * 0.07f}, Sprite::Rounded(0.5f), c);
    // Replaces the half turn FaceSprite gave the end; the bar it hangs on is already turned, and a
    // second half turn would undo the first.
    end->transform().SetLocalEulerAngles({0, 0, side * bend * 35});
  }
  return bar;
}

}  // namespace

FigureParts BuildFigure(GameObject& parent, const FigureLook& look, std::string_view state) {
  const Proportions& p = ProportionsOf(look.silhouette);
  const Rig rig(p);
  // Created once per call and shared by the meshes of a part, so a part has one material.
  const auto body = Material::Create("FigureBody", look.body);
  const auto clothing = Material::Create("FigureClothing", look.clothing);
  const auto hair = Material::Create("FigureHair", look.hair);
  const auto skin = Material::Create("FigureSkin", look.skin);
  auto MaterialOf = [&](Part part) {
    switch (part) {
      case Part::kBody:
        return body;
      case Part::kClothing:
        return clothing;
      case Part::kHair:
        return hair;
      case Part::kSkin:
        return skin;
    }
    return body;
  };

  FigureParts parts;
  parts.root = GameObject::Create("Figure", &parent);
  // The rig is laid out in the proportions' own units, and one uniform scale brings it to the
  // wanted height: a total of 4 and a height of 2 give 0.5.
  parts.root->transform().SetLocalScale(Vec3::One() * (look.height / p.TotalHeight()));

  std::array<GameObject*, kJointCount> joints{};
  joints[kHips] = MakeJoint(*parts.root, "Hips", rig.offset[kHips]);
  // An extra node at the hips' own position. The legs and the hips' meshes hang on it instead of
  // on the hips, so parts.clothing reaches them together.
  GameObject* shorts = MakeJoint(*joints[kHips], "Shorts", {});
  parts.clothing = shorts;
  // The hips are made above, so the loop starts after them. A joint's parent is read from joints,
  // so parents must come before their children in the enum.
  for (int j = kTorso; j < kJointCount; ++j) {
    const auto joint = figure::Joint(j);
    const std::string path = JointPath(joint);
    // Takes what follows the last slash. Without a slash, rfind returns npos, and npos + 1 wraps
    // to 0, which keeps the whole path.
    const std::string name = path.substr(path.rfind('/') + 1);
    GameObject* parent = ParentOf(joint) == kHips && (joint == kLegL || joint == kLegR)
                             ? shorts
                             : joints[ParentOf(joint)];
    joints[j] = MakeJoint(*parent, name.c_str(), rig.offset[j]);
  }
  parts.body = joints[kTorso];
  for (const RigMesh& m : rig.meshes) {
    GameObject* parent = m.joint == kHips ? shorts : joints[m.joint];
    GameObject* go = Mesh(*parent, m.name, m.mesh, m.at, m.size, MaterialOf(m.part));
    // The mesh is recognised by its name in the rig, so renaming it there would leave parts.hair
    // unset here.
    if (std::string_view(m.name) == "Hair")
      parts.hair = go;
  }
  // The hands are empty objects outside the joints array, one forearm's length down from each
  // forearm joint.
  for (const Joint forearm : {kForearmL, kForearmR})
    (forearm == kForearmL ? parts.handL : parts.handR) =
        MakeJoint(*joints[forearm], forearm == kForearmL ? "HandL" : "HandR", {0, -p.forearm, 0});

  GameObject* head = joints[kHead];
  const float h = p.head;
  for (float side : {-1.0f, 1.0f})
    FaceSprite(*head, side < 0 ? "EyeR" : "EyeL", {side * h * 0.17f, h * 0.5f, h * 0.47f},
               {h * 0.11f, h * 0.15f}, Sprite::Circle(), look.eyes);
  Mouth(*head, "Smile", h, h * 0.32f, 1, look.eyes);
  // Both mouths stay in the tree at nearly the same place; the frown starts at alpha 0 so that it
  // does not show over the smile.
  GameObject* frown = Mouth(*head, "Frown", h, h * 0.3f, -1, look.eyes.WithAlpha(0));
  for (SpriteRenderer* s : frown->GetComponentsInChildren<SpriteRenderer>(true))
    s->color.a = 0;

  parts.animator = parts.root->AddComponent<Animator>();
  parts.animator->SetController(FigureController(look.silhouette));
  parts.animator->Play(state);
  // Evaluating right after Play poses the figure before it is returned, without waiting for a
  // frame.
  parts.animator->Evaluate();
  return parts;
}

}  // namespace sg::figure
