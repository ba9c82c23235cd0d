/*
 * Builds a runner as a physics body with a drawn figure hung on it, and turns a player's corner of
 * the screen into that runner's button. BuildRunner creates the body, collider and animator first,
 * since the script and the pose component keep pointers to them, and switches the object off once
 * it is wired. The figure is a child that moves with the body but has no collider, so its lean and
 * swinging limbs do not change how the runner collides. MakeCornerButton takes the finished runner
 * and links it to a RunButton on the corner's root.
 */
#include "party/minigames/stickman_run/scenes/runner_builder.h"

#include <memory>
#include <string>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/scenes/player_corner.h"
#include "party/minigames/stickman_run/player_script.h"
#include "party/minigames/stickman_run/run_button.h"
#include "party/minigames/stickman_run/run_game_controller.h"
#include "party/minigames/stickman_run/run_tags.h"
#include "party/minigames/stickman_run/runner_pose.h"
#include "party/minigames/stickman_run/scenes/run_effects.h"
#include "party/minigames/stickman_run/scenes/run_sprites.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/capsule_collider2d.h"
#include "platform/physics2d/physics_material2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg::run_scene {

namespace {

// Indexed by slot without a range check, so a slot has to be 0 to 3.
constexpr const char* kActionKeys[] = {"L-Shift / Space", "R-Ctrl / Enter", "B", "Num 0"};
constexpr float kLimb = 0.12f;
// Added on each side of a bar: a limb 0.12 wide gets an outline 0.22 wide.
constexpr float kOutline = 0.05f;
// Used for both the run clip's length and the pose's stride, so the two keep the same period.
constexpr float kStrideSeconds = 0.4f;
// The corner button: smaller than a stick ring and nearer the screen's corner, so it stays in
// the band of floor or ceiling outside the corridor.
constexpr float kButtonSize = 150;
constexpr float kButtonInset = 95;

// Runners slide along walls and each other instead of sticking to them.
std::shared_ptr<const PhysicsMaterial2D> RunnerMaterial() {
  // Made on the first call; later runners share the same object, which is const because a change
  // would reach them all.
  static const auto material = std::make_shared<const PhysicsMaterial2D>(PhysicsMaterial2D{0, 0});
  return material;
}

// One limb hanging from `pivot`: an ink outline under the coloured bar.
Transform* Limb(GameObject* figure, const char* name, Vec2 pivot, float length, Color colour) {
  // The joint sits at the pivot and the bars are centred half a length below it, so turning the
  // returned transform swings the limb about its upper end. A leg of 0.32 has its bar centred at
  // -0.16; from the hip at -0.13 it ends at -0.45, the bottom of the 0.9 tall capsule.
  GameObject* joint = GameObject::Create(name, figure);
  joint->transform().SetLocalPosition({pivot, 0});
  // Outlines are two steps below the coloured bars in drawing order, so where limbs cross, one
  // limb's outline does not cut through another's colour.
  AddSprite(joint, "Outline", {0, -length / 2}, 0, {kLimb + 2 * kOutline, length + 2 * kOutline},
            theme::kInk, Sprite::Rounded(0.5f), order::kRunner);
  AddSprite(joint, "Bar", {0, -length / 2}, 0, {kLimb, length}, colour, Sprite::Rounded(0.5f),
            order::kRunner + 2);
  return &joint->transform();
}

// A stick figure 0.9 tall in the colour, centred on the runner, leaning into the run.
void AddFigure(GameObject* runner, PlayerScript& script, Animator* anim, Color colour) {
  GameObject* figure = GameObject::Create("Figure", runner);
  // Tilts the drawing alone: the capsule is on the parent and stays upright.
  figure->transform().SetLocalEulerAngles({0, 0, -8});
  auto* core = figure->AddComponent<SpriteRenderer>();  // the torso: what the trail is tinted by
  core->sprite = Sprite::Rounded(0.5f);
  core->color = colour;
  core->size = {kLimb + 0.02f, 0.3f};
  core->sortingOrder = order::kRunner + 3;
  figure->transform().SetLocalPosition({0, 0, 0});
  AddSprite(figure, "TorsoOutline", {0, 0}, 0, {kLimb + 0.02f + 2 * kOutline, 0.3f + 2 * kOutline},
            theme::kInk, Sprite::Rounded(0.5f), order::kRunner + 1);
  // The outline is 0.09 wider than the head, a rim of 0.045 all round. Its top is at 0.27 + 0.17 =
  // 0.44, just inside the capsule's half height of 0.45.
  AddSprite(figure, "HeadOutline", {0, 0.27f}, 0, {0.34f, 0.34f}, theme::kInk, Sprite::Circle(),
            order::kRunner + 1);
  AddSprite(figure, "Head", {0, 0.27f}, 0, {0.25f, 0.25f}, colour, Sprite::Circle(),
            order::kRunner + 3);
  // Set right of the head's middle, so the figure looks along +x, the way the camera travels.
  AddSprite(figure, "Eye", {0.06f, 0.29f}, 0, {0.06f, 0.06f}, theme::kInk, Sprite::Circle(),
            order::kRunner + 4);
  auto* pose = runner->AddComponent<RunnerPose>();
  pose->anim = anim;
  pose->strideSeconds = kStrideSeconds;
  // Shifts each slot's stride by 0.4 * 0.27 = 0.108 s, giving 0, 0.108, 0.216 and 0.324 s for
  // slots 0 to 3. These all differ within one stride of 0.4 s, so the runners do not swing their
  // limbs in unison. The slot is read from the object's name, so PartySlots::MakeParticipant has
  // to run before this.
  pose->strideOffset = kStrideSeconds * 0.27f * float(PartySlots::SlotOfName(runner->name()));
  // Index 0 is the front limb and 1 the back one in both arrays. Each pair shares a pivot, length
  // and drawing order, so the two limbs coincide until the joints are turned.
  for (int i = 0; i < 2; ++i) {
    pose->legs[size_t(i)] =
        Limb(figure, i == 0 ? "LegFront" : "LegBack", {0, -0.13f}, 0.32f, colour);
    pose->arms[size_t(i)] =
        Limb(figure, i == 0 ? "ArmFront" : "ArmBack", {0, 0.09f}, 0.25f, colour);
  }
  // The script is given the figure itself rather than a child, because the torso's renderer is on
  // that object.
  script.MySR = figure;
}

}  // namespace

