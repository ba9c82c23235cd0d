/*
 * Builds one player from the floor's measurements: a physics root, a separate "Body" child for the
 * drawing, a box sensor and the ColorPlayer that drives them. Humans and bots take the same path
 * and differ in the joystick, the star and the autopilot flag. The parts come first because
 * ColorPlayer is given pointers to them, and the finished root is handed back switched off.
 */
#include "party/minigames/color_dash/scenes/color_player_builder.h"

#include <memory>
#include <string>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_slots.h"
#include "party/minigames/color_dash/color_game_controller.h"
#include "party/minigames/color_dash/color_player.h"
#include "party/minigames/color_dash/color_tags.h"
#include "party/minigames/color_dash/floor/color_floor.h"
#include "party/minigames/color_dash/scenes/color_prefabs.h"
#include "party/minigames/color_dash/scenes/color_sprites.h"
#include "party/minigames/common/target_finder.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/engine/application.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics_material2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/joystick.h"

namespace sg::color_scene {

namespace {

constexpr float kMass = 1;
constexpr float kDrag = 3;          // a bump's push dies out within a second
constexpr float kSenseRadius = 30;  // the whole floor
constexpr Color kShadow = Color::Rgb8(0, 0, 0, 60);

// One material serves all players; it is made on the first call and kept for the rest of the
// program.
std::shared_ptr<const PhysicsMaterial2D> PlayerMaterial() {
  static const auto material =
      std::make_shared<const PhysicsMaterial2D>(PhysicsMaterial2D{0.1f, 0.1f});
  return material;
}

}  // namespace

ColorPlayer* BuildColorPlayer(GameObject& parent, int slot, const PlayerWiring& wiring,
                              Joystick* stick, bool human) {
  const ColorFloor& floor = *wiring.floor;
  GameObject* root = GameObject::Create("", &parent);
  PartySlots::MakeParticipant(*root, slot);
  // A world position, so the parent's own place does not shift the start. The floor needs a start
  // for each slot.
  root->transform().SetPosition({floor.starts[size_t(slot)], 0});
  auto* rb = root->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(kMass);
  rb->SetDrag(kDrag);
  // Bumps may push the body but not turn it; the facing is shown by the "Body" child alone.
  rb->SetFreezeRotation(true);
  auto* circle = root->AddComponent<CircleCollider2D>();
  circle->SetRadius(floor.playerRadius);
  circle->SetSharedMaterial(PlayerMaterial());

  const float r = floor.playerRadius;
  const Color colour = PartySlots::Colour(slot);
  // Hung on the root and not on "Body", so the shadow keeps falling to the lower right when the
  // player turns.
  AddSprite(root, "Shadow", {0.05f, -0.06f}, 0, {2 * r + 0.1f, 2 * r + 0.1f}, kShadow,
            Sprite::Circle(), order::kShadow);
  GameObject* look = GameObject::Create("Body", root);
  // Three discs stacked by sorting order make the outline: the rim reaches 0.06 past the collider,
  // the halo 0.02, and the paint stops 0.02 inside it. Dark and white each show as a band 0.04
  // wide.
  AddSprite(look, "Rim", {0, 0}, 0, {2 * r + 0.12f, 2 * r + 0.12f}, kInk, Sprite::Circle(),
            order::kPlayer);
  AddSprite(look, "Halo", {0, 0}, 0, {2 * r + 0.04f, 2 * r + 0.04f}, Color::White(),
            Sprite::Circle(), order::kPlayer + 1);
  AddSprite(look, "Paint", {0, 0}, 0, {2 * r - 0.04f, 2 * r - 0.04f}, colour, Sprite::Circle(),
            order::kPlayer + 2);
  // Placed up the local y axis, which is therefore the drawing's forward direction.
  AddSprite(look, "Nose", {0, r * 0.62f}, 0, {0.24f, 0.18f}, kInk, Sprite::Triangle(),
            order::kPlayer + 3);
  SpriteRenderer* star = AddSprite(look, "Star", {0, -0.04f}, 0, {0.3f, 0.3f}, Color::White(),
                                   Sprite::Star(), order::kPlayer + 3);
  if (!human)
    star->gameObject().SetActive(false);

  auto* sense = root->AddComponent<TargetFinder>();
  sense->checkRadius = kSenseRadius;
  // Only the box layer, so players, walls and tiles are not offered as targets.
  sense->CheckLayers = LayerMask::Bit(color_tags::BoxLayer());

  auto* player = root->AddComponent<ColorPlayer>();
  player->rb = rb;
  player->look = look;
  player->CheckTarget = sense;
  player->MoveSpeed = floor.playerSpeed;
  player->i = slot;
  player->player = slot;
  player->stick = stick;
  // A bot gets false here even when the application runs on autopilot.
  player->autopilot = human && Application::autopilot();
  // Axis names count from 1: slot 0 reads "Horizontal1" and "Vertical1".
  player->HorizontalAxys = "Horizontal" + std::to_string(slot + 1);
  player->VertivcalAxys = "Vertical" + std::to_string(slot + 1);
  player->MyColor = FreshPaint(slot);
  player->BlockColor = BankedPaint(slot);
  player->BlockName = std::string(PartySlots::ColourName(slot)) + "Block";
  player->controller = wiring.controller;
  // In the ghost game there is no controller to take the match from, and the field keeps its
  // default.
  if (wiring.controller != nullptr)
    player->match = wiring.controller->match;
  player->popUpParent = wiring.canvas;
  player->countPopUp = CountPopUpPrefab(slot);
  player->rocket = RocketLaunchPrefab();
  player->spark = SparkPrefab();
  // Tiles cover the whole floor and would stop a ray at once, and rockets are only passing; walls,
  // boxes and players stay in the mask.
  player->wanderRayMask = LayerMask::kEverything & ~LayerMask::Bit(color_tags::TileLayer()) &
                          ~LayerMask::Bit(color_tags::RocketLayer());
  player->Source = root->AddComponent<AudioSource>();
  player->Source->SetVolume(0.3f);
  player->Step1 = GameClips::Get(clip_names::kLandLight);
  player->Step2 = GameClips::Get(clip_names::kLandSoft);
  player->GetColor = GameClips::Get(clip_names::kPowerUp);
  // Comes last, when the parts are wired and enabling the root is all that is left to do.
  root->SetActive(false);
  return player;
}

}  // namespace sg::color_scene
