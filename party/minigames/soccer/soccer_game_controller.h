#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class AudioSource;
class GameObject;
class PartyMatch;
class Text;

// The football match on top of the party match: goals, the score labels, the kick-off
// positions and the whistle. The match itself (set-up, clock, three goals or two minutes, the
// result and the team table) is the PartyMatch on the same object, which it reports goals to.
class SoccerGameController : public Component {
 public:
  static constexpr float kKickOffDelay = 2.5f;  // after a goal
  static constexpr float kWhistleDelay = 2.7f;  // after a goal: 0.2 s after the kick-off
  static constexpr float kFirstWhistle = 0.5f;  // after the start of the match

  Ref<PartyMatch> match;
  std::array<Ref<GameObject>, 2> GoalAnimation;  // [0] red scored, [1] blue scored
  int RedGoals = 0;
  int BlueGoals = 0;
  std::vector<Ref<Text>> RedGoalsText;
  std::vector<Ref<Text>> BlueGoalsText;
  // Kick-off points: [0] red, [1] blue (and the bot), [2] green, [3] yellow, [4] the ball.
  std::array<Vec2, 5> Gametransform{};
  Ref<GameObject> BallObject;
  std::array<Ref<GameObject>, 4> Player;  // the footballers in colour order
  Ref<GameObject> AiPlayer;               // the footballer the bot plays (blue)
  ClipPtr GoalSound;
  ClipPtr ReferiSound;
  Ref<AudioSource> Source;

  SoccerGameController();

  void Start() override;

  // A team scored. Ignored once the match is over and while the ball is out of play.
  void RedGoal();
  void BlueGoal();
  void SetTransform();
  void Referi();

  bool ballInPlay() const;

 private:
  void Goal(int team);
};

}  // namespace sg
