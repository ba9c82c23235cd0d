/*
 * Builds the clock and the four score badges and hands them out twice: the labels go to the
 * controller, which can then update them, and the rectangles go back to the caller for the camera
 * framing. The controller must already have its match, since the clock is built from it.
 */
#include "party/minigames/color_dash/scenes/color_hud.h"

#include <string>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/match_screen.h"
#include "party/minigames/color_dash/color_game_controller.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg::color_scene {

namespace {

// A badge is 210 wide, so its outer side stays 45 from the screen's edge.
constexpr float kBandX = 150;  // centre of a side band, from the screen's edge
// Half a badge is 65 high, which leaves a gap of 60 between the upper and the lower one.
constexpr float kScoreY = 95;  // above and below the middle of the screen
constexpr Vec2 kScoreSize{210, 130};

}  // namespace

std::vector<Ref<RectTransform>> BuildColorHud(GameObject* canvas, ColorGameController& controller) {
  std::vector<Ref<RectTransform>> hud;
  Text* clock = party_ui::BuildClockLabel(canvas, *controller.match,
                                          ui::Box::At({0.5f, 1}, {0, -52}, {300, 84}));
  clock->outlineColor = theme::kInk;
  controller.clock = clock;
  hud.emplace_back(clock->gameObject().GetComponent<RectTransform>());
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    // Odd slots go right and slots from 2 up go on top: slot 3 is anchored at (1, 0.5) and offset
    // by (-150, 95).
    const bool right = slot % 2 == 1;
    const bool top = slot >= 2;
    const Vec2 anchor{right ? 1.0f : 0.0f, 0.5f};
    const Vec2 at{right ? -kBandX : kBandX, top ? kScoreY : -kScoreY};
    const std::string colour(PartySlots::ColourName(slot));
    Image* badge = ui::MakeImage(canvas, colour + "Score", ui::Box::At(anchor, at, kScoreSize),
                                 PartySlots::Colour(slot), Sprite::Rounded(0.3f));
    badge->outlineColor = theme::kPaper;
    badge->outlineWidth = 5;
    Text* score =
        ui::MakeText(&badge->gameObject(), "ColorText", ui::Box::Fill(), "0", 76, theme::kPaper);
    score->bold = true;
    score->outlineColor = theme::kInk;
    // Stored by slot, so a score's index must be its player's slot.
    controller.ColorText[size_t(slot)] = score;
    hud.emplace_back(badge->gameObject().GetComponent<RectTransform>());
  }
  return hud;
}

}  // namespace sg::color_scene
