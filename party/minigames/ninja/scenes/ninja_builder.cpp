#include "party/minigames/ninja/scenes/ninja_builder.h"

#include <array>
#include <vector>

#include "common/figure/figure_builder.h"
#include "common/figure/ragdoll.h"
#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/minigames/common/target_finder_3d.h"
#include "party/minigames/ninja/arena/ninja_arena.h"
#include "party/minigames/ninja/child_script.h"
#include "party/minigames/ninja/ninja_game_controller.h"
#include "party/minigames/ninja/ninja_script.h"
#include "party/minigames/ninja/ninja_tags.h"
#include "party/minigames/ninja/part_script.h"
#include "party/minigames/ninja/scenes/ninja_prefabs.h"
#include "party/minigames/ninja/woosh_script.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics3d/box_collider.h"
#include "platform/random/random.h"

namespace sg::ninja_scene {

namespace {

using figure::Joint;

// What a weapon's hit takes off, by part: the head most, the hands' forearms least.
constexpr std::array<float, figure::kJointCount> kPartDamage = {
    5,  // hips
    5,  // torso
    4,  // head (it leads every push, so it meets the most blades)
    3,  // upper arms
    2,  // forearms
    3, 2,
    3,  // thighs
    2,  // shins
    3, 2,
};

constexpr float kMass = 20;  // kilograms, the whole ninja
constexpr float kMoveSpeed = 420;
constexpr float kSensorRadius = 4.5f;
constexpr Color kSteel = Color::Rgb8(220, 226, 236);
constexpr Color kHilt = Color::Rgb8(40, 36, 48);
constexpr Color kHood = Color::Rgb8(34, 34, 44);

// The part's meshes again, white and a little larger, hidden until a hit shows them.
GameObject* WhiteLayerOf(GameObject& joint) {
  GameObject* layer = GameObject::Create("WhiteLayer", &joint);
  const auto white = Material::Create("HitFlash", Color::White());
  std::vector<Transform*> holders = {&joint.transform()};
  if (Transform* shorts = joint.transform().Find("Shorts"))
    holders.push_back(shorts);
  for (Transform* holder : holders) {
    for (int i = 0; i < holder->childCount(); ++i) {
      GameObject& mesh = holder->GetChild(i)->gameObject();
      const auto* source = mesh.GetComponent<MeshRenderer>();
      if (source == nullptr)
        continue;
      GameObject* copy = GameObject::Create(mesh.name(), layer);
      copy->transform().SetLocalPosition(holder->localPosition() +
                                         mesh.transform().localPosition());
      copy->transform().SetLocalRotation(mesh.transform().localRotation());
      copy->transform().SetLocalScale(mesh.transform().localScale() * 1.12f);
      auto* r = copy->AddComponent<MeshRenderer>();
      r->mesh = source->mesh;
      r->castShadows = false;
      r->SetSharedMaterial(white);
    }
  }
  layer->SetActive(false);
  return layer;
}

GameObject* Piece(GameObject& parent, const char* name, Vec3 at, Vec3 size, Color colour) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale(size);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh = PrimitiveMesh::kBox;
  r->SetSharedMaterial(Material::Create(name, colour));
  return go;
}

// A short sword held at `hand`, its blade along the hand's forward (+z). The collider is deep
// across the side plane so that it reaches parts of the other ninjas whatever their depth.
GameObject* Sword(GameObject& hand, float rootScale, int slot) {
  GameObject* sword = GameObject::Create("Sword", &hand);
  sword->transform().SetLocalScale(Vec3::One() * (1 / rootScale));
  sword->transform().SetLocalEulerAngles({-20, 0, 0});
  sword->SetLayer(ninja_tags::kWeaponLayer0 + slot);
  Piece(*sword, "Blade", {0, 0, 0.48f}, {0.04f, 0.1f, 0.78f}, kSteel);
  Piece(*sword, "Guard", {0, 0, 0.08f}, {0.08f, 0.2f, 0.05f}, PartySlots::Colour(slot));
  Piece(*sword, "Hilt", {0, 0, -0.02f}, {0.06f, 0.07f, 0.18f}, kHilt);
  auto* edge = sword->AddComponent<BoxCollider>();
  edge->SetSize({0.6f, 0.14f, 0.8f});
  edge->SetCenter({0, 0, 0.48f});
  return sword;
}

// What a bot goes for: the other colours' bodies and the boxes.
uint32_t Targets(int slot) {
  uint32_t mask = LayerMask::Bit(ninja_tags::kBoxLayer);
  for (int other = 0; other < PartySlots::kCount; ++other) {
    if (other != slot)
      mask |= LayerMask::Bit(ninja_tags::kTeamLayer0 + other);
  }
  return mask;
}

}  // namespace

