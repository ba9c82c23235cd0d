/*
 * Turns the events of a run into calls on the score store, the game engine and the game-state
 * manager. GameFinished is where a run ends: it sets `finished`, writes the result line, then
 * either reports a death to the game-state manager or starts NewLevel, a coroutine that plays the
 * fade and loads the active scene again.
 */
#include "games/stairs_shooter/game_events_collection.h"

#include "common/casual/game_state_manager.h"
#include "common/casual/score_store.h"
#include "common/result_line.h"
#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/character_graphics.h"
#include "games/stairs_shooter/exp_level_manager.h"
#include "games/stairs_shooter/fade_to_black.h"
#include "games/stairs_shooter/game_engine.h"
#include "platform/core/game_object.h"
#include "platform/scene/scene_manager.h"
#include "shell/scene_names.h"

namespace sg::stairs {

Ref<GameEventsCollection> GameEventsCollection::instance;

void GameEventsCollection::StartGame() {
  GameStarted = true;
  if (GameEngine::instance)
    GameEngine::instance->OnBeginGame();
}

void GameEventsCollection::IncreaseScore(int val) {
  casual::ScoreStore::AddScore(val);
}

void GameEventsCollection::GetCoin(int val) {
  casual::ScoreStore::AddCoins(val);
}

void GameEventsCollection::GameFinished(bool isDeath) {
  if (finished)
    return;
  finished = true;
  // Written before the outcome is handled, so the score and level are those at the moment the run
  // ended.
  WriteResult(isDeath);
  if (isDeath) {
    if (casual::GameStateManager::instance)
      casual::GameStateManager::instance->GameOver(1);
    return;
  }
  StartCoroutine(NewLevel());
}

// The climber and the enemy that ended the run: the climber first when it completed the level.
void GameEventsCollection::WriteResult(bool isDeath) const {
  const int level = ExpLevelManager::level();
  // The number after the name matches the entry's position in the list built below: a climber that
  // died gets 2 and comes second.
  ResultEntry climber{"Climber level " + std::to_string(level), isDeath ? 2 : 1,
                      casual::ScoreStore::score(), std::nullopt};
  // Stands in when there is no enemy or it has no graphics to take a name from.
  std::string enemyName = "Enemy";
  if (Character::enemy && Character::enemy->graphicsProperty)
    enemyName = Character::enemy->graphicsProperty->enemyName;
  ResultEntry enemy{enemyName, isDeath ? 1 : 2, std::nullopt, std::nullopt};
  std::vector<ResultEntry> entries;
  if (isDeath) {
    entries = {enemy, climber};
  } else {
    entries = {climber, enemy};
  }
  WriteResultLine(scenes::kStairs, entries);
}

Routine GameEventsCollection::NewLevel() {
  FadeToBlack* fade = screenFadeToBlackAnimation;
  if (fade)
    fade->gameObject().SetActive(true);
  co_await WaitForSeconds(1);
  float length = 0;
  // Read from the field again, since the raw `fade` pointer was taken before the wait. Without a
  // fade `length` stays 0 and the reload comes after 1 + 0 + 0.75 s.
  if (screenFadeToBlackAnimation) {
    screenFadeToBlackAnimation->Play();
    length = screenFadeToBlackAnimation->clipLength;
  }
  co_await WaitForSeconds(length);
  co_await WaitForSeconds(0.75f);
  const std::string scene = SceneManager::activeSceneName();
  SceneManager::LoadScene(scene);
}

}  // namespace sg::stairs