PlayerScript* BuildRunner(GameObject& parent, int slot, Vec2 start, RunGameController& controller) {
  GameObject* go = GameObject::Create("", &parent);
  PartySlots::MakeParticipant(*go, slot);
  go->SetLayer(run_tags::RunnerLayer());
  // `start` is where the feet go, but the transform is the capsule's centre, so it is raised by
  // half the height: 0.45 + 0.01 = 0.46. The extra 0.01 keeps the capsule from starting in contact
  // with the platform.
  go->transform().SetPosition({start + Vec2{0, kRunnerHeight / 2 + 0.01f}, 0});

  auto* rb = go->AddComponent<Rigidbody2D>();
  // Without this, a knock or an edge could tip the capsule over and turn the figure with it.
  rb->SetFreezeRotation(true);
  rb->SetMass(1);
  rb->SetGravityScale(PlayerScript::kGravityScale);
  auto* capsule = go->AddComponent<CapsuleCollider2D>();
  capsule->SetSize({kRunnerWidth, kRunnerHeight});
  capsule->SetDirection(CapsuleDirection2D::kVertical);
  capsule->SetSharedMaterial(RunnerMaterial());

  // The clips are given just a name and a length here; the limbs are moved by RunnerPose, which
  // reads this animator.
  auto* anim = go->AddComponent<Animator>();
  anim->AddClip(std::string(run_tags::kStayAnim), 1.0f);
  anim->AddClip(std::string(run_tags::kRunAnimation), kStrideSeconds);

  auto* script = go->AddComponent<PlayerScript>();
  // Kept as a plain pointer, so the controller has to outlive the runner.
  script->controller = &controller;
  script->rb = rb;
  script->MyScale = &go->transform();
  const Color colour = PartySlots::Colour(slot);
  AddFigure(go, *script, anim, colour);
  script->Source = go->AddComponent<AudioSource>();
  script->Jump1 = GameClips::Get(clip_names::kJump);
  script->Jump2 = GameClips::Get(clip_names::kLandLight);
  script->Powerup = GameClips::Get(clip_names::kPowerUp);
  script->Stars = StarsPrefab();
  script->Dust = DustPrefab();
  script->AfterImage = AfterImagePrefab();
  script->DeathEffect = DeathPrefab(colour);
  go->SetActive(false);
  return script;
}

void MakeCornerButton(const PlayerCorner& corner, int slot, PlayerScript& runner) {
  // One button instead of a stick: the ring catches the touch, the knob is not needed.
  if (corner.joystick)
    corner.joystick->SetEnabled(false);
  if (corner.knob)
    corner.knob->gameObject().SetActive(false);
  // Not checked for null: the corner's root must already have a RectTransform.
  auto* rect = corner.root->GetComponent<RectTransform>();
  rect->anchoredPosition = corner.inward * kButtonInset;
  rect->sizeDelta = {kButtonSize, kButtonSize};
  // The keys and the colour's name beside the button, towards the middle of the screen.
  const float side = corner.inward.x;
  // Half the button plus 140, so 215 from its middle. `side` carries the sign of the inward
  // direction: 1 puts the texts at x = 215 and -1 at x = -215, on the inner side either way.
  const float along = kButtonSize * 0.5f + 140;
  // A corner without this child is left as it is, but one that has it must carry both a Text and a
  // RectTransform.
  if (Transform* keys = corner.root->transform().Find("Keys")) {
    keys->gameObject().GetComponent<Text>()->text = kActionKeys[slot];
    keys->gameObject().GetComponent<RectTransform>()->anchoredPosition = {side * along, 20};
  }
  if (Transform* name = corner.root->transform().Find("ColourName"))
    name->gameObject().GetComponent<RectTransform>()->anchoredPosition = {side * along, -22};
  Text* flip =
      party_ui::Label(corner.root, "FlipLabel", ui::Box::Fill(), "翻", "FLIP", 60, theme::kPaper);
  flip->bold = true;
  flip->outlineColor = theme::kInk;
  // The label fills the whole root, so as a raycast target it would catch touches meant for the
  // button.
  flip->raycastTarget = false;

  auto* button = corner.root->AddComponent<Button>();
  auto* control = corner.root->AddComponent<RunButton>();
  control->player = slot;
  control->runner = &runner;
  control->button = button;
}

}  // namespace sg::run_scene
