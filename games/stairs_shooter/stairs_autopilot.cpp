/*
 * Each frame takes one of two paths. While the main menu shows and the game state agrees, time
 * adds up until the play button is pressed; otherwise a shot is requested on frames when the
 * player is aiming and a ray from the gun tip finds an enemy's head.
 */
#include "games/stairs_shooter/stairs_autopilot.h"

#include "common/casual/game_state_manager.h"
#include "games/stairs_shooter/main_menu_gui.h"
#include "games/stairs_shooter/player_gun.h"
#include "games/stairs_shooter/player_status_handler.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/raycast_hit2d.h"
#include "platform/time/time.h"

namespace sg::stairs {

void StairsAutopilot::Update() {
  if (MainMenuGUI::visible() && casual::GameStateManager::instance &&
      casual::GameStateManager::instance->state() == casual::GameState::kMenu) {
    onMenu_ += Time::deltaTime();
    if (onMenu_ >= menuDelay) {
      onMenu_ = 0;
      MainMenuGUI::instance->OnPlayButtonClick();
    }
    return;
  }
  // Leaving the menu drops the partial wait, so the next visit counts the full delay from zero.
  onMenu_ = 0;
  if (PlayerStatusHandler::Current() == Status::aiming && AimMeetsHead() && PlayerGun::instance)
    PlayerGun::instance->RequestShot();
}

bool StairsAutopilot::AimMeetsHead() const {
  const PlayerGun* gun = PlayerGun::instance;
  if (gun == nullptr || !gun->gunTip)
    return false;
  const Vec3 from = gun->gunTip->transform().position();
  const Vec3 along = gun->AimDirection();
  const RaycastHit2D hit =
      Physics2D::Raycast({from.x, from.y}, Vec2{along.x, along.y}.Normalized(), reach);
  // A ray that meets nothing within reach has no collider, so that is checked before its tag is
  // read.
  return hit.collider != nullptr && hit.collider->gameObject().CompareTag(kEnemyHeadTag);
}

}  // namespace sg::stairs
