/*
 * Defines how the player, the bots and the ball are put together, and makes the still figures for
 * the start menu. Each Prefab wraps a function that fills in a root object; the scene hands these
 * templates to the match manager, which places the runners and the ball when play starts. Player
 * and bots share the same body, figure and ring helpers and differ in tag, gravity and the
 * components that steer them. Heights inside a runner are measured from its origin, which is held
 * kRunnerHeight above the field, so offsets subtract that value to count from the grass.
 */
#include "games/rugby/scenes/runner_prefabs.h"

#include "common/figure/figure_builder.h"
#include "games/rugby/ai_collision_controller.h"
#include "games/rugby/ai_controller.h"
#include "games/rugby/ball_beacon.h"
#include "games/rugby/character_animations.h"
#include "games/rugby/data.h"
#include "games/rugby/glq_player_controller.h"
#include "games/rugby/glq_player_movement.h"
#include "games/rugby/rugby_keys.h"
#include "games/rugby/rugby_layers.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics3d/capsule_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"

namespace sg::rugby_scene {

namespace {

// Runners are tall next to the ball so that a carried ball sits at head height.
constexpr float kFigureHeight = 2.4f;
constexpr float kBodyRadius = 0.45f;
// Twice the body radius, so runners sense each other before their capsules touch.
constexpr float kSenseRadius = 0.9f;

constexpr Color kBlue = Color::Rgb8(40, 110, 235);
constexpr Color kBlueShorts = Color::Rgb8(245, 245, 250);
constexpr Color kRed = Color::Rgb8(225, 45, 45);
constexpr Color kRedShorts = Color::Rgb8(40, 40, 50);
constexpr Color kPlayerRing = Color::Rgb8(255, 250, 200);

// The player flag changes only the silhouette and the hair, which sets the player apart from blue
// team mates in the same kit.
figure::FigureLook Look(bool blue, bool player) {
  figure::FigureLook look;
  look.silhouette = player ? figure::Silhouette::kFootballer : figure::Silhouette::kRunner;
  look.body = blue ? kBlue : kRed;
  look.clothing = blue ? kBlueShorts : kRedShorts;
  look.hair = player ? Color::Rgb8(255, 210, 40) : Color::Rgb8(60, 45, 35);
  look.height = kFigureHeight;
  return look;
}

// The figure stands on the field while its runner's origin is held at the runners' height.
Animator* AddFigure(GameObject& runner, const figure::FigureLook& look, const char* clip) {
  GameObject* holder = GameObject::Create("Model", &runner);
  holder->transform().SetLocalPosition({0, -rugby_keys::kRunnerHeight, 0});
  return figure::BuildFigure(*holder, look, clip).animator;
}

// The body, its solid capsule (what a knocked runner lands on) and the sense sphere whose
// contacts drive the game, reaching down to the ball on the grass.
Rigidbody* AddBody(GameObject& runner, bool gravity) {
  const RugbyLayers& layers = DefineRugbyLayers();
  runner.SetLayer(layers.runner);
  auto* body = runner.AddComponent<Rigidbody>();
  // Every runner starts kinematic, so forces and gravity do not move it; the gravity flag matters
  // only once something turns kinematic off.
  body->SetIsKinematic(true);
  body->SetUseGravity(gravity);
  body->SetMass(1);
  auto* capsule = runner.AddComponent<CapsuleCollider>();
  capsule->SetRadius(kBodyRadius);
  capsule->SetHeight(kFigureHeight - 0.2f);
  // This gives -0.3, which is 1.25 above the grass. With a height of 2.2 the capsule spans 0.15 to
  // 2.35, so it clears the ground while the runner is held at its normal height.
  capsule->SetCenter({0, kFigureHeight / 2 + 0.05f - rugby_keys::kRunnerHeight, 0});
  // The sphere needs an object of its own because a layer belongs to a whole object, and the
  // runner layer ignores both the ball and the end zones.
  GameObject* senseObject = GameObject::Create("Sense", &runner);
  senseObject->SetLayer(layers.sense);
  // Contacts see the sense object, so it repeats the runner's tag. The root's tag must therefore
  // be set before AddBody is called, as both runner prefabs do.
  senseObject->SetTag(runner.tag());
  auto* sense = senseObject->AddComponent<SphereCollider>();
  sense->SetIsTrigger(true);
  sense->SetRadius(kSenseRadius);
  // The centre is 0.65 above the grass; with a radius of 0.9 the sphere dips below the surface and
  // reaches a ball lying there.
  sense->SetCenter({0, -0.9f, 0});
  return body;
}

void AddRing(GameObject& runner, Color colour, float size) {
  GameObject* ring = GameObject::Create("Ring", &runner);
  // At 0.03 the ring lies just over the pitch's highest paint, the lines, whose top is at 0.02.
  ring->transform().SetLocalPosition({0, 0.03f - rugby_keys::kRunnerHeight, 0});
  ring->transform().SetLocalScale({size, 0.01f, size});
  auto* renderer = ring->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kCylinder;
  auto material = Material::Create("Ring", colour);
  material->emission = 0.8f;
  renderer->SetSharedMaterial(material);
  renderer->castShadows = false;
}

// Dust kicked up at the heels while the runner runs (its speed bubble).
GameObject* AddDust(GameObject& runner) {
  GameObject* dust = GameObject::Create("Dust", &runner);
  dust->transform().SetLocalPosition({0, 0.15f - rugby_keys::kRunnerHeight, -0.4f});
  auto* puffs = dust->AddComponent<ParticleSystem>();
  puffs->looping = true;
  puffs->rateOverTime = 14;
  // At 14 puffs a second, each living 0.45 s, about six exist at once, well under the limit of 40.
  puffs->startLifetime = 0.45f;
  puffs->startSpeed = 1.2f;
  puffs->startSize = 0.35f;
  puffs->endSizeScale = 2;
  puffs->startColor = Color::Rgb8(235, 228, 205, 200);
  puffs->shape = ParticleShape::kHemisphere;
  puffs->shapeRadius = 0.2f;
  puffs->maxParticles = 40;
  // The effect loops, so the dust is turned on and off by activating this object, which the
  // player's movement holds as speedBubble.
  dust->SetActive(false);
  return dust;
}

}  // namespace

Prefab PlayerPrefab(bool autopilot, float fieldHalfLength, float fieldHalfWidth) {
  // The values are captured by copy because the function may run long after this call has
  // returned.
  return Prefab("Player", [=](GameObject& root) {
    root.SetTag(rugby_keys::kPlayerTag);
    Rigidbody* body = AddBody(root, false);
    auto* anims = root.AddComponent<CharacterAnimations>();
    anims->thisAnimator = AddFigure(root, Look(true, true), "Idle2");
    AddRing(root, kPlayerRing, 1.9f);
    auto* controller = root.AddComponent<GLQPlayerController>();
    controller->rigidBody = body;
    controller->characterAnimScript = anims;
    auto* movement = root.AddComponent<GLQPlayerMovement>();
    movement->playerConScript = controller;
    movement->charAnimScript = anims;
    movement->rb = body;
    movement->speedBubble = AddDust(root);
    movement->autopilot = autopilot;
    // Keeps the player's origin 0.55 inside the boards: a body radius plus a small gap. With a
    // half length of 50 the limit is 49.45. The scene passes the outer length, end zones included,
    // since the player has to get into them to score; the second component of each limit is the
    // field's z.
    const float margin = kBodyRadius + 0.1f;
    movement->areaMin = {-fieldHalfLength + margin, -fieldHalfWidth + margin};
    movement->areaMax = {fieldHalfLength - margin, fieldHalfWidth - margin};
  });
}

Prefab BotPrefab(bool teamA) {
  return Prefab(teamA ? "TeamA" : "TeamB", [teamA](GameObject& root) {
    root.SetTag(teamA ? rugby_keys::kBlueTag : rugby_keys::kRedTag);
    AddBody(root, true);
    // Once a bot is no longer kinematic, collisions can push it but not tip it over.
    root.GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::kFreezeRotation);
    auto* data = root.AddComponent<Data>();
    // The team is recorded here and in the tag, both from the same flag, and the two must stay in
    // step.
    data->isTeamA = teamA;
    data->teamName = teamA ? "Blue" : "Red";
    auto* anims = root.AddComponent<CharacterAnimations>();
    anims->thisAnimator = AddFigure(root, Look(teamA, false), "Run");
    AddRing(root, teamA ? kBlue : kRed, 1.4f);
    root.AddComponent<AIController>();
    root.AddComponent<AICollisionController>();
  });
}

