#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class AudioSource;
class GameObject;
class PartyMatch;
class Text;

// The bumper cars' controller, on "Main Camera" after its PartyMatch. The match does the common
// lifecycle (set-up by the slot table, the start at 1.2 s, the end when one car or none is left,
// the result screen, tournament points by drop-out order). This class adds the game: the ball
// launcher, five lives per side, the lives labels and the knock-out of a side with no lives left
// (its car explodes, its goal line becomes a wall).
//
// Sides that reach 0 lives in the same frame are knocked out together, so when they are the
// last two the match is a tie rather than a win for whichever side happened to be looked at last.
//
// Arrays are in colour order (red, blue, green, yellow) except `PlayerLines`, which holds the goal
// lines in the order red, blue, yellow, green.
class BumperCarGameController : public Component {
 public:
  BumperCarGameController();

  Ref<PartyMatch> match;

  bool IsRedTrue = false, IsBlueTrue = false, IsGreenTrue = false, IsYellowTrue = false;
  std::vector<Ref<GameObject>> Colliders;  // switched off at game over
  Prefab explosion;
  Prefab ball;
  std::array<Ref<GameObject>, 4> WallLines;
  std::array<Ref<GameObject>, 4> PlayerLines;
  int RedCount = kLives, BlueCount = kLives, GreenCount = kLives, YellowCount = kLives;
  std::array<Ref<Text>, 4> CountText;
  bool IsStart = false;
  bool IsGameOver = false;
  std::array<std::string, 4> PlayerNames = {"PlayerRed", "PlayerBlue", "PlayerGreen",
                                            "PlayerYellow"};
  float timer = kFirstTimer;
  int BallCount = 0;
  std::vector<Ref<GameObject>> BallTransform;
  Ref<GameObject> BallParent;  // where launched balls are kept in the scene tree
  std::vector<Ref<GameObject>> Players;
  bool IsRed = false, IsBlue = false, IsGreen = false, IsYellow = false;

  static constexpr int kLives = 5;
  static constexpr float kFirstTimer = 1.5f;
  static constexpr float kLaunchEvery = 2.3f;
  static constexpr int kMaxBallsCounted = 3;  // a launch needs BallCount at most this

  void Start() override;
  void Update() override;

  // A ball entered that side's goal line.
  void RedTeam() { TeamScored(0); }
  void BlueTeam() { TeamScored(1); }
  void GreenTeam() { TeamScored(2); }
  void YellowTeam() { TeamScored(3); }
  void TeamScored(int side);
  // A ball left without a goal (its time ran out): it no longer counts as in play.
  void BallLost();

  int& Lives(int side);
  bool KnockedOut(int side) const;
  // The side's goal line in `PlayerLines` (green and yellow are swapped there).
  static int GoalLineIndex(int side);

 private:
  void LaunchBalls();
  void ShowLives();
  void KnockOutSidesWithoutLives();
  void KnockOut(int side);
  void CloseSide(int side);
  bool& SideFlag(int side);
  bool& EnteredFlag(int side);
  GameObject* CarOf(int side) const;
};

}  // namespace sg
