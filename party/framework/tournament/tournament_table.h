#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {

class Animator;
class AudioSource;
class GameObject;
class Text;
struct TournamentStep;

// Who the champion banner names, in both languages; `count` decides "wins" or "win".
struct ChampionNames {
  std::string chinese, english;
  int count = 0;
};

// What the two tournament tables share: per colour slot a figure, its dimming cover, the marks
// of a match won, the confetti and the total label; the reveal of a colour's points, the
// tournament step and the final result. TournamentScript (four colours) and TournamentScriptVS
// (two teams) decide which slots show what.
class TournamentTable : public Component {
 public:
  TournamentTable();

  // Per colour slot: red, blue, green, yellow.
  std::array<Ref<Animator>, 4> Anim;          // the figure
  std::array<Ref<GameObject>, 4> BlackLight;  // dims the figure until its colour is revealed
  std::array<Ref<GameObject>, 4> PlusObj;     // the "won points" mark
  std::array<Ref<GameObject>, 4> Stars;
  std::array<Ref<GameObject>, 4> Confetti;
  std::array<Ref<Text>, 4> CountText;  // the running total
  Prefab PlusCountText;                // the floating "+N" label, cloned at a total label
  std::array<int, 4> ColorCount{};

  ClipPtr CountPlusSound, LuserSound, WinnerSound, ButtonSound;
  Ref<AudioSource> Source;  // defaults to the object's own
  Ref<GameObject> ButtonMenu;

  int PlayerNumers = 0;
  int TournamentLevelCount = 0;  // this table follows match number TournamentLevelCount
  std::string Level2name, Level3name, Level4name, Level5name;

  // Screen texts beyond the figures (optional): the series' progress, the next game, and the
  // banner naming the champions.
  Ref<Text> ProgressText;
  Ref<Text> NextGameText;
  Ref<GameObject> ChampionBanner;
  Ref<Text> ChampionText;

  void Awake() override;
  void Start() override;

  // Plays the button sound and loads "menu".
  void MainMenuButton();

 protected:
  // Reads the keys both tables use and shows the progress.
  void ReadSeries(int seriesLength);
  // The reveal sequence: `Reveal` for each group of slots, red's at 0.2 s and each next one 2 s
  // later; the tournament step 2.5 s after the last.
  Routine RevealSequence(std::vector<std::vector<int>> groups);
  virtual void RevealGroup(const std::vector<int>& slots) = 0;
  virtual void EndTournament() = 0;

  // Shows a colour that won `points` (> 0) with `total` now on its label, or one that scored
  // nothing.
  void ShowGain(int slot, int points, int total);
  void ShowLoss(int slot);
  void ShowTotal(int slot, int total);
  void HideCover(int slot);

  // After storing the totals: clears the four result keys (a match that fails to write its keys
  // must not have the last match's points added again), then goes on to the next game or the
  // final result.
  void FinishStep(const TournamentStep& step, const std::vector<int>& leaders);
  void Crown(const std::vector<int>& leaders);
  // The leaders' colours; the team table names its teams instead.
  virtual ChampionNames Champions(const std::vector<int>& leaders) const;
  void PlaySound(const ClipPtr& clip);

 private:
  void ShowMenuButton();
  const std::string& LevelName(int game) const;
  void ShowNextGame(int seriesLength);
};

}  // namespace sg
