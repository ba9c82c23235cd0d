#include "party/minigames/tanks/scenes/tank_hud.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/match_screen.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/scenes/player_corner.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg::tank_scene {

namespace {
// The key that presses each player's button, as the corner shows it.
constexpr const char* kButtonKeys[] = {"Space", "Enter", "B", "0"};
}  // namespace

TankCorner MakeTankCorner(const PlayerCorner& corner, int slot) {
  TankCorner made;
  // One button instead of a stick: the ring catches the touch, the knob is not needed.
  if (corner.joystick)
    corner.joystick->SetEnabled(false);
  if (corner.knob)
    corner.knob->gameObject().SetActive(false);
  if (Transform* keys = corner.root->transform().Find("Keys")) {
    if (auto* text = keys->gameObject().GetComponent<Text>())
      text->text = kButtonKeys[slot];
  }
  const Color colour = PartySlots::Colour(slot);
  Image* face = ui::MakeImage(corner.root, "TankButton", ui::Box::Centre({0, 0}, {150, 150}),
                              theme::kPaper.WithAlpha(0.9f), Sprite::Circle());
  face->outlineColor = colour;
  face->outlineWidth = 8;
  ui::MakeText(&face->gameObject(), "Fire", ui::Box::Fill(), "开火", 40, colour)->raycastTarget =
      false;
  made.button = face->gameObject().AddComponent<Button>();

  // The shells sit beyond the labels, on the side away from the screen's edge.
  const bool top = slot >= 2;
  const float y = top ? -212.0f : 212.0f;
  GameObject* row = ui::MakeRect(corner.root, "Shells", ui::Box::Centre({0, y}, {230, 44}));
  for (int i = 0; i < 5; ++i) {
    Image* back =
        ui::MakeImage(row, "Slot", ui::Box::Centre({-92.0f + 46.0f * float(i), 0}, {26, 40}),
                      theme::kInk.WithAlpha(0.35f), Sprite::Rounded(0.4f));
    back->raycastTarget = false;
    Image* shell = ui::MakeImage(&back->gameObject(), "Bullet", ui::Box::Fill(2), colour,
                                 Sprite::Rounded(0.4f));
    shell->outlineColor = theme::kInk;
    shell->outlineWidth = 2;
    shell->raycastTarget = false;
    made.icons[size_t(i)] = &shell->gameObject();
  }
  return made;
}

// The side columns hold the players' corners at the top and the bottom; between them, a band
// of about 300 px around the screen's middle is free for the titles, the clock and the kills.
Text* AddKillLabel(GameObject* canvas, int slot) {
  const bool right = slot % 2 == 1;
  const bool top = slot >= 2;
  const Vec2 anchor{right ? 1.0f : 0.0f, 0.5f};
  GameObject* box =
      ui::MakeRect(canvas, std::string(PartySlots::ColourName(slot)) + "Kills",
                   ui::Box::At(anchor, {right ? -130.0f : 130.0f, top ? 35.0f : -75.0f}, {86, 86}));
  Image* badge =
      ui::MakeImage(box, "Badge", ui::Box::Fill(), PartySlots::Colour(slot), Sprite::Circle());
  badge->outlineColor = theme::kPaper;
  badge->outlineWidth = 5;
  badge->raycastTarget = false;
  Text* count = ui::MakeText(box, "ColorText", ui::Box::Fill(), "0", 52, theme::kPaper);
  count->bold = true;
  count->outlineColor = theme::kInk;
  return count;
}

void AddTitle(GameObject* canvas, const std::string& chinese, const std::string& english,
              const std::string& ruleChinese, const std::string& ruleEnglish) {
  Text* title = party_ui::Label(canvas, "TankTitle", ui::Box::At({0, 0.5f}, {130, 120}, {236, 44}),
                                chinese, english, 38, theme::kPaper);
  title->outlineColor = theme::kInk;
  if (ruleChinese.empty())
    return;
  Text* rule = party_ui::Label(canvas, "TankRule", ui::Box::At({0, 0.5f}, {130, 45}, {236, 90}),
                               ruleChinese, ruleEnglish, 24, theme::kPaper);
  rule->outlineColor = theme::kInk;
}

void AddClock(GameObject* canvas, PartyMatch& match) {
  Text* clock =
      party_ui::BuildClockLabel(canvas, match, ui::Box::At({1, 0.5f}, {-130, 120}, {236, 56}));
  if (clock != nullptr)
    clock->outlineColor = theme::kInk;
}

}  // namespace sg::tank_scene
