/*
 * Runs the boss's introduction as a coroutine started by each enabling of the sign, then tracks
 * the boss's life on the bar. GameEngine::EnemyReady is called last, once the bar is showing and
 * introPlaying_ is cleared.
 */
#include "games/stairs_shooter/boss_sign.h"

#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/character_graphics.h"
#include "games/stairs_shooter/game_engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sg::stairs {

void BossSign::OnEnable() {
  StartCoroutine(Introduce());
}

Routine BossSign::Introduce() {
  introPlaying_ = true;
  if (healthBar)
    healthBar->SetActive(false);
  if (banner)
    banner->SetActive(true);
  co_await NextFrame();
  if (bossName && Character::enemy && Character::enemy->graphicsProperty)
    bossName->text = Character::enemy->graphicsProperty->enemyName;
  co_await WaitForSeconds(startAnimation);
  if (banner)
    banner->SetActive(false);
  // This life becomes the full bar, so it is read before the bar appears: starting at 5, a life of
  // 3 fills 0.6. Update divides by it, hence the replacement of zero or less by 1.
  startValue = Character::enemy ? float(Character::enemy->life) : 1.0f;
  if (startValue <= 0)
    startValue = 1;
  if (healthBar)
    healthBar->SetActive(true);
  introPlaying_ = false;
  if (GameEngine::instance)
    GameEngine::instance->EnemyReady();
}

void BossSign::Update() {
  if (slider && Character::enemy)
    slider->fillAmount = Clamp01(float(Character::enemy->life) / startValue);
}

}  // namespace sg::stairs
