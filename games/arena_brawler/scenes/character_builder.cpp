/*
 * Puts a fighter together on a given root, in the same steps for the player and the bots. The body
 * comes first, then the character component that receives it, then the figure, the name holder
 * and, for whoever walks by itself, the agent and steering. A bot is built at once, while the
 * player's character is wrapped in a Prefab that runs the same code on a root given later.
 */
#include "games/arena_brawler/scenes/character_builder.h"

#include "common/figure/figure_builder.h"
#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/character_avatar.h"
#include "games/arena_brawler/enemy_behaviour.h"
#include "games/arena_brawler/get_this_name.h"
#include "games/arena_brawler/w_bot_steering.h"
#include "games/arena_brawler/wxg_player_movement.h"
#include "platform/graphics/animator.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"

namespace sg::arena_scene {

namespace {

constexpr float kBodyWidth = 0.9f;  // a little wider than the agent, so that walkers touch
constexpr float kAgentRadius = 0.42f;
constexpr float kAwareness = 3.5f;  // how near a bot notices someone to chase

void AddWalker(GameObject& root, WCharacter& character) {
  auto* agent = root.AddComponent<NavMeshAgent>();
  // With acceleration 40 the agent reaches its speed of 4 in a tenth of a second, and without auto
  // braking it does not slow down near its destination.
  agent->speed = 4;
  agent->acceleration = 40;
  agent->angularSpeed = 720;
  agent->radius = kAgentRadius;
  agent->height = kBodyHeight;
  agent->autoBraking = false;
  // A thrown character may come down on a crate or a pillar: it steps back onto the floor
  // beside it rather than stand there off the mesh for good.
  agent->placementRadius = 5;
  character.agent = agent;
  auto* steering = root.AddComponent<WBotSteering>();
  steering->agent = agent;
  steering->character = &character;
  // A child object keeps the sphere apart from the body's box, and as a trigger it detects others
  // without pushing them.
  GameObject* sense = GameObject::Create("Awareness", &root);
  auto* sphere = sense->AddComponent<SphereCollider>();
  sphere->SetIsTrigger(true);
  sphere->SetRadius(kAwareness);
  sphere->SetCenter({0, kBodyHeight / 2, 0});
}

}  // namespace

void BuildFighter(GameObject& root, const arena_characters::CharacterLook& look, bool player,
                  bool autopilot) {
  root.SetTag(player ? arena_keys::kPlayerTag : arena_keys::kBotTag);
  auto* rb = root.AddComponent<Rigidbody>();
  rb->SetMass(1);
  // Collisions can push the fighter but not tip or turn it.
  rb->SetConstraints(RigidbodyConstraints::kFreezeRotation);
  auto* box = root.AddComponent<BoxCollider>();
  box->SetSize({kBodyWidth, kBodyHeight, kBodyWidth});
  box->SetCenter({0, kBodyHeight / 2, 0});

  WCharacter* character = nullptr;
  if (player) {
    auto* movement = root.AddComponent<WXGPlayerMovement>();
    movement->autopilot = autopilot;
    character = movement;
  } else {
    character = root.AddComponent<EnemyBehaviour>();
  }
  character->rb = rb;
  character->box = box;

  GameObject* model = GameObject::Create(arena_keys::kModelChild, &root);
  model->AddComponent<CharacterAvatar>()->avatarName = look.avatar;
  const figure::FigureParts figure = figure::BuildFigure(*model, look.look, "Idle");
  character->MyAnim = figure.animator;

  // BuildNameLabels finds a bot's holder by this name, directly under the root.
  GameObject* holder = GameObject::Create(arena_keys::kNameHandler, &root);
  holder->transform().SetLocalPosition({0, kBodyHeight + 0.35f, 0});
  holder->AddComponent<GetThisName>();
  if (player)
    holder->SetTag(arena_keys::kPlayerNameHandlerTag);

  // A bot gets a walker whatever autopilot says; the player's character without autopilot gets no
  // agent.
  if (!player || autopilot)
    AddWalker(root, *character);
}

Prefab PlayerTemplate(const arena_characters::CharacterLook& look, bool autopilot) {
  // The look is captured by copy, because the template can run long after this call has returned.
  return Prefab("char" + std::to_string(look.number),
                [look, autopilot](GameObject& root) { BuildFighter(root, look, true, autopilot); });
}

}  // namespace sg::arena_scene
