/*
 * Each update copies the match clock and both scores into their labels; the clock is static, so it
 * shows even without a manager.
 */
#include "games/rugby/in_glq_game.h"

#include <string>

#include "games/rugby/glq_game_manager.h"
#include "platform/ui/text.h"

namespace sg {

void InGLQGame::Update() {
  if (!gmScript)
    gmScript = GLQGameManager::instance;
  if (timerTxt)
    timerTxt->text = GLQGameManager::timer;
  if (!gmScript)
    return;
  if (teamAScoreTxt)
    teamAScoreTxt->text = std::to_string(gmScript->teamAScore);
  if (teamBScoreTxt)
    teamBScoreTxt->text = std::to_string(gmScript->teamBScore);
}

}  // namespace sg
