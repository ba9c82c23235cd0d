#include "party/minigames/car_race/scenes/race_hud.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/scenes/player_corner.h"

namespace sg::race_scene {

Text* AddLapsLabel(const PlayerCorner& corner, int slot) {
  Text* laps =
      ui::MakeText(corner.root, "LapsText", ui::Box::Centre({corner.inward.x * 190, 0}, {180, 90}),
                   "0/3", 68, theme::kPaper);
  laps->bold = true;
  laps->outlineColor = PartySlots::Colour(slot);
  return laps;
}

void BuildRaceTitle(GameObject* canvas, const std::string& title, bool elimination) {
  const std::string mode = elimination ? "淘汰赛 · Elimination" : "三圈 · 3 laps";
  Text* label = party_ui::Label(canvas, "RaceTitle", ui::Box::At({0.5f, 1}, {0, -40}, {900, 60}),
                                title + "  ·  " + mode, title + " · " + mode, 34, theme::kPaper);
  label->outlineColor = theme::kInk;
}

}  // namespace sg::race_scene
