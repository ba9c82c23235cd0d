/*
 * Builds the score band from the controller's match, which must already be set, and passes it the
 * ColorText labels that SeaBattleController::FixedUpdate writes.
 */
#include "party/minigames/sea_battle/scenes/sea_hud.h"

#include "party/framework/party_match.h"
#include "party/framework/scenes/match_screen.h"
#include "party/minigames/common/hud_safe_framing.h"
#include "party/minigames/sea_battle/sea_battle_controller.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace sg::sea_scene {

void BuildSeaHud(GameObject* canvas, SeaBattleController& controller, HudSafeCamera& framing) {
  GameObject* band = party_ui::BuildScoreBand(
      canvas, *controller.match, controller.ColorText,
      {"SeaTitle", "海战 · 拉开弹弓, 松手开炮 · 别打自己的颜色",
       "Sea Battle · pull back, let go to fire · spare your own colour", 1000});
  // Without this entry the camera framing would not know about the band.
  framing.hud.emplace_back(band->GetComponent<RectTransform>());
}

}  // namespace sg::sea_scene
