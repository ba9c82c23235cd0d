#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result_line.h"
#include "party/framework/match_result.h"
#include "party/framework/match_rules.h"
#include "party/framework/party_slots.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class AudioSource;
class GameObject;
class ShowAds;
class Text;

// The match lifecycle every party mini-game follows, written once. A mini-game's scene puts it
// on the controller's object ("Main Camera", before the game's own controller) and fills its
// fields; the controller keeps only its gameplay and reports to it:
//
//   set-up (scene start): reads "PlayerNumers"/"NeedBot", enables humans and bots by the slot
//     table, gathers `ActivePlayers` (objects tagged "Player") and `Players`;
//   0.5 s "StartAnimation", 1.2 s "StartGame" (movement on, the clock starts in timed games);
//   running: AddName / LeaveMatch (elimination), AddScore (score), AddTeamScore (team),
//     CrossFinish (finishing order), or GameOver for a game-specific end;
//   over: the result is decided once and never changes; the result screen shows; inside a
//     tournament every colour's "...NewCount" key is written and "GetCount" loads the table after
//     3 s, otherwise "GetButtons" shows the restart and menu buttons after 2 s.
//
// Reports that arrive after the end of the match are ignored.
class PartyMatch : public Component {
 public:
  PartyMatch();

  MatchRules rules;

  // Set-up, read when the scene starts.
  int PlayerNumers = 0;
  int NeedBot = 0;

  // Participants per colour slot, inactive until enabled. A slot without a bot object plays its
  // bot with the human object in bot mode (`PartyParticipant::IsAIPlayer`).
  std::array<Ref<GameObject>, 4> Player;
  std::array<Ref<GameObject>, 4> AIPlayer;
  std::array<Ref<GameObject>, 4> PlayerJoystick;  // each human's controls, enabled with it

  std::vector<Ref<GameObject>> ActivePlayers;  // every participant; destroyed ones are dropped
  std::vector<Ref<GameObject>> Players;        // elimination: those still in the match
  std::vector<std::string> Names;   // drop-out order (elimination), finishing order (race)
  std::array<int, 4> ColorCount{};  // score per colour slot
  std::array<int, 2> TeamCount{};   // goals or captures: red team, blue team

  Ref<GameObject> TimerAnimation;  // the start countdown
  ClipPtr SoundGo;
  bool IsStart = false;
  bool IsGameOver = false;

  float time = 0;  // seconds left on the clock
  std::vector<Ref<Text>> TimerText;
  ClipPtr TimerSound;           // last-seconds warning
  int CountDownSoundTimer = 2;  // its one-shot guard

  Ref<GameObject> GameOverPanel;
  Ref<GameObject> GameOverButtons;
  Ref<GameObject> GameOverTie;
  std::array<Ref<GameObject>, 4> WinObject;
  Ref<GameObject> BGMusic;  // silenced at the end
  bool IsRedWin = false, IsBlueWin = false, IsGreenWin = false, IsYellowWin = false;

  Ref<AudioSource> Source;
  ClipPtr ButtonSound;
  Ref<ShowAds> ads;

  // Hooks for the mini-game's controller (all optional).
  std::function<void(int slot, GameObject& bot)> onBotEnabled;
  std::function<void()> onStartGame;                   // after the movement flags are on
  std::function<void(const MatchResult&)> onGameOver;  // after the result screen is shown
  // Switches a participant's movement; by default every PartyParticipant on the object.
  std::function<void(GameObject&, bool move)> onMovement;

  void Start() override;
  void Update() override;

  // Named operations (timers and the result screen's buttons reach them by name).
  void StartAnimation();
  void StartGame();
  void StartCoundownTimer();
  void UpdateTimer();
  void AddName(std::string_view name);
  void GameOver();
  void IGameOver() { GameOver(); }
  void GetButtons();
  void GetCount();
  void RestartButton();
  void MainMenuButton();

  // Reports from the gameplay.
  void LeaveMatch(GameObject& participant);  // elimination: it is out (once)
  void AddScore(int slot, int amount = 1);
  void AddTeamScore(int team, int amount = 1);
  void CrossFinish(std::string_view name);  // finishing order: this participant is in
  // Ends the match with a result the game decided itself (for example the stickman run's own
  // winner and loser lists).
  void EndWith(const MatchResult& result);
  // Every participant's place, score and points once the match is over, in place order, as its
  // `result` line carries them (written when the match ends).
  std::vector<ResultEntry> ResultEntries() const;

  bool inTournament() const;
  const SlotTable& slots() const { return slots_; }
  const MatchResult& result() const { return result_; }
  bool IsWinner(int slot) const;
  bool clockRunning() const { return clockRunning_; }

 private:
  struct Entry {
    Ref<GameObject> object;
    std::string name;
    bool out = false;
  };

  void EnableParticipants();
  void SetMovement(GameObject& participant, bool move);
  void DropLeavers();
  void MarkOut(Entry& entry);
  Entry* FindEntry(std::string_view name);
  MatchResult Decide() const;
  int LiveParticipants() const;
  void SetWinFlag(int slot);
  void PlayButtonSound();

  SlotTable slots_;
  std::vector<Entry> roster_;
  std::vector<uint64_t> nameFrames_;  // frame in which each entry of Names left
  MatchResult result_;
  bool clockRunning_ = false;
  bool ended_ = false;
};

}  // namespace sg
