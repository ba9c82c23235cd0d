/*
 * Builds the on-screen stick of one player slot, with its colour, key hints and name. The slot
 * number alone decides the corner, and the direction from that corner towards the centre then
 * places the ring. Labels go above the ring in the bottom corners and below it in the top ones.
 */
#include "party/framework/scenes/player_corner.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"

namespace sg {

namespace {
// Indexed by slot without a check, so a slot must be 0 to 3.
constexpr const char* kKeys[] = {"W A S D", "↑ ← ↓ →", "I J K L", "8 4 5 6"};
constexpr float kRing = 200;
constexpr float kMargin = 150;
}  // namespace

PlayerCorner BuildPlayerCorner(GameObject* canvas, int slot) {
  // Odd slots go right, and slots 2 and 3 go to the top. Slot 2 gets anchor (0, 1) and inward (1,
  // -1), so its ring is centred 150 units in from both edges.
  const bool right = slot % 2 == 1;
  const bool top = slot >= 2;
  const Vec2 anchor{right ? 1.0f : 0.0f, top ? 1.0f : 0.0f};
  PlayerCorner corner;
  corner.inward = {right ? -1.0f : 1.0f, top ? -1.0f : 1.0f};
  corner.name = std::string(PartySlots::ChineseColourName(slot)) + " · " +
                std::string(PartySlots::ColourName(slot));
  const Color colour = PartySlots::Colour(slot);

  corner.root = ui::MakeRect(canvas, "PlayerJoystick" + std::to_string(slot + 1),
                             ui::Box::At(anchor, corner.inward * kMargin, {kRing, kRing}));
  Image* ring = ui::MakeImage(corner.root, "Ring", ui::Box::Fill(), colour.WithAlpha(0.35f),
                              Sprite::Circle());
  ring->outlineColor = colour;
  ring->outlineWidth = 6;  // catches the touches that drag the stick
  Image* knob = ui::MakeImage(corner.root, "Knob", ui::Box::Centre({0, 0}, {86, 86}),
                              theme::kPaper.WithAlpha(0.85f), Sprite::Circle());
  // Keeps the knob from taking the touches meant for the ring beneath it.
  knob->raycastTarget = false;
  corner.knob = knob->gameObject().GetComponent<RectTransform>();
  // The keys and the colour's name on the side towards the middle of the screen.
  ui::MakeText(corner.root, "Keys",
               ui::Box::Centre({0, top ? -kRing * 0.62f : kRing * 0.62f}, {260, 44}), kKeys[slot],
               30, theme::kPaper)
      ->outlineColor = theme::kInk;
  // At 168 units from the centre this line clears the key hints at 124, and both lie outside the
  // ring's radius of 100.
  Text* name = ui::MakeText(corner.root, "ColourName",
                            ui::Box::Centre({0, top ? -kRing * 0.84f : kRing * 0.84f}, {260, 40}),
                            corner.name, 28, colour);
  name->outlineColor = theme::kInk;

  corner.joystick = corner.root->AddComponent<Joystick>();
  corner.joystick->player = slot;
  corner.root->SetActive(false);
  return corner;
}

}  // namespace sg