NinjaScript* BuildNinja(GameObject& parent, int slot, NinjaGameController& controller,
                        Joystick* stick) {
  const std::string team = ninja_tags::kTeam[size_t(slot)];
  const int layer = ninja_tags::kTeamLayer0 + slot;
  GameObject* root = GameObject::Create("", &parent);
  PartySlots::MakeParticipant(*root, slot);
  const Vec2 start = ninja_arena::StartPosition(slot);
  root->transform().SetPosition({start.x, start.y, 0});
  // Side on, facing its neighbour: the outer two face the middle, the inner two face out.
  const bool facesRight = (start.x < 0) == ninja_arena::IsOuter(slot);
  root->transform().SetEulerAngles({0, facesRight ? 90.0f : -90.0f, 0});

  const Color colour = PartySlots::Colour(slot);
  figure::FigureLook look;
  look.silhouette = figure::Silhouette::kNinja;
  look.body = colour;
  look.clothing = ui::Shade(colour, 0.3f);
  look.hair = kHood;
  look.height = ninja_arena::kNinjaHeight;
  figure::FigureParts parts = figure::BuildFigure(*root, look);
  figure::Ragdoll* ragdoll = figure::AddRagdoll(parts, look.silhouette);
  ragdoll->mass = kMass;
  // The small tumble each part gets when it goes limp comes from the match's generator, so no
  // two seeds fight the same fight.
  ragdoll->seed = uint64_t(Random::Range(1, 1 << 30));
  ragdoll->lockToPlane = true;
  const float rootScale = parts.root->transform().localScale().x;

  auto* ninja = root->AddComponent<NinjaScript>();
  ninja->ragdoll = ragdoll;
  ninja->controller = &controller;
  ninja->stick = stick;
  ninja->MyTag = team;
  ninja->MoveSpeed = kMoveSpeed;
  // A bot's random push stays within a unit of stick either way, as a human's does.
  ninja->min = -1;
  ninja->max = 1;
  ninja->burst = OutBurstPrefab(slot);
  ninja->Punch1 = GameClips::Get(clip_names::kPunch);
  ninja->Punch2 = GameClips::Get(clip_names::kHit);
  ninja->WHOOSH1 = GameClips::Get(clip_names::kLapDing);
  ninja->WHOOSH2 = GameClips::Get(clip_names::kWheelBump1);
  ninja->Source = root->AddComponent<AudioSource>();

  const Prefab spark = HitSparkPrefab();
  for (int j = 0; j < figure::kJointCount; ++j) {
    GameObject* part = ragdoll->JointObject(Joint(j));
    if (part == nullptr)
      continue;
    part->SetTag(team);
    part->SetLayer(layer);
    auto* script = part->AddComponent<PartScript>();
    script->MyTag = team;
    script->Damage = kPartDamage[size_t(j)];
    script->ninja = ninja;
    script->hitEffect = spark;
    script->WhiteLayer = WhiteLayerOf(*part);
  }
  ninja->Head = ragdoll->JointObject(figure::kHead);
  ninja->TorsoObject = ragdoll->JointObject(figure::kTorso);

  for (GameObject* hand : {parts.handR, parts.handL}) {
    GameObject* sword = Sword(*hand, rootScale, slot);
    auto* woosh = sword->AddComponent<WooshScript>();
    woosh->MyTag = team;
    woosh->ninja = ninja;
    woosh->hitEffect = spark;
    ninja->WeaponObject.emplace_back(sword);
  }

  GameObject* sensor = GameObject::Create("CheckTarget", ninja->Head.get());
  auto* finder = sensor->AddComponent<TargetFinder3D>();
  finder->checkRadius = kSensorRadius;
  finder->CheckLayers = Targets(slot);
  finder->triggers = QueryTriggerInteraction::kCollide;  // the boxes are triggers
  ninja->CheckTarget = finder;

  auto* opener = ninja->Head->AddComponent<ChildScript>();
  opener->starBurst = StarBurstPrefab(slot);
  opener->spark = BoxSparkPrefab();
  opener->ninja = ninja;
  return ninja;
}

}  // namespace sg::ninja_scene
