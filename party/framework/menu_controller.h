#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class AudioSource;
class GameObject;

// The party collection's menu: where a match or a tournament is set up (player count, bots, game
// mode, map) and started. It is the only writer of the set-up keys the mini-games read
// ("PlayerNumers", "NeedBot", "GameMode"), and it deletes them and every tournament key each time
// it starts. Every handler is bound to a button of the menu scene by name.
class MenuController : public Component {
 public:
  MenuController();

  static Ref<MenuController> instance;
  static Ref<GameObject> itemToUnlock;  // the game button a rewarded video is unlocking
  static int isOpenMap;  // map panel to reopen at start: 2 stickman run, 3 tanks, 4 car race

  // Panels: [0] game list, [1] player count, [2] stickman run maps, [3] tank modes and maps,
  // [4] car race modes and maps, [5] tournament kinds.
  std::vector<Ref<GameObject>> Cam;
  Ref<GameObject> BotsCam;
  Ref<GameObject> RandomCamera, RandomTanksCamera, BigTournamentCamera, VSTournamentCamera;

  int GameNum = 0;       // the map panel of the chosen game, or 5 for a tournament
  bool needMap = false;  // the choice continues to a panel instead of loading at once
  bool IsSoccer = false;
  std::string LevelName;  // scene of the chosen game without maps

  std::array<Ref<GameObject>, 2> GameModeRaceNo, GameModeRaceYes;
  std::array<Ref<GameObject>, 3> GameModeTankNo, GameModeTankYes;
  std::array<Ref<GameObject>, 3> TankMaps;  // the map groups of the three tank modes
  std::vector<Ref<GameObject>> VSButton;    // the two-team tournament, for 4 players
  Ref<GameObject> VSblackButton;            // its greyed stand-in for 2 and 3 players

  ClipPtr ButtonSound, ButtonBack, LockSound;
  Ref<AudioSource> Source;

  void Awake() override;
  void Start() override;

  void Player1();
  void Player2();
  void Player3();
  void Player4();
  void NeedBotYes();
  void NeedBotNo();
  void GameMode1Race();
  void GameMode2Race();
  void GameMode1Tank();
  void GameMode2Tank();
  void GameMode3Tank();
  void BackToMainMenu();
  void BackToPlayers();
  void TournamentButton();
  void TournamentRandom();
  void TournamentTanksRandom();
  void TournamentBigButton();
  void TournamentVSButton();
  void BackToTournaments();
  void BackToTournamentsVS();
  // Host bridge, request 14: unlocks `itemToUnlock`.
  void VideoRewarded();

  // A game button's handler by name ("SumoGameButton"...): sets the choice, then, when there are
  // panels, hides the game list and runs Player1.
  bool RunGameButton(std::string_view handler);
  // The same choice without starting it, for the game tiles' player-count chips.
  bool PrepareGame(std::string_view handler);

  // The thirteen game buttons a rewarded video can unlock, by object name.
  static bool IsLockableName(std::string_view name);

 private:
  GameObject* Panel(int index) const;
  void ShowPanel(int index, bool show);
  void PlayerCount(int count);
  void AfterCount(int count);
  void ChooseBots(int needBot);
  void MarkRaceMode(int mode);
  void ChooseTankMode(int mode);
  void LoadGame();
  void LoadMap(std::string_view scene);
  void ShowTournamentSetUp(const Ref<GameObject>& screen);
  void BackFromBots();
  void BackToTournamentsRandom();
  void BackToHub();
  void Play(const ClipPtr& clip);
};

}  // namespace sg