Prefab BallPrefab() {
  return Prefab("Ball", [](GameObject& root) {
    root.SetTag(rugby_keys::kBallTag);
    // On this layer the ball passes through runners' capsules but still meets the ground, the
    // boards and the sense spheres.
    root.SetLayer(DefineRugbyLayers().ball);
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(0.4f);
    body->SetDrag(0.8f);
    body->SetAngularDrag(2);
    auto* capsule = root.AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.22f);
    capsule->SetHeight(0.8f);
    // The stretched shape is a child, so its scale leaves the root's capsule at the size set
    // above.
    GameObject* look = GameObject::Create("Look", &root);
    look->transform().SetLocalScale({0.5f, 0.85f, 0.5f});
    auto* renderer = look->AddComponent<MeshRenderer>();
    renderer->mesh = PrimitiveMesh::kSphere;
    auto leather = Material::Create("BallLeather", Color::Rgb8(250, 236, 200));
    leather->emission = 0.35f;
    renderer->SetSharedMaterial(leather);
    root.AddComponent<BallBeacon>();
  });
}

GameObject* MenuFigure(const char* name, bool blue, const char* clip, Vec3 at, float yaw) {
  GameObject* root = GameObject::Create(name);
  root->transform().SetPosition(at);
  root->transform().SetEulerAngles({0, yaw, 0});
  // Blue figures also get the player's look. No holder is needed here, because the root itself
  // stands on the ground instead of at runner height.
  figure::BuildFigure(*root, Look(blue, blue), clip);
  return root;
}

// Only a picture of the ball: without collider, body or ball tag it stays where it is put and
// takes no part in the match.
GameObject* MenuBall(Vec3 at) {
  GameObject* root = GameObject::Create("BallDummy");
  root->transform().SetPosition(at);
  // The pitch of 90 lays the long axis, y, flat on the ground.
  root->transform().SetEulerAngles({90, 30, 0});
  root->transform().SetLocalScale({0.5f, 0.85f, 0.5f});
  auto* renderer = root->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kSphere;
  auto leather = Material::Create("BallLeather", Color::Rgb8(250, 236, 200));
  leather->emission = 0.35f;
  renderer->SetSharedMaterial(leather);
  return root;
}

}  // namespace sg::rugby_scene
