#include "games/rugby/glq_menu.h"

#include "games/rugby/canvas_script.h"
#include "games/rugby/glq_game_manager.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"

namespace sg {

GLQMenu::GLQMenu() {
  Expose("PlayButtonPressed", [this] { PlayButtonPressed(); });
}

void GLQMenu::Start() {
  if (!cScript)
    cScript = CanvasScript::instance;
  if (!gmScript)
    gmScript = GLQGameManager::instance;
  if (Application::autopilot())
    Invoke("PlayButtonPressed", kAutopilotTap);
}

void GLQMenu::PlayButtonPressed() {
  // The menu is gone after the first press; a second one (a double tap) starts nothing more.
  if (!cScript || cScript->startGame)
    return;
  for (const Ref<GameObject>& figure : {playerDummy, ballDummy, player2, player3}) {
    if (figure)
      Destroy(figure.get());
  }
  cScript->ActivatingPanels(CanvasScript::kMatchPanel);
  cScript->startGame = true;
  if (gmScript)
    gmScript->FirstStep();
}

}  // namespace sg
