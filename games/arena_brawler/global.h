#pragma once

#include <string>
#include <vector>

#include "common/result_line.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class WCharacter;

// The match on one arena: the bots out so far, the order everyone fell in, and its one end.
class Global : public Component {
 public:
  enum class End { kCleared, kPlayerOut, kTimeUp };
  // A match that neither clears the arena nor loses the player (an idle player nobody reaches,
  // bots that never meet) ends here, in seconds of play.
  static constexpr float kMatchLimit = 180;
  float matchLimit = kMatchLimit;  // this scene's; tests shorten it

  static int KillsNumber;  // bots out in this match
  static Ref<Global> instance;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  // A character fell below the arena (bots add to KillsNumber themselves).
  void CountOut(WCharacter& character);
  // Ends the match, once: the result line, and unless the arena was cleared, the continue panel
  // with its one advertisement. Later calls do nothing.
  void EndMatch(End how);
  bool ended() const { return ended_; }
  End how() const { return how_; }
  float clock() const { return clock_; }

  // Everyone's place: a cleared arena puts the player first and the bots after it in the
  // reverse order of their falls; otherwise those still standing share first place.
  std::vector<ResultEntry> Outcome() const;
  // The name a character shows over its head (the player's is the stored name).
  static std::string ShownName(const WCharacter& character);

 private:
  std::vector<Ref<WCharacter>> fallen_;
  bool ended_ = false;
  End how_ = End::kCleared;
  float clock_ = 0;
};

}  // namespace sg
