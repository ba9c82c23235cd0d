#pragma once

#include <vector>

#include "common/result_line.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class CanvasScript;
class GLQGameManager;
class Text;

// The result screen. When it first shows it does its work once: the final scores, victory only
// when the blue side has more points (a draw is a defeat), the field cleared, and the match's
// result line.
class LevelCompletet : public Component {
 public:
  Ref<CanvasScript> cScript;
  Ref<GLQGameManager> gmScript;
  Ref<Text> teamAScoreTxt;
  Ref<Text> teamBScoreTxt;
  Ref<GameObject> title;  // the one of the two below that shows
  Ref<GameObject> victory;
  Ref<GameObject> defeated;

  LevelCompletet();
  void Start() override;
  void TapToContinue();
  bool done() const { return done_; }

  static bool Victory(int teamAScore, int teamBScore) { return teamAScore > teamBScore; }
  // Both sides with their points, the higher first; a draw shares the first place.
  static std::vector<ResultEntry> Outcome(int teamAScore, int teamBScore);

 private:
  bool done_ = false;
};

}  // namespace sg
