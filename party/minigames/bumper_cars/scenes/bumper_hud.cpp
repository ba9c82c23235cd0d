/*
 * Adds this game's own pieces to the match canvas: a lives label for each side, one turn button in
 * a player's corner, and the title with its rule. The slot number decides the corner, colour and
 * key, so labels and buttons agree on who sits where. AddLivesLabel returns its text for the
 * controller to keep, while the button calls the car directly.
 */
#include "party/minigames/bumper_cars/scenes/bumper_hud.h"

#include <string>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/scenes/player_corner.h"
#include "party/minigames/bumper_cars/ball_playerscript.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg::bumper_scene {

namespace {
// The key that presses each player's button, as the corner shows it.
constexpr const char* kButtonKeys[] = {"Space", "Enter", "B", "0"};
}  // namespace

Text* AddLivesLabel(GameObject* canvas, int slot) {
  // Odd slots are on the right and slots 2 and 3 at the top: 0 is bottom left, 1 bottom right, 2
  // top left, 3 top right.
  const bool right = slot % 2 == 1;
  const bool top = slot >= 2;
  const Vec2 anchor{right ? 1.0f : 0.0f, top ? 1.0f : 0.0f};
  // Points from the corner towards the middle of the screen. Slot 3 is anchored at (1, 1) and its
  // inward is (-1, -1), so the label is shifted by (-330, -150).
  const Vec2 inward{right ? -1.0f : 1.0f, top ? -1.0f : 1.0f};
  // Beside the corner's button, towards the middle of the screen's height.
  GameObject* box = ui::MakeRect(canvas, std::string(PartySlots::ColourName(slot)) + "Lives",
                                 ui::Box::At(anchor, {inward.x * 330, inward.y * 150}, {150, 120}));
  Image* heart = ui::MakeImage(box, "Heart", ui::Box::Centre({0, 0}, {120, 120}),
                               PartySlots::Colour(slot), Sprite::Circle());
  heart->outlineColor = theme::kPaper;
  heart->outlineWidth = 5;
  // The label is only a picture and must not catch touches.
  heart->raycastTarget = false;
  Text* count =
      ui::MakeText(box, "CountText", ui::Box::Centre({0, 0}, {140, 100}), "5", 72, theme::kPaper);
  count->bold = true;
  count->outlineColor = theme::kInk;
  return count;
}

void MakeCornerButton(const PlayerCorner& corner, int slot, BallPlayerscript& car) {
  // One button instead of a stick: the ring catches the touch, the knob is not needed.
  if (corner.joystick)
    corner.joystick->SetEnabled(false);
  if (corner.knob)
    corner.knob->gameObject().SetActive(false);
  // The key label is optional: with no "Keys" child, or no Text on it, the button is still made.
  if (Transform* keys = corner.root->transform().Find("Keys")) {
    if (auto* text = keys->gameObject().GetComponent<Text>())
      text->text = kButtonKeys[slot];
  }
  Image* face = ui::MakeImage(corner.root, "CarButton", ui::Box::Centre({0, 0}, {150, 150}),
                              theme::kPaper.WithAlpha(0.9f), Sprite::Circle());
  face->outlineColor = PartySlots::Colour(slot);
  face->outlineWidth = 8;
  // The arrows lie on top of the face, so they let touches through to the Button on it.
  ui::MakeText(&face->gameObject(), "Arrows", ui::Box::Fill(), "← →", 48, PartySlots::Colour(slot))
      ->raycastTarget = false;
  auto* button = face->gameObject().AddComponent<Button>();
  // Bound by name, so the string must match the one under which BallPlayerscript exposes the call.
  button->Bind(&car, "PressButton");
}

void AddTitle(GameObject* canvas) {
  // Both labels are anchored to the middle of the left edge, so they stay there when the canvas
  // changes size.
  Text* title = party_ui::Label(canvas, "BumperTitle", ui::Box::At({0, 0.5f}, {220, 40}, {380, 60}),
                                "碰碰车", "Bumper Cars", 44, theme::kPaper);
  title->outlineColor = theme::kInk;
  Text* rule =
      party_ui::Label(canvas, "BumperRule", ui::Box::At({0, 0.5f}, {220, -30}, {380, 90}),
                      "按键掉头 · 守住球门", "Press to turn · guard your goal", 26, theme::kPaper);
  rule->outlineColor = theme::kInk;
}

}  // namespace sg::bumper_scene
