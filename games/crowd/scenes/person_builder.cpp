/*
 * Puts the people of the match together from components: followers and computer leaders as
 * prefabs, the player's leader directly as one object. Private helpers each add one concern, such
 * as the figure, the touch sphere or the agent, and the builders wire the results into Follower,
 * Leader or PlayerController. Order matters there, because some references are fetched with
 * GetComponent and exist only after the helper that adds them has run. Followers and computer
 * leaders get a NavMeshAgent, while the player's leader has a CharacterController and a
 * PlayerMover instead.
 */
#include "games/crowd/scenes/person_builder.h"

#include <memory>
#include <string_view>

#include "common/animation_controller.h"
#include "common/figure/figure_builder.h"
#include "common/figure/figure_clips.h"
#include "games/crowd/crowd_autopilot.h"
#include "games/crowd/crowd_keys.h"
#include "games/crowd/follower.h"
#include "games/crowd/leader.h"
#include "games/crowd/particle_controller.h"
#include "games/crowd/player_controller.h"
#include "games/crowd/player_mover.h"
#include "games/crowd/search_trigger.h"
#include "games/crowd/skin_selector.h"
#include "games/crowd/skinned_meshes.h"
#include "games/crowd/visible_object_counter.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics3d/character_controller.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"

namespace sg::crowd_scene {

namespace {

constexpr float kPersonHeight = 1.6f;
constexpr float kLeaderScale = 1.3f;
// Used for the trigger sphere and for SearchTrigger::followerReach, so a scan measures to the same
// edge that touching uses.
constexpr float kTouchRadius = 0.5f;
constexpr float kAgentRadius = 0.35f;
constexpr float kScanRadius = 0.8f;  // at scale 1; the scan grows it to 5 times that

using Mode = AnimatorCondition::Mode;

// The figure, its colour-taking renderers and the animation switch. Returns the animator.
Animator* AddFigure(GameObject& root, const MaterialPtr& look) {
  figure::FigureLook shape;
  shape.height = kPersonHeight;
  const figure::FigureParts parts = figure::BuildFigure(root, shape, "Idle");
  parts.animator->SetController(PersonController());
  auto* meshes = root.AddComponent<SkinnedMeshes>();
  // The material names pick out the parts that take a group's colour; other renderers are left off
  // the list. This has to happen before Wear, which puts the new look on and so would change the
  // names being tested.
  for (GameObject* part : {parts.body, parts.clothing}) {
    for (MeshRenderer* renderer : part->GetComponentsInChildren<MeshRenderer>()) {
      const std::string_view material = renderer->sharedMaterial->name();
      if (material == "FigureBody" || material == "FigureClothing")
        meshes->renderers.emplace_back(renderer);
    }
  }
  SkinnedMeshes::Wear(root, look);
  // The switch sits on the object passed in. For leaders that is the scaled Body child, so their
  // builders fetch it from there and not from the root.
  auto* switcher = root.AddComponent<AnimationController>();
  switcher->thisAnimator = parts.animator;
  root.AddComponent<VisibleObjectCounter>()->animator = parts.animator;
  return parts.animator;
}

// A trigger around the body at chest height, clear of the ground.
void AddTouch(GameObject& root, float radius) {
  auto* body = root.AddComponent<Rigidbody>();
  // Kinematic and without gravity: the body is there for the trigger, and physics forces do not
  // move the person.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* touch = root.AddComponent<SphereCollider>();
  touch->SetIsTrigger(true);
  touch->SetRadius(radius);
  // The centre is 1.6 * 0.55 = 0.88 up, so with radius 0.5 the sphere ends 0.38 above the ground.
  // search_trigger.cpp repeats the 0.88 as kChest; change the two together.
  touch->SetCenter({0, kPersonHeight * 0.55f, 0});
}

NavMeshAgent* AddAgent(GameObject& root, float speed) {
  auto* agent = root.AddComponent<NavMeshAgent>();
  agent->radius = kAgentRadius;
  agent->height = kPersonHeight;
  agent->speed = speed;
  agent->acceleration = 8;
  agent->angularSpeed = 540;
  agent->autoBraking = false;
  // A hundred people in the streets: the cheap avoidance keeps them apart well enough.
  agent->obstacleAvoidanceType = ObstacleAvoidanceType::kLowQuality;
  return agent;
}

ParticleSystem* AddPuff(GameObject& parent, const char* name, int count, float speed, float size) {
  GameObject* holder = GameObject::Create(name, &parent);
  // Only a puff placed straight on a person is raised, by 1.6 * 0.6 = 0.96. Nested under another
  // system it stays at its parent's origin, since raising it again would put it at 1.92.
  if (parent.GetComponent<ParticleSystem>() == nullptr)
    holder->transform().SetLocalPosition({0, kPersonHeight * 0.6f, 0});
  auto* system = holder->AddComponent<ParticleSystem>();
  system->playOnAwake = false;
  system->bursts = {{0, count}};
  system->startSpeed = speed;
  system->startSize = size;
  system->startLifetime = 0.5f;
  system->maxParticles = count;
  return system;
}

// A computer leader's search, centred at chest height.
SearchTrigger* AddScan(GameObject& root) {
  GameObject* scan = GameObject::Create("Scan", &root);
  scan->transform().SetLocalPosition({0, kPersonHeight * 0.55f, 0});
  auto* search = scan->AddComponent<SearchTrigger>();
  search->radius = kScanRadius;
  search->followerReach = kTouchRadius;
  return search;
}

}  // namespace

ControllerPtr PersonController() {
  // Built on the first call and then shared by the figures, so a change made to it would reach
  // them all.
  static const ControllerPtr controller = [] {
    const auto s = figure::Silhouette::kRunner;
    auto c = std::make_shared<AnimatorController>();
    for (const char* name : {"Idle", "Walk", "Run"})
      c->states.push_back({name, figure::FigureClip(s, name), 1});
    // The empty source name stands for any state, so three entries cover all six changes between
    // the states.
    c->transitions.push_back({"", "Idle", {{Mode::kTrigger, "idle", 0}}, false, 1, 0.15f});
    c->transitions.push_back({"", "Walk", {{Mode::kTrigger, "walk", 0}}, false, 1, 0.15f});
    c->transitions.push_back({"", "Run", {{Mode::kTrigger, "run", 0}}, false, 1, 0.15f});
    return ControllerPtr(c);
  }();
  return controller;
}

// The lambda keeps its own MaterialPtr, so the look outlives the caller's variable and is there
// whenever a copy is built.
Prefab FollowerPrefab(const MaterialPtr& freeLook) {
  return Prefab("Follower", [freeLook](GameObject& root) {
    root.SetTag(crowd_keys::kFollowersTag);
    root.SetLayer(crowd_keys::kPeopleLayer);
    AddTouch(root, kTouchRadius);
    auto* follower = root.AddComponent<Follower>();
    follower->agent = AddAgent(root, 4);
    follower->rb = root.GetComponent<Rigidbody>();
    AddFigure(root, freeLook);
    follower->animationController = root.GetComponent<AnimationController>();
    auto* particles = root.AddComponent<ParticleController>();
    particles->main = AddPuff(root, "Puff", 8, 2.5f, 0.25f);
    // Ember and smoke are the main puff's children: they play with it.
    GameObject& puff = particles->main->gameObject();
    particles->ember = AddPuff(puff, "ember", 6, 4, 0.12f);
    particles->smoke = AddPuff(puff, "smoke", 5, 1, 0.45f);
    follower->particle = particles;
  });
}

Prefab LeaderPrefab(const MaterialPtr& firstLook) {
  return Prefab("Leader", [firstLook](GameObject& root) {
    root.SetTag("Leader");
    root.SetLayer(crowd_keys::kPeopleLayer);
    AddTouch(root, kTouchRadius);
    auto* leader = root.AddComponent<Leader>();
    leader->agent = AddAgent(root, 6);
    // Only the figure is scaled. The root is left alone, so the touch sphere, the agent and the
    // scan keep the sizes given in the constants.
    GameObject* figure = GameObject::Create("Body", &root);
    figure->transform().SetLocalScale(Vec3::One() * kLeaderScale);
    AddFigure(*figure, firstLook);
    leader->animationController = figure->GetComponent<AnimationController>();
    // The search grows from the leader's own size to the scan area and back.
    leader->scanTrigger = AddScan(root);
  });
}

GameObject* BuildPlayerLeader(Vec3 at, const MaterialPtr& firstLook, bool autopilot) {
  GameObject* root = GameObject::Create("Player");
  root->SetTag("Player");
  root->transform().SetPosition(at);
  auto* controller = root->AddComponent<CharacterController>();
  // The capsule is 2.08 high with its centre at 1.04, which puts its foot at the root's own
  // height.
  controller->SetHeight(kPersonHeight * kLeaderScale);
  controller->SetRadius(kTouchRadius);
  controller->SetCenter({0, kPersonHeight * kLeaderScale / 2, 0});
  GameObject* figure = GameObject::Create("Body", root);
  figure->transform().SetLocalScale(Vec3::One() * kLeaderScale);
  AddFigure(*figure, firstLook);

  GameObject* ring = GameObject::Create("PlayerRing", root);
  ring->transform().SetLocalPosition({0, 0.03f, 0});
  ring->transform().SetLocalScale({1.9f, 0.02f, 1.9f});
  auto* renderer = ring->AddComponent<MeshRenderer>();
  renderer->mesh = PrimitiveMesh::kCylinder;
  auto glow = Material::Create("PlayerRing", Color::Rgb8(255, 250, 200));
  glow->emission = 0.9f;
  renderer->SetSharedMaterial(glow);
  renderer->castShadows = false;

  auto* mover = root->AddComponent<PlayerMover>();
  mover->controller = controller;
  // The component is added only on request, so a normal match carries no CrowdAutopilot on the
  // player.
  if (autopilot)
    mover->autopilot = root->AddComponent<CrowdAutopilot>();
  auto* player = root->AddComponent<PlayerController>();
  player->thisAnim = figure->GetComponent<AnimationController>();
  player->movementScript = mover;
  root->AddComponent<SkinSelector>();
  return root;
}

}  // namespace sg::crowd_scene
