/*
 * Builds a wrestler as a round physics body with its drawing, sounds and splash template, and
 * turns a player's corner into its button. BuildWrestler adds the body and animator, then the
 * SumoPlayer that points to them, and then the drawing, whose WrestlerLook looks that player up on
 * the same object. The drawing's parts are sized from the collider's radius, so the two stay
 * matched when the tuning changes. The object is switched off at the end, and MakeCornerButton
 * links the finished wrestler to a SumoButton.
 */
#include "party/minigames/sumo/scenes/wrestler_builder.h"

#include <string>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/scenes/player_corner.h"
#include "party/minigames/sumo/arenas/sumo_arena.h"
#include "party/minigames/sumo/scenes/sumo_sprites.h"
#include "party/minigames/sumo/splash_rings.h"
#include "party/minigames/sumo/sumo_button.h"
#include "party/minigames/sumo/sumo_game_controller.h"
#include "party/minigames/sumo/sumo_player.h"
#include "party/minigames/sumo/sumo_tags.h"
#include "party/minigames/sumo/wrestler_look.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/text.h"

namespace sg::sumo_scene {

namespace {

constexpr Color kSkin = Color::Rgb8(255, 214, 170);
constexpr Color kHair = Color::Rgb8(40, 36, 40);
constexpr Color kBelt = Color::Rgb8(60, 50, 70);
// Indexed by slot without a range check, so a slot has to be 0 to 3.
constexpr const char* kActionKeys[] = {"L-Shift / Space", "R-Ctrl / Enter", "B", "Num 0"};

// Wrestlers bounce off each other a little and slide on the clay.
std::shared_ptr<const PhysicsMaterial2D> WrestlerMaterial() {
  // Made once on the first call and shared by later wrestlers.
  static const auto material =
      std::make_shared<const PhysicsMaterial2D>(PhysicsMaterial2D{0.2f, 0.3f});
  return material;
}

// Seen from above, facing its local up: a round body in the colour with a dark belt, the head
// with its top-knot, and both hands forward, so colour and facing read at a glance.
void AddLook(GameObject* wrestler, int slot, float r) {
  const Color colour = PartySlots::Colour(slot);
  AddSprite(wrestler, "Shadow", {0.06f, -0.08f}, 0, {2.1f * r, 2.1f * r}, Color::Rgb8(0, 0, 0, 60),
            Sprite::Circle(), order::kShadow);
  // Slightly wider than the body, which has the collider's own diameter: at radius 0.5 the sizes
  // are 1.04 and 1, an ink rim of 0.02.
  AddSprite(wrestler, "Outline", {0, 0}, 0, {2.08f * r, 2.08f * r}, theme::kInk, Sprite::Circle(),
            order::kWrestler);
  AddSprite(wrestler, "Body", {0, 0}, 0, {2 * r, 2 * r}, colour, Sprite::Circle(),
            order::kWrestler + 1);
  AddSprite(wrestler, "Belt", {0, 0}, 0, {1.55f * r, 1.55f * r}, kBelt, Sprite::Ring(0.1f),
            order::kWrestler + 2);
  auto* look = wrestler->AddComponent<WrestlerLook>();
  // Found on the same object, so SumoPlayer must have been added before AddLook is called;
  // otherwise this would be null.
  look->wrestler = wrestler->GetComponent<SumoPlayer>();
  // Distances ahead of the centre along local up. At radius 0.5 the hands rest at 0.41, within the
  // body's edge, and reach to 0.6, beyond it.
  look->handRest = 0.82f * r;
  look->handReach = 1.2f * r;
  for (int i = 0; i < 2; ++i) {
    // Index 0 is the left hand and 1 the right, at x = -0.275 and 0.275 for radius 0.5.
    const float side = i == 0 ? -1.0f : 1.0f;
    GameObject* hand =
        &AddSprite(wrestler, "Hand", {side * 0.55f * r, look->handRest}, 0, {0.56f * r, 0.56f * r},
                   theme::kInk, Sprite::Circle(), order::kWrestler + 3)
             ->gameObject();
    // The skin is a child of the ink circle, so moving the hand object carries both.
    AddSprite(hand, "Skin", {0, 0}, 0, {0.44f * r, 0.44f * r}, kSkin, Sprite::Circle(),
              order::kWrestler + 4);
    look->hands[size_t(i)] = hand;
  }
  // Dust kicked up behind a charge.
  GameObject* dust = GameObject::Create("Dust", wrestler);
  // Three puffs behind the body, since local up is forward. At radius 0.5 they are at x = -0.225,
  // 0 and 0.225; the outer two are 0.625 back and the middle one 0.725, which makes a shallow
  // wedge.
  for (int i = 0; i < 3; ++i) {
    const float x = (float(i) - 1) * 0.45f * r;
    AddSprite(dust, "Puff", {x, -1.25f * r - (i == 1 ? 0.2f * r : 0)}, 0, {0.36f * r, 0.36f * r},
              Color::Rgb8(196, 156, 100, 210), Sprite::Circle(), order::kShadow);
  }
  // Starts hidden; WrestlerLook holds the parent object, so one switch shows or hides the three
  // puffs together.
  dust->SetActive(false);
  look->dust = dust;
  AddSprite(wrestler, "Head", {0, 0.12f * r}, 0, {0.9f * r, 0.9f * r}, kSkin, Sprite::Circle(),
            order::kWrestler + 3);
  // Set behind the wrestler's centre while the head is set ahead of it, so the knot marks the back
  // of the head.
  AddSprite(wrestler, "TopKnot", {0, -0.12f * r}, 0, {0.4f * r, 0.4f * r}, kHair, Sprite::Circle(),
            order::kWrestler + 4);
}

// The function that fills the root captures nothing, so the template does not depend on the
// wrestler it was made for.
Prefab SplashPrefab() {
  return Prefab("WaterSplash", [](GameObject& root) {
    auto* splash = root.AddComponent<SplashRings>();
    splash->outer = AddSprite(&root, "Outer", {0, 0}, 0, {1, 1}, Color::White(),
                              Sprite::Ring(0.12f), order::kSplash);
    splash->inner = AddSprite(&root, "Inner", {0, 0}, 0, {1, 1}, Color::Rgb8(200, 240, 255),
                              Sprite::Circle(), order::kSplash + 1);
    auto* source = root.AddComponent<AudioSource>();
    source->clip = GameClips::Get(clip_names::kSplash);
    // The sound starts with the effect itself, so whoever spawns the splash need not play it.
    source->playOnAwake = true;
  });
}

}  // namespace

SumoPlayer* BuildWrestler(GameObject& parent, int slot, const SumoArena& arena,
                          const WrestlerTuning& tuning, SumoGameController& controller) {
  GameObject* go = GameObject::Create("", &parent);
  PartySlots::MakeParticipant(*go, slot);
  go->transform().SetPosition({arena.starts[size_t(slot)], 0});
  // Turns are counter-clockwise in degrees from facing up. Slot 0 starts at (-2.26, -2.26) with
  // -45, which turns it clockwise to face up and right, towards the centre.
  go->transform().SetEulerAngles({0, 0, arena.startHeadings[size_t(slot)]});

  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(tuning.mass);
  rb->SetDrag(tuning.drag);
  rb->SetAngularDrag(tuning.angularDrag);
  auto* circle = go->AddComponent<CircleCollider2D>();
  // The same radius that BuildArena takes off the platform's for the fall trigger; the two must
  // agree.
  circle->SetRadius(tuning.radius);
  circle->SetSharedMaterial(WrestlerMaterial());

  auto* anim = go->AddComponent<Animator>();
  anim->AddClip(std::string(sumo_tags::kMoveAnimation), 0.5f);
  anim->AddClip(std::string(sumo_tags::kStopAnimation), 0.5f);

  auto* player = go->AddComponent<SumoPlayer>();
  // Kept as a plain pointer, so the controller has to outlive the wrestler.
  player->controller = &controller;
  player->body = rb;
  player->Anim = anim;
  player->Speed = tuning.turnSpeed;
  player->Movespeed = tuning.Movespeed;
  player->force = tuning.force;
  player->IceForce = tuning.IceForce;
  player->WaterSplash = SplashPrefab();
  AddLook(go, slot, tuning.radius);

  auto* source = go->AddComponent<AudioSource>();
  player->Source = source;
  // A second source on a child object, so a clip played on it does not share a source with the
  // wrestler's other sounds.
  GameObject* ice = GameObject::Create("IceSource", go);
  player->IceSource = ice->AddComponent<AudioSource>();
  player->Ball1 = GameClips::Get(clip_names::kPunch);
  player->Ball2 = GameClips::Get(clip_names::kHit);
  player->Step1 = GameClips::Get(clip_names::kLandLight);
  player->Step2 = GameClips::Get(clip_names::kLandSoft);
  go->SetActive(false);
  return player;
}

void MakeCornerButton(const PlayerCorner& corner, int slot, SumoPlayer& wrestler) {
  // One button instead of a stick: the ring catches the touch, the knob is not needed.
  if (corner.joystick)
    corner.joystick->SetEnabled(false);
  if (corner.knob)
    corner.knob->gameObject().SetActive(false);
  // A corner without this child is skipped, but one that has it must carry a Text.
  if (Transform* keys = corner.root->transform().Find("Keys"))
    keys->gameObject().GetComponent<Text>()->text = kActionKeys[slot];
  Text* push =
      party_ui::Label(corner.root, "PushLabel", ui::Box::Fill(), "推", "PUSH", 54, theme::kPaper);
  push->bold = true;
  push->outlineColor = PartySlots::Colour(slot);
  // The label covers the whole root, so as a raycast target it would catch touches meant for the
  // button.
  push->raycastTarget = false;

  auto* button = corner.root->AddComponent<Button>();
  // Sits beside the Button on the root and is given the slot, the wrestler and that button. The
  // wrestler is held by address, so it has to live as long as this control uses it.
  auto* control = corner.root->AddComponent<SumoButton>();
  control->player = slot;
  control->wrestler = &wrestler;
  control->button = button;
}

}  // namespace sg::sumo_scene
