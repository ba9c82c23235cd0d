/*
 * Keeps the run's score in a static, and the high score and coins in PlayerPrefs, where they
 * default to 0.
 */
#include "common/casual/score_store.h"

#include "platform/prefs/pref_store.h"

namespace sg::casual {

int ScoreStore::score_ = 0;

int ScoreStore::score() {
  return score_;
}

void ScoreStore::ResetScore() {
  score_ = 0;
}

void ScoreStore::AddScore(int amount) {
  score_ += amount;
  // Only a strictly greater score is written: with 50 stored, reaching 50 changes nothing and 51
  // replaces it.
  if (score_ > highScore())
    PlayerPrefs::SetInt(kHighScoreKey, score_);
}

int ScoreStore::highScore() {
  return PlayerPrefs::GetInt(kHighScoreKey, 0);
}

int ScoreStore::coins() {
  return PlayerPrefs::GetInt(kCoinsKey, 0);
}

void ScoreStore::AddCoins(int amount) {
  PlayerPrefs::SetInt(kCoinsKey, coins() + amount);
}

bool ScoreStore::SpendCoins(int amount) {
  const int have = coins();
  // A negative amount is refused because subtracting it would add coins; an amount of 0 succeeds
  // even with no coins.
  if (amount < 0 || have < amount)
    return false;
  PlayerPrefs::SetInt(kCoinsKey, have - amount);
  return true;
}

}  // namespace sg::casual
