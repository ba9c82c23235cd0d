#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Animator;
class AudioSource;
class BackgroundScroll;
class GameObject;
class PartyMatch;
class PlayerScript;

// The stickman run's controller, on "Main Camera" after its PartyMatch; it moves the camera.
// The match enables the four runners (bots are the runners themselves with `IsAIPlayer`) and
// lets them run at 1.2 s; this class scrolls the camera from `StartPos` to `EndPos` and decides
// the race:
//
//   outside a tournament the first runner over the finish line wins (two in the same frame:
//     a draw), and so does the last runner left alive;
//   inside one the camera stops at the first finisher and the others run on until each has
//     finished or died; then the winner (first finisher, else the last one standing) gets 3,
//     the dead 0, 1, 2, 3 by death order and the finishers 3, 2, 1, 0 by finishing order.
//
// A race always ends: a runner the camera leaves behind (out of the view on the left, or fallen
// out of it through a pit) is out at once, and one that makes no headway for `StuckSeconds` is
// out too.
class RunGameController : public Component {
 public:
  RunGameController();

  Ref<PartyMatch> match;

  bool IsRedWin = false, IsBlueWin = false, IsGreenWin = false, IsYellowWin = false;
  int TournamentPlayerNumers = 0;  // runners in the race
  int TournamentPlayerCount = 0;   // runners accounted for: finished, dead, last survivor
  Ref<GameObject> BGMusic, GameOverPanel, GameOverButtons, GameOverTie, TimerAnimation;
  std::array<Ref<GameObject>, 4> WinObject;
  std::array<Ref<BackgroundScroll>, 2> FP;  // far and near background layers
  bool IsStart = false;                     // the camera runs
  float Movespeed = 4.5f;                   // camera speed, per course
  ClipPtr ButtonSound, SoundGo;
  Ref<AudioSource> Source;
  Ref<GameObject> StartLaval;  // the start platform
  std::array<Ref<PlayerScript>, 4> Player;
  std::array<Ref<Animator>, 4> Anim;
  std::vector<Ref<Animator>> AnimList;
  Vec3 StartPos, EndPos;
  int PlayerNumers = 0, NeedBot = 0;
  std::vector<Ref<GameObject>> Players;  // runners alive
  int ListNumber = 0;
  std::vector<Ref<GameObject>> ActivePlayers;
  bool IsGameOver = false;
  std::string FinishName;                // the last runner to reach the finish line
  std::vector<std::string> names;        // finishers, filled by FinishGame
  std::vector<std::string> NamesLuser;   // tournament: the dead, in order
  std::vector<std::string> NamesWinner;  // tournament: the finishers, in order

  // A race always ends.
  float StuckSeconds = 4;  // a runner that gains less than StuckDistance in this long is out
  float StuckDistance = 0.5f;
  float LeftBehindMargin = 1;  // how far past the view's edge a runner may be before it is out
  // The camera never lets the leading runner leave the view ahead: it keeps it this far from
  // the right edge, moving faster than `Movespeed` if it has to.
  float LeadMargin = 2.5f;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void AddNameWinner(std::string_view name);
  void AddNameLuser(std::string_view name);
  void FinishGame();
  void MoveCamera();
  void IGameOver();
  void GetFinish();
  void TournamentCount();
  bool inTournament() const;
  // A runner that died: the order of deaths, kept in every race for the result line.
  void NoteDeath(std::string_view name);
  bool resultMade() const { return resultMade_; }

 private:
  struct Progress {
    float bestX = 0;
    float since = 0;  // seconds since bestX last grew by StuckDistance
  };

  void StartRace();
  void ScrollCamera();
  void StopBackground();
  void DropRemoved();
  void TakeOutStragglers();
  void EndOutside(int winnerSlot, bool tie);
  void StopRunner(GameObject& runner);
  std::vector<std::string> PlaceOrder(int winnerSlot) const;

  std::array<Progress, 4> progress_{};
  std::vector<std::string> deaths_;
  std::vector<uint64_t> deathFrames_;  // of NamesLuser's entries
  bool resultMade_ = false;
};

}  // namespace sg
