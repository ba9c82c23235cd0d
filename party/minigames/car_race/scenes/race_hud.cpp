#include "party/minigames/car_race/scenes/race_hud.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/party_ui.h"
#include "party/minigames/car_race/player_stick.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"

namespace sg::race_scene {

namespace {
constexpr const char* kKeys[] = {"W A S D", "↑ ← ↓ →", "I J K L", "8 4 5 6"};
constexpr float kRing = 180;
constexpr float kMargin = 120;
}  // namespace

PlayerCorner BuildPlayerCorner(GameObject* canvas, int slot) {
  const bool right = slot % 2 == 1;
  const bool top = slot >= 2;
  const Vec2 anchor{right ? 1.0f : 0.0f, top ? 1.0f : 0.0f};
  const Vec2 inward{right ? -1.0f : 1.0f, top ? -1.0f : 1.0f};
  const Color colour = PartySlots::Colour(slot);

  GameObject* corner = ui::MakeRect(canvas, "PlayerJoystick" + std::to_string(slot + 1),
                                    ui::Box::At(anchor, inward * kMargin, {kRing, kRing}));
  Image* ring =
      ui::MakeImage(corner, "Ring", ui::Box::Fill(), colour.WithAlpha(0.35f), Sprite::Circle());
  ring->outlineColor = colour;
  ring->outlineWidth = 6;  // catches the touches that drag the stick
  Image* knob = ui::MakeImage(corner, "Knob", ui::Box::Centre({0, 0}, {86, 86}),
                              theme::kPaper.WithAlpha(0.85f), Sprite::Circle());
  knob->raycastTarget = false;
  ui::MakeText(corner, "Keys",
               ui::Box::Centre({0, top ? -kRing * 0.62f : kRing * 0.62f}, {260, 44}), kKeys[slot],
               30, theme::kPaper)
      ->outlineColor = theme::kInk;

  corner->AddComponent<Joystick>()->player = slot;
  auto* stick = corner->AddComponent<PlayerStick>();
  stick->player = slot;
  stick->knob = knob->gameObject().GetComponent<RectTransform>();

  const float labelX = inward.x * 175;
  Text* laps = ui::MakeText(corner, "LapsText", ui::Box::Centre({labelX, 18}, {160, 80}), "0/3", 64,
                            theme::kPaper);
  laps->bold = true;
  laps->outlineColor = colour;
  Text* place =
      ui::MakeText(corner, "PlaceText", ui::Box::Centre({labelX, -42}, {160, 50}), "", 40, colour);
  place->bold = true;
  place->outlineColor = theme::kInk;
  corner->SetActive(false);
  return {corner, laps, place};
}

RaceTitle BuildRaceTitle(GameObject* canvas, const std::string& title, bool elimination) {
  const std::string mode = elimination ? "淘汰赛 · Elimination" : "三圈 · 3 laps";
  GameObject* band =
      ui::MakeRect(canvas, "RaceTitle", ui::Box::At({0.5f, 1}, {0, -60}, {760, 110}));
  Text* label = party_ui::Label(band, "Title", ui::Box::Centre({0, 25}, {760, 50}),
                                title + "  ·  " + mode, title + " · " + mode, 32, theme::kPaper);
  label->outlineColor = theme::kInk;
  Text* clock = ui::MakeText(band, "RaceClock", ui::Box::Centre({0, -27}, {240, 54}), "0:00.0", 44,
                             theme::kPaper);
  clock->bold = true;
  clock->outlineColor = theme::kInk;
  return {band, clock};
}

}  // namespace sg::race_scene
