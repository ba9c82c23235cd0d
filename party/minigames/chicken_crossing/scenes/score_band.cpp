/*
 * Lays out the top band of the HUD: a see-through plate, the match clock in the middle and one
 * score chip per colour. It returns pointers by slot so that the caller can hand the texts and
 * chips to the controller and the band to the camera framing.
 */
#include "party/minigames/chicken_crossing/scenes/score_band.h"

#include <string>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/match_screen.h"

namespace sg::street_scene {

namespace {
// Indexed by slot, so the order must follow the colour slots. The inner chips' near edges lie at
// 260 - 75 = 185, clear of the clock's half width of 150; the outer ones end at 515, inside the
// band's 530.
constexpr float kChipX[] = {-440, 440, -260, 260};  // red, blue, green, yellow
constexpr Vec2 kChip{150, 84};
}  // namespace

ScoreBand BuildScoreBand(GameObject* canvas, PartyMatch& match) {
  ScoreBand built;
  built.band = ui::MakeRect(canvas, "ScoreBand", ui::Box::At({0.5f, 1}, {0, -58}, {1060, 100}));
  Image* plate = ui::MakeImage(built.band, "Plate", ui::Box::Fill(), theme::kInk.WithAlpha(0.55f),
                               Sprite::Rounded(0.4f));
  // Only decoration, so it must not take touches meant for controls; the chips do the same.
  plate->raycastTarget = false;
  Text* clock = party_ui::BuildClockLabel(built.band, match, ui::Box::Centre({0, 0}, {300, 80}));
  clock->outlineColor = theme::kInk;
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    Image* chip = ui::MakeImage(built.band, "Score" + std::string(PartySlots::ColourName(slot)),
                                ui::Box::Centre({kChipX[slot], 0}, kChip), PartySlots::Colour(slot),
                                Sprite::Rounded(0.35f));
    chip->raycastTarget = false;
    chip->outlineColor = theme::kPaper;
    chip->outlineWidth = 4;
    // A child of the chip that fills it, so hiding or moving the chip takes the number along.
    Text* score =
        ui::MakeText(&chip->gameObject(), "ColorText", ui::Box::Fill(), "0", 60, theme::kPaper);
    score->bold = true;
    score->outlineColor = theme::kInk;
    built.scores[size_t(slot)] = score;
    built.chips[size_t(slot)] = &chip->gameObject();
  }
  return built;
}

}  // namespace sg::street_scene
