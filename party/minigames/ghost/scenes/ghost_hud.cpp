/*
 * Builds the four status badges and registers each with the controller under its slot, so that a
 * later catch can change the right one. The badges are laid out by slot number alone, two on
 * either side of the screen.
 */
#include "party/minigames/ghost/scenes/ghost_hud.h"

#include <string>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/party_ui.h"
#include "party/minigames/ghost/ghost_game_controller.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg::ghost_scene {

namespace {
constexpr float kBandX = 150;  // centre of a side band, from the screen's edge
constexpr float kBadgeY = 95;  // above and below the middle of the screen
constexpr Vec2 kBadgeSize{220, 110};
}  // namespace

std::vector<Ref<RectTransform>> BuildGhostHud(GameObject* canvas, GhostGameController& controller) {
  std::vector<Ref<RectTransform>> hud;
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    // Odd slots go to the right and slots 2 and 3 to the top. Slot 3 is anchored at (1, 0.5) and
    // shifted by (-150, 95), inwards from the right edge and above the middle.
    const bool right = slot % 2 == 1;
    const bool top = slot >= 2;
    const Vec2 anchor{right ? 1.0f : 0.0f, 0.5f};
    const Vec2 at{right ? -kBandX : kBandX, top ? kBadgeY : -kBadgeY};
    const std::string colour(PartySlots::ColourName(slot));
    Image* badge = ui::MakeImage(canvas, colour + "Status", ui::Box::At(anchor, at, kBadgeSize),
                                 PartySlots::Colour(slot), Sprite::Rounded(0.3f));
    badge->outlineColor = theme::kPaper;
    badge->outlineWidth = 5;
    // The controller finds the two labels by the names "Free" and "Caught", so a rename here must
    // be made there too.
    Text* free = party_ui::Label(&badge->gameObject(), "Free", ui::Box::Fill(), "逃跑中", "Running",
                                 40, theme::kPaper);
    free->bold = true;
    free->outlineColor = theme::kInk;
    Text* caught = party_ui::Label(&badge->gameObject(), "Caught", ui::Box::Fill(), "变成鬼",
                                   "Ghost", 40, theme::kInk);
    caught->bold = true;
    // Both labels fill the badge, so only one may show at a time.
    caught->gameObject().SetActive(false);
    controller.Status[size_t(slot)] = &badge->gameObject();
    hud.emplace_back(badge->gameObject().GetComponent<RectTransform>());
  }
  return hud;
}

}  // namespace sg::ghost_scene
