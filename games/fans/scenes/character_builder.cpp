/*
 * Assembles a character's object tree in code: a root with the rigid body and control, a Body
 * child with the solid capsule and the kill trigger, and siblings of the body for the height
 * measure and the name holder. The order of steps matters, since the walker hangs its sense
 * trigger on the body already registered with the control. One material per character is shared by
 * its control and its figure, because fans are matched to characters by material identity.
 */
#include "games/fans/scenes/character_builder.h"

#include <cmath>

#include "common/figure/figure_builder.h"
#include "games/fans/control_script.h"
#include "games/fans/fans_burst.h"
#include "games/fans/fans_keys.h"
#include "games/fans/fans_runner_pose.h"
#include "games/fans/field/formation.h"
#include "games/fans/fs_ai_behaviour.h"
#include "games/fans/fs_name_postion.h"
#include "games/fans/kill_event.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/capsule_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"

namespace sg::fans_scene {

namespace {

constexpr float kHeight = 1.6f;
constexpr float kBodyRadius = 0.45f;
// At normal size two bodies touch with their centres 0.9 apart, while this trigger reaches a
// rival's capsule from 1.07, so eating is decided before the capsules block each other.
constexpr float kKillRadius = 0.62f;  // reaches into a rival's body when the two touch
constexpr float kSenseRadius = 4.5f;  // how near a computer character notices a fan
constexpr float kRadToDeg = 57.2957795f;

// The ring is a flattened cylinder just above the ground, parented to the body so that it scales
// with it.
void AddPlayerRing(GameObject* body) {
  GameObject* ring = GameObject::Create("PlayerRing", body);
  ring->transform().SetLocalPosition({0, 0.02f, 0});
  ring->transform().SetLocalScale({1.5f, 0.01f, 1.5f});
  auto* renderer = ring->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kCylinder;
  auto material = Material::Create("PlayerRing", Color::Rgb8(255, 250, 210));
  material->emission = 0.8f;
  renderer->SetSharedMaterial(material);
  renderer->castShadows = false;
}

// Needs the control's touchingPart to be set already, as the sense object is created beneath it.
void AddWalker(GameObject* root, ControlScript* control) {
  auto* agent = root->AddComponent<NavMeshAgent>();
  agent->speed = 4;
  agent->acceleration = 20;
  agent->angularSpeed = 720;
  agent->radius = kBodyRadius;
  agent->height = kHeight;
  // Braking near a destination would drop the speed below the limit at which FSAiBehaviour takes
  // the character for stuck and abandons its goal.
  agent->autoBraking = false;
  auto* ai = root->AddComponent<FSAiBehaviour>();
  ai->agent = agent;
  // A wide trigger deep under the body: fans inside it are noticed (and not collected, since
  // its parent is not the character itself).
  GameObject* sense = GameObject::Create("Sense", control->touchingPart.get());
  auto* sphere = sense->AddComponent<SphereCollider>();
  sphere->SetIsTrigger(true);
  sphere->SetRadius(kSenseRadius);
  sphere->SetCenter({0, kHeight / 2, 0});
}

}  // namespace

Prefab BurstPrefab() {
  return Prefab("Burst", [](GameObject& root) {
    root.AddComponent<FansBurst>();
    const auto gold = Material::Create("BurstGold", Color::Rgb8(255, 220, 90));
    gold->emission = 0.6f;
    const auto white = Material::Create("BurstWhite", Color::Rgb8(255, 250, 240));
    white->emission = 0.6f;
    for (int i = 0; i < 12; ++i) {
      GameObject* piece = GameObject::Create("Piece", &root);
      piece->transform().SetLocalPosition({0, 0.8f, 0});
      piece->transform().SetLocalScale(Vec3::One() * 0.3f);
      auto* renderer = piece->AddComponent<MeshRenderer>();
      // Odd pieces are gold spheres and even ones white boxes, six of each, all starting from the
      // same point.
      renderer->mesh = i % 2 ? PrimitiveMesh::kSphere : PrimitiveMesh::kBox;
      renderer->SetSharedMaterial(i % 2 ? gold : white);
      renderer->castShadows = false;
    }
  });
}

CharacterParts BuildCharacter(GameObject* parent, const fans_field::Entrant& entrant,
                              const fans_field::FieldLayout& field, const Prefab& burst,
                              bool autopilot) {
  CharacterParts parts;
  GameObject* root = GameObject::Create(entrant.object, parent);
  parts.root = root;
  root->SetTag(entrant.player ? fans_keys::kPlayerTag : fans_keys::kAiTag);
  // The start is a ground position, so its y is the world's z.
  root->transform().SetPosition({entrant.start.x, field.surface, entrant.start.y});
  // Everyone starts facing the middle of the field.
  const float yaw = std::atan2(-entrant.start.x, -entrant.start.y) * kRadToDeg;
  // A start of (10, 0) gives atan2(-10, 0), a yaw of -90 degrees, which looks along negative x to
  // the centre.
  root->transform().SetEulerAngles({0, yaw, 0});

  auto* rb = root->AddComponent<Rigidbody>();
  // With gravity off and the height frozen, the root stays on the field's surface, and contacts
  // cannot tip it over.
  rb->SetUseGravity(false);
  rb->SetConstraints(RigidbodyConstraints::kFreezeRotation |
                     RigidbodyConstraints::kFreezePositionY);
  auto* control = root->AddComponent<ControlScript>();
  parts.control = control;
  control->rb = rb;
  control->PlayerOffsetList = fans_field::Formation();
  control->mainTexture = Material::Create(entrant.object + " Colour", entrant.colour);

  GameObject* body = GameObject::Create("Body", root);
  control->touchingPart = body;
  auto* capsule = body->AddComponent<CapsuleCollider>();
  capsule->SetRadius(kBodyRadius);
  capsule->SetHeight(kHeight);
  capsule->SetCenter({0, kHeight / 2, 0});
  auto* killRange = body->AddComponent<SphereCollider>();
  killRange->SetIsTrigger(true);
  killRange->SetRadius(kKillRadius);
  killRange->SetCenter({0, kHeight / 2, 0});
  // The rule must sit on a direct child of the tagged root, because KillEvent looks for its
  // character on the parent.
  auto* kill = body->AddComponent<KillEvent>();
  kill->particleExplosion = burst;

  figure::FigureLook look;
  look.body = entrant.colour;
  // The clothing moves 35 % of the way to a dark grey: a red of 200 becomes about 140.
  look.clothing = Color::Lerp(entrant.colour, Color::Rgb8(30, 30, 40), 0.35f);
  look.height = kHeight;
  const figure::FigureParts figure = figure::BuildFigure(*body, look, "Idle");
  // The body's own colour is the colour its fans take: the same material.
  for (MeshRenderer* renderer : figure.body->GetComponentsInChildren<MeshRenderer>()) {
    // Other pieces keep the materials the figure was built with, so the clothing stays darker than
    // the body.
    if (renderer->sharedMaterial->name() == "FigureBody")
      renderer->SetSharedMaterial(control->mainTexture);
  }
  if (entrant.player)
    AddPlayerRing(body);
  auto* pose = root->AddComponent<FansRunnerPose>();
  pose->animator = figure.animator;
  pose->body = rb;

  GameObject* arrow = GameObject::Create(fans_keys::kOnActorArrow, root);
  auto* box = arrow->AddComponent<BoxCollider>();
  box->SetSize({1, kHeight + 0.35f, 1});
  // Half the height puts the bottom at the feet and the top at 1.95, 0.35 above the head.
  // FSNamePostion reads that top and scales it with the body, so a body scale of 1.5 puts the name
  // at 2.925.
  box->SetCenter({0, (kHeight + 0.35f) / 2, 0});
  box->SetEnabled(false);  // a measure, not a collider: nothing touches it

  GameObject* holder = GameObject::Create(fans_keys::kNameHolder, root);
  parts.nameHolder = holder->AddComponent<FSNamePostion>();
  parts.nameHolder->name = entrant.label;
  parts.nameHolder->arrow = box;
  parts.nameHolder->grownPart = body;

  if (!entrant.player || autopilot)
    AddWalker(root, control);
  // Set for a self-walking player only; computer characters have the walker too but leave this
  // false.
  control->autopilot = entrant.player && autopilot;
  return parts;
}

}  // namespace sg::fans_scene
