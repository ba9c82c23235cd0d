/*
 * Lays out the clock, scores and goal celebrations in one row hung from the top centre of the
 * canvas. The controller receives the scores and celebrations and changes them later, while the
 * clock is built from the match. `controller.match` must therefore be set before BuildSoccerHud
 * runs, because it is dereferenced there.
 */
#include "party/minigames/soccer/scenes/soccer_hud.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/match_screen.h"
#include "party/framework/scenes/party_ui.h"
#include "party/minigames/soccer/soccer_game_controller.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg::soccer_scene {

namespace {

constexpr float kBandY = -62;  // centre of the band, from the top of the screen

// Starts at "0" to agree with the controller's counters, which rewrite the text only when a goal
// is counted.
Text* Score(GameObject* canvas, const char* name, float x, int slot) {
  Text* score = ui::MakeText(canvas, name, ui::Box::At({0.5f, 1}, {x, kBandY}, {150, 100}), "0", 84,
                             theme::kPaper);
  score->bold = true;
  score->outlineColor = PartySlots::Colour(slot);
  return score;
}

GameObject* Celebration(GameObject* canvas, const char* name, float x, int slot) {
  Text* label = party_ui::Label(canvas, name, ui::Box::At({0.5f, 1}, {x, kBandY}, {420, 90}),
                                "进球!", "GOAL!", 64, PartySlots::Colour(slot));
  label->bold = true;
  label->outlineColor = theme::kPaper;
  // Hidden until the controller's Goal switches it on; SetTransform hides it again at the next
  // kick-off.
  label->gameObject().SetActive(false);
  return &label->gameObject();
}

}  // namespace

void BuildSoccerHud(GameObject* canvas, SoccerGameController& controller) {
  Text* clock = party_ui::BuildClockLabel(canvas, *controller.match,
                                          ui::Box::At({0.5f, 1}, {0, kBandY}, {300, 90}));
  clock->outlineColor = theme::kInk;
  // The offsets keep the boxes apart: the clock ends at 150, the score covers 155 to 305 and the
  // celebration 350 to 770, mirrored on the left for red.
  controller.RedGoalsText.emplace_back(Score(canvas, "RedGoalsText", -230, 0));
  controller.BlueGoalsText.emplace_back(Score(canvas, "BlueGoalsText", 230, 1));
  controller.GoalAnimation[0] = Celebration(canvas, "RedGoalAnimation", -560, 0);
  controller.GoalAnimation[1] = Celebration(canvas, "BlueGoalAnimation", 560, 1);
}

}  // namespace sg::soccer_scene
