/*
 * Fills in the result screen on its first Start, and reloads the rugby scene when the player taps
 * to go on.
 */
#include "games/rugby/level_completet.h"

#include <string>

#include "games/rugby/canvas_script.h"
#include "games/rugby/glq_game_manager.h"
#include "platform/core/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "shell/scene_names.h"

namespace sg {

LevelCompletet::LevelCompletet() {
  Expose("TapToContinue", [this] { TapToContinue(); });
}

std::vector<ResultEntry> LevelCompletet::Outcome(int teamAScore, int teamBScore) {
  ResultEntry blue{"Blue", 1, teamAScore, std::nullopt};
  ResultEntry red{"Red", 1, teamBScore, std::nullopt};
  if (teamAScore > teamBScore)
    red.place = 2;
  if (teamBScore > teamAScore)
    blue.place = 2;
  // With 5 and 10, red stays at place 1, blue gets 2 and red is listed first; with 5 and 5 both
  // keep 1 and blue leads.
  if (blue.place <= red.place)
    return {blue, red};
  return {red, blue};
}

void LevelCompletet::Start() {
  if (done_)
    return;
  // Marked before the manager check, so a Start without a manager also uses up the one run.
  done_ = true;
  if (!gmScript)
    gmScript = GLQGameManager::instance;
  if (!cScript)
    cScript = CanvasScript::instance;
  if (!gmScript)
    return;
  // Copied before CleaningAll, so nothing it resets can change the result line.
  const int a = gmScript->teamAScore, b = gmScript->teamBScore;
  if (teamAScoreTxt)
    teamAScoreTxt->text = std::to_string(a);
  if (teamBScoreTxt)
    teamBScoreTxt->text = std::to_string(b);
  const bool won = Victory(a, b);
  title = won ? victory : defeated;
  if (victory)
    victory->SetActive(won);
  if (defeated)
    defeated->SetActive(!won);
  gmScript->CleaningAll();
  WriteResultLine(scenes::kRugby, Outcome(a, b));
}

void LevelCompletet::TapToContinue() {
  SceneManager::LoadScene(scenes::kRugby);
}

}  // namespace sg
