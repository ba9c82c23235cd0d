/*
 * Assembles the mystery box from stacked sprites, adds its number and bomb faces and gives it a
 * scale animation. The sprites and faces hang from one object that also carries the animator, so
 * the jump moves them together. Each number face goes into the controller's `Img` at the index of
 * its value in `kFaceValues`, and the bomb at `kBombFace`, so face and value are matched by index.
 * The animator controller is built on the first call and shared by later ones.
 */
#include "party/minigames/box_game/scenes/mystery_box_builder.h"

#include <memory>
#include <string>
#include <vector>

#include "party/minigames/box_game/box_game_controller.h"
#include "party/minigames/box_game/box_stage.h"
#include "party/minigames/box_game/box_tags.h"
#include "party/minigames/box_game/scenes/box_sprites.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"

namespace sg::box_scene {

namespace {

constexpr Color kGold = Color::Rgb8(246, 190, 60);
constexpr Color kGoldDark = Color::Rgb8(186, 120, 30);
constexpr Color kPanel = Color::Rgb8(60, 40, 70);
constexpr Color kPip = Color::Rgb8(255, 250, 235);

// Pip places of a die's face, in units of the pip grid (-1, 0, 1).
std::vector<Vec2> Pips(int value) {
  // A value without its own case is drawn as a five, so a new number in `kFaceValues` needs a case
  // here or it will show the wrong pips.
  switch (value) {
    case 1:
      return {{0, 0}};
    case 2:
      return {{-1, 1}, {1, -1}};
    case 3:
      return {{-1, 1}, {0, 0}, {1, -1}};
    default:
      return {{-1, 1}, {1, 1}, {0, 0}, {-1, -1}, {1, -1}};
  }
}

GameObject* PipFace(GameObject* box, int value, float size) {
  GameObject* face = GameObject::Create("Face" + std::to_string(value), box);
  // Pips stay inside the face: their centres lie at most 0.24 of the size from the middle on each
  // axis and their radius is 0.095, so they end at 0.335, short of the edge at 0.5.
  const float grid = size * 0.24f;
  for (const Vec2& p : Pips(value))
    AddSprite(face, "Pip", p * grid, 0, {size * 0.19f, size * 0.19f}, kPip, Sprite::Circle(),
              order::kBox + 3, -0.02f);
  return face;
}

GameObject* BombFace(GameObject* box, float size) {
  GameObject* face = GameObject::Create("FaceBomb", box);
  AddSprite(face, "Bomb", {0, -size * 0.05f}, 0, {size * 0.5f, size * 0.5f},
            Color::Rgb8(20, 20, 26), Sprite::Circle(), order::kBox + 3, -0.02f);
  AddSprite(face, "Shine", {-size * 0.1f, size * 0.05f}, 0, {size * 0.1f, size * 0.1f},
            Color::Rgb8(120, 120, 140), Sprite::Circle(), order::kBox + 4, -0.03f);
  AddSprite(face, "Fuse", {size * 0.14f, size * 0.24f}, -35, {size * 0.06f, size * 0.2f},
            Color::Rgb8(150, 110, 70), Sprite::Rounded(0.5f), order::kBox + 3, -0.02f);
  AddSprite(face, "Spark", {size * 0.22f, size * 0.33f}, 0, {size * 0.18f, size * 0.18f},
            Color::Rgb8(255, 120, 30), Sprite::Star(), order::kBox + 4, -0.03f);
  return face;
}

ControllerPtr BoxController() {
  static const ControllerPtr controller = [] {
    auto jump = std::make_shared<AnimationClip>();
    jump->name = std::string(box_tags::kBoxAnimation);
    jump->length = 0.35f;
    jump->loop = false;
    ClipTrack scale;
    scale.property = ClipProperty::kScale;
    // Wide and flat, then narrow and tall, then back. The first and last keys are both scale 1, so
    // the clip begins and ends at the box's normal size.
    scale.keys = {
        {0, {1, 1, 1}}, {0.1f, {1.18f, 0.9f, 1}}, {0.22f, {0.94f, 1.08f, 1}}, {0.35f, {1, 1, 1}}};
    jump->tracks.push_back(scale);
    auto c = std::make_shared<AnimatorController>();
    c->states.push_back({"Still", nullptr, 1});
    // State and clip take their name from the same constant, so renaming the animation there
    // changes both.
    c->states.push_back({std::string(box_tags::kBoxAnimation), jump, 1});
    return ControllerPtr(c);
  }();
  return controller;
}

}  // namespace

void BuildMysteryBox(const BoxStage& stage, BoxGameController& controller) {
  const float s = stage.boxSize;
  GameObject* box = GameObject::Create("MysteryBox");
  box->transform().SetPosition({stage.boxCentre, 0.2f});
  AddSprite(box, "Shadow", {0.12f, -0.16f}, 0, {s * 1.02f, s * 1.02f}, Color::Rgb8(0, 0, 0, 60),
            Sprite::Rounded(0.18f), order::kBox - 1, 0.05f);
  // From here each layer has a higher order and a slightly smaller z than the one beneath, which
  // keeps the stack in sequence.
  AddSprite(box, "Crate", {0, 0}, 0, {s, s}, kGoldDark, Sprite::Rounded(0.16f), order::kBox);
  AddSprite(box, "Lid", {0, 0}, 0, {s * 0.9f, s * 0.9f}, kGold, Sprite::Rounded(0.14f),
            order::kBox + 1, -0.01f);
  AddSprite(box, "Panel", {0, 0}, 0, {s * 0.72f, s * 0.72f}, kPanel, Sprite::Rounded(0.16f),
            order::kBox + 2, -0.015f);
  // Faces are sized to the panel, 0.72 of the box: a boxSize of 2 gives faces 1.44 wide.
  for (int i = 0; i < 4; ++i)
    controller.Img[size_t(i)] = PipFace(box, BoxGameController::kFaceValues[size_t(i)], s * 0.72f);
  controller.Img[BoxGameController::kBombFace] = BombFace(box, s * 0.72f);
  for (const Ref<GameObject>& face : controller.Img)
    face->SetActive(false);
  auto* anim = box->AddComponent<Animator>();
  anim->SetController(BoxController());
  controller.Anim = anim;
}

}  // namespace sg::box_scene
