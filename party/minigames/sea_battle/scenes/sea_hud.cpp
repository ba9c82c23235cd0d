#include "party/minigames/sea_battle/scenes/sea_hud.h"

#include <string>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/clock_text.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/match_screen.h"
#include "party/framework/scenes/party_ui.h"
#include "party/minigames/common/hud_safe_framing.h"
#include "party/minigames/sea_battle/sea_battle_controller.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg::sea_scene {

namespace {
constexpr float kBandHeight = 110;
constexpr float kScoreX[] = {-330, 330, -560, 560};
}  // namespace

void BuildSeaHud(GameObject* canvas, SeaBattleController& controller, HudSafeCamera& framing) {
  GameObject* band = ui::MakeRect(
      canvas, "TitleBand", ui::Box::At({0.5f, 1}, {0, -kBandHeight / 2}, {1400, kBandHeight}));
  ui::MakeImage(band, "Backing", ui::Box::Fill(), theme::kInk.WithAlpha(0.55f),
                Sprite::Rounded(0.45f))
      ->raycastTarget = false;
  Text* clock =
      party_ui::BuildClockLabel(band, *controller.match, ui::Box::Centre({0, 0}, {260, 90}));
  clock->outlineColor = theme::kInk;
  clock->text = ClockText::Format(controller.match->rules.matchLength);  // until it starts
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    Text* score =
        ui::MakeText(band, std::string(PartySlots::ColourName(slot)) + "Score",
                     ui::Box::Centre({kScoreX[slot], 0}, {200, 90}), "0", 72, theme::kPaper);
    score->bold = true;
    score->outlineColor = PartySlots::Colour(slot);
    controller.ColorText[size_t(slot)] = score;
  }
  Text* title = party_ui::Label(
      band, "SeaTitle", ui::Box::Centre({0, -kBandHeight / 2 - 22}, {1000, 40}),
      "海战 · 拉开弹弓, 松手开炮 · 别打自己的颜色",
      "Sea Battle · pull back, let go to fire · spare your own colour", 30, theme::kPaper);
  title->outlineColor = theme::kInk;
  framing.hud.emplace_back(band->GetComponent<RectTransform>());
}

}  // namespace sg::sea_scene
