#pragma once

#include <array>
#include <string>

#include "common/ui_kit.h"
#include "platform/core/ref.h"

namespace sg {
class MatchPause;
class PartyMatch;
}  // namespace sg

namespace sg::party_ui {

// The parts of a mini-game scene's screen that every match shares, wired into its PartyMatch.

// The result screen, hidden until the end of the match: a shade over the game ("GameOverPanel")
// with one banner per colour in its colour ("WinObject", several winners stack), the draw banner
// ("GameOverTie") and the restart and menu buttons ("GameOverButtons", shown later).
GameObject* BuildResultScreen(GameObject* canvas, PartyMatch& match);
// The start countdown ("TimerAnimation"), shown by "StartAnimation".
GameObject* BuildStartBanner(GameObject* canvas, PartyMatch& match);
// The pause panel and its confirmation ("PausePanel", "ConfirmTable"), with a MatchPause on the
// match's object. Build it after everything it must cover.
MatchPause* BuildPausePanel(GameObject* canvas, PartyMatch& match);
// One clock label; timed games show the remaining time in every label they build.
Text* BuildClockLabel(GameObject* parent, PartyMatch& match, const ui::Box& box);

// What a score band says under its clock, in both languages.
struct BandTitle {
  std::string name;
  std::string chinese;
  std::string english;
  float width = 900;
};
// The band across the top of a four-colour scoring game: the clock in the middle (showing the
// whole match length until it starts), each colour's points ("<Colour>Score", red and green to
// the left, blue and yellow to the right, filled into `scores`) and the game's title under it.
// The caller keeps its play area clear of the returned band.
GameObject* BuildScoreBand(GameObject* canvas, PartyMatch& match, std::array<Ref<Text>, 4>& scores,
                           const BandTitle& title);

}  // namespace sg::party_ui
