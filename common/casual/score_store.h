#pragma once

#include <string_view>

namespace sg::casual {

// The score of the current run, the high score and the coins of a casual game. The run's score
// lives in memory; the high score and the coins live in the store and are read from it and
// written to it on every access, because the host's rewards add coins behind the game's back.
class ScoreStore {
 public:
  static constexpr std::string_view kHighScoreKey = "HIGHSCORE";
  static constexpr std::string_view kCoinsKey = "SPECIALPOINTS";

  static int score();
  static void ResetScore();
  // Adds to the run's score and raises the high score when the new score exceeds it.
  static void AddScore(int amount);
  static int highScore();

  static int coins();
  static void AddCoins(int amount);
  // Takes `amount` coins when there are that many; false (and nothing taken) otherwise.
  static bool SpendCoins(int amount);

 private:
  static int score_;
};

}  // namespace sg::casual
