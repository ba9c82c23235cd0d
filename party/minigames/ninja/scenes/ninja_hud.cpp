/*
 * Lays out the strip along the screen's top: a framed, named health bar for each slot and one
 * clock in the centre. The returned struct points at the objects that change during play, so
 * callers need not search the canvas by name.
 */
#include "party/minigames/ninja/scenes/ninja_hud.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg::ninja_scene {

namespace {
constexpr Vec2 kBar{280, 34};
constexpr float kTop = -46;  // below the screen's top edge
// Slot order red, blue, green, yellow: left pair and right pair around the clock, the outer
// ones clear of the top corners' sticks.
constexpr float kX[] = {-235, 235, -545, 545};
}  // namespace

NinjaHud BuildHud(GameObject* canvas) {
  NinjaHud hud;
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    const Color colour = PartySlots::Colour(slot);
    GameObject* line = ui::MakeRect(canvas, "HealthLine" + std::to_string(slot + 1),
                                    ui::Box::At({0.5f, 1}, {kX[slot], kTop}, kBar + Vec2{8, 8}));
    ui::MakeImage(line, "Frame", ui::Box::Fill(), theme::kInk, Sprite::Rounded(0.4f));
    ui::MakeImage(line, "Empty", ui::Box::Fill(4), ui::Shade(colour, 0.6f), Sprite::Rounded(0.4f));
    // The line is 8 units larger than the bar, so a fill starting 4 in has an even border. The
    // left pivot makes a scale along x empty the bar towards the left: at 0.5 it covers 140 of
    // 280.
    ui::Box fill = ui::Box::At({0, 0.5f}, {4, 0}, kBar);
    fill.pivot = {0, 0.5f};
    Image* bar = ui::MakeImage(line, "HealthBar", fill, colour, Sprite::Rounded(0.4f));
    ui::MakeText(line, "Name", ui::Box::Centre({0, 0}, kBar),
                 std::string(PartySlots::ChineseColourName(slot)) + " · " +
                     std::string(PartySlots::ColourName(slot)),
                 24, theme::kPaper)
        ->outlineColor = theme::kInk;
    line->SetActive(false);
    hud.healthLines[size_t(slot)] = line;
    hud.healthBars[size_t(slot)] = &bar->gameObject();
  }
  // The clock reaches 80 from the centre and the inner lines begin at 235 - 144 = 91, which leaves
  // a gap of 11 on either side.
  hud.clock = ui::MakeText(canvas, "Clock", ui::Box::At({0.5f, 1}, {0, kTop}, {160, 56}), "01 : 30",
                           40, theme::kPaper);
  hud.clock->outlineColor = theme::kInk;
  hud.clock->bold = true;
  return hud;
}

}  // namespace sg::ninja_scene
