/*
 * Drives the party menu as a set of panels and a few remembered choices. A game button looks its
 * game up in the catalogue and records a map panel or a scene; the player count follows, then for
 * two or three players the bots question, unless the game is soccer. The last step opens the panel
 * or loads the scene. Tournaments take the same path, with the tournament-kinds panel in place of
 * the maps. needMap, GameNum, LevelName and IsSoccer carry the choice between handlers, so a game
 * or tournament must be chosen before a player count.
 */
#include "party/framework/menu_controller.h"

#include <algorithm>
#include <optional>

#include "party/framework/party_keys.h"
#include "party/framework/tournament/party_mini_games.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/engine/application.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "shell/ads/show_ads.h"
#include "shell/routing.h"
#include "shell/service.h"
#include "shell/settings/options_intro.h"

namespace sg {

Ref<MenuController> MenuController::instance;
Ref<GameObject> MenuController::itemToUnlock;
// Static, so it outlives the menu object: it holds the map panel to reopen when the menu next
// starts.
int MenuController::isOpenMap = 0;

namespace {

// Indices into Cam. The map panels and the tournament kinds also serve as values of GameNum, so
// the order of Cam must match these numbers.
constexpr int kGameList = 0;
constexpr int kPlayerCount = 1;
constexpr int kRunMaps = 2;
constexpr int kTankMaps = 3;
constexpr int kRaceMaps = 4;
constexpr int kTournamentKinds = 5;

// What a game button chooses, from the mini-game catalogue. Games with maps continue to their
// map panel (`panel`); the others load `scene` at once.
struct GameChoice {
  int panel;  // 0: no map panel
  std::string scene;
  bool soccer;
};

// Gives no choice for an unknown handler or a game without scenes, which makes front() valid
// below. For a game with maps the scene goes unused, as the map buttons name their own.
std::optional<GameChoice> FindGame(std::string_view handler) {
  const MiniGameInfo* game = PartyMiniGames::OfHandler(handler);
  if (game == nullptr || game->handler != handler || game->scenes.empty())
    return std::nullopt;
  return GameChoice{game->mapPanel, game->scenes.front(), game->id == MiniGame::kSoccer};
}

// VideoRewarded writes unlock marks for these names alone, so a new lockable game button must have
// its object name added here.
constexpr std::string_view kLockableNames[] = {
    "TanBall", "RacingCar", "PushBady", "Colors",    "BankGame", "Mora",   "ChickenGame",
    "Tanks",   "SeaBattle", "BombGame", "NinjaGame", "FootBall", "RunAnte"};

}  // namespace

MenuController::MenuController() {
  Expose("Player1", [this] { Player1(); });
  Expose("Player2", [this] { Player2(); });
  Expose("Player3", [this] { Player3(); });
  Expose("Player4", [this] { Player4(); });
  Expose("NeedBotYes", [this] { NeedBotYes(); });
  Expose("NeedBotNo", [this] { NeedBotNo(); });
  Expose("GameMode1Race", [this] { GameMode1Race(); });
  Expose("GameMode2Race", [this] { GameMode2Race(); });
  Expose("GameMode1Tank", [this] { GameMode1Tank(); });
  Expose("GameMode2Tank", [this] { GameMode2Tank(); });
  Expose("GameMode3Tank", [this] { GameMode3Tank(); });
  Expose("BackToMainMenu", [this] { BackToMainMenu(); });
  Expose("BackToPlayers", [this] { BackToPlayers(); });
  Expose("TournamentButton", [this] { TournamentButton(); });
  Expose("TournamentRandom", [this] { TournamentRandom(); });
  Expose("TournamentTanksRandom", [this] { TournamentTanksRandom(); });
  Expose("TournamentBigButton", [this] { TournamentBigButton(); });
  Expose("TournamentVSButton", [this] { TournamentVSButton(); });
  Expose("BackToTournaments", [this] { BackToTournaments(); });
  Expose("BackToTournamentsVS", [this] { BackToTournamentsVS(); });
  Expose("VideoRewarded", [this] { VideoRewarded(); });
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    if (!game.handler.empty()) {
      // The callback keeps its own copy of the handler name, as it runs long after this loop.
      const std::string handler = game.handler;
      Expose(handler, [this, handler] { RunGameButton(handler); });
    }
    if (game.mapButton.empty())
      continue;
    for (size_t i = 0; i < game.scenes.size(); ++i) {
      const std::string scene = game.scenes[i];
      // Buttons count from 1 and scenes from 0, so the button ending in "1" loads scenes[0].
      Expose(game.mapButton + std::to_string(i + 1), [this, scene] { LoadMap(scene); });
    }
  }
  // Ways out that the menu's screens need besides the handlers above.
  Expose("BackFromBots", [this] { BackFromBots(); });
  Expose("BackToTournamentsRandom", [this] { BackToTournamentsRandom(); });
  Expose("BackToHub", [this] { BackToHub(); });
}

bool MenuController::IsLockableName(std::string_view name) {
  return std::find(std::begin(kLockableNames), std::end(kLockableNames), name) !=
         std::end(kLockableNames);
}

void MenuController::Awake() {
  instance = this;
  // Preferences that must not carry over from an earlier match are removed before the player makes
  // new choices.
  for (std::string_view key : party_keys::kClearedByMenu)
    PlayerPrefs::DeleteKey(key);
  if (!Source) {
    Source = gameObject().GetComponent<AudioSource>();
    if (!Source)
      Source = gameObject().AddComponent<AudioSource>();
  }
  Application::SetTargetFrameRate(60);
}

void MenuController::Start() {
  // The time scale outlives a scene change, so a pause or slow motion left by a match is undone
  // here.
  Time::SetTimeScale(1);
  ShowPanel(kGameList, true);
  // Reopening goes through the game button, which sets needMap and GameNum, stores one player and
  // ends on the map panel, just as a press would.
  const int reopen = isOpenMap;
  if (reopen == kRaceMaps)
    RunGameButton("RaceGameButton");
  else if (reopen == kTankMaps)
    RunGameButton("TankGameButton");
  else if (reopen == kRunMaps)
    RunGameButton("StickmanRun");
  // Cleared once used, so the next visit starts on the game list.
  if (reopen == kRaceMaps || reopen == kTankMaps || reopen == kRunMaps)
    isOpenMap = 0;
}

GameObject* MenuController::Panel(int index) const {
  if (index < 0 || index >= int(Cam.size()))
    return nullptr;
  return Cam[index].get();
}

// An index outside Cam or an unset panel is ignored, so a menu with fewer panels still works.
void MenuController::ShowPanel(int index, bool show) {
  if (GameObject* panel = Panel(index))
    panel->SetActive(show);
}

void MenuController::Play(const ClipPtr& clip) {
  if (Source && clip)
    Source->PlayOneShot(clip);
}

// Records the choice without sound, panel changes or loading, for callers that run a player-count
// handler next. False means the handler is unknown and nothing has changed.
bool MenuController::PrepareGame(std::string_view handler) {
  const std::optional<GameChoice> game = FindGame(handler);
  if (!game)
    return false;
  needMap = game->panel != 0;
  // A game with maps leaves LevelName and IsSoccer as they were, since its scene comes from a map
  // button.
  if (needMap) {
    GameNum = game->panel;
  } else {
    LevelName = std::string(game->scene);
    IsSoccer = game->soccer;
  }
  return true;
}

// Does the whole press: records the choice, leaves the game list and continues as one player,
// which opens the map panel or loads the scene at once.
bool MenuController::RunGameButton(std::string_view handler) {
  const std::optional<GameChoice> game = FindGame(handler);
  if (!game)
    return false;
  needMap = game->panel != 0;
  if (needMap)
    GameNum = game->panel;
  else
    LevelName = std::string(game->scene);
  // The flag is raised here but not lowered; the two back handlers, BackToMainMenu and
  // BackToPlayers, clear it.
  if (game->soccer)
    IsSoccer = true;
  Play(ButtonSound);
  // A menu without panels stops after recording the choice; the press still counts as handled, but
  // nothing loads.
  if (Cam.empty()) {
    Haptics::Selection();
    return true;
  }
  ShowPanel(kGameList, false);
  Player1();
  return true;
}

void MenuController::LoadGame() {
  ShowAds::HideBanner();
  // An empty name means no game without maps has been chosen, so there is nothing to load.
  if (!LevelName.empty())
    SceneManager::LoadScene(LevelName);
}

void MenuController::LoadMap(std::string_view scene) {
  Play(ButtonSound);
  ShowAds::HideBanner();
  SceneManager::LoadScene(scene);
  Haptics::Selection();
}

// Runs before AfterCount, because that may load the match scene and the stored count must be in
// place by then.
void MenuController::PlayerCount(int count) {
  Play(ButtonSound);
  PlayerPrefs::SetInt(party_keys::kPlayerNumers, count);
}

// Decides what follows the count. Two players on a game without maps get the bots question, two
// players on soccer load at once, and four players on a game with maps go straight to panel
// GameNum.
void MenuController::AfterCount(int count) {
  // One and four players never need the bots question.
  if (count == 1 || count == 4) {
    if (needMap) {
      ShowPanel(kPlayerCount, false);
      ShowPanel(GameNum, true);
    } else {
      LoadGame();
    }
  } else if (IsSoccer) {
    LoadGame();
  } else {
    ShowPanel(kPlayerCount, false);
    SetActive(BotsCam, true);
  }
  const bool fourPlayers = count == 4;
  // The team tournament needs four players: its buttons show for four, and the black one stands in
  // for two or three. One player leaves both as they were.
  if (count != 1) {
    SetActive(VSblackButton, !fourPlayers);
    for (const Ref<GameObject>& vs : VSButton)
      SetActive(vs, fourPlayers);
  }
  Haptics::Selection();
}

void MenuController::Player1() {
  PlayerCount(1);
  AfterCount(1);
}
void MenuController::Player2() {
  PlayerCount(2);
  AfterCount(2);
}
void MenuController::Player3() {
  PlayerCount(3);
  AfterCount(3);
}
void MenuController::Player4() {
  PlayerCount(4);
  AfterCount(4);
}

// Stores the answer first, then takes the step AfterCount put off: the map panel or the scene.
void MenuController::ChooseBots(int needBot) {
  Play(ButtonSound);
  PlayerPrefs::SetInt(party_keys::kNeedBot, needBot);
  if (needMap) {
    SetActive(BotsCam, false);
    ShowPanel(GameNum, true);
  } else {
    LoadGame();
  }
  Haptics::Selection();
}

void MenuController::NeedBotYes() {
  ChooseBots(1);
}
void MenuController::NeedBotNo() {
  ChooseBots(0);
}

// The mode counts from 0, one less than the number in the handler's name. Marks and stored value
// change together, so the panel shows what the race will read.
void MenuController::MarkRaceMode(int mode) {
  for (int i = 0; i < 2; ++i) {
    SetActive(GameModeRaceYes[i], i == mode);
    SetActive(GameModeRaceNo[i], i != mode);
  }
  PlayerPrefs::SetInt(party_keys::kGameMode, mode);
}

void MenuController::GameMode1Race() {
  Play(ButtonSound);
  MarkRaceMode(0);
}
void MenuController::GameMode2Race() {
  Play(ButtonSound);
  MarkRaceMode(1);
}

// Expects 0 to 2, as the mode indexes the group table. Unlike the race mode nothing is stored; the
// choice takes effect through which map group is on offer.
void MenuController::ChooseTankMode(int mode) {
  Play(ButtonSound);
  for (int i = 0; i < 3; ++i) {
    SetActive(GameModeTankYes[i], i == mode);
    SetActive(GameModeTankNo[i], i != mode);
  }
  // The groups are not in mode order: mode 2 shows group 2 and mode 3 group 1.
  static constexpr int kGroupOfMode[] = {0, 2, 1};
  // GameMode2Tank passes 1, so the group at index 2 is the one left visible.
  for (int g = 0; g < 3; ++g)
    SetActive(TankMaps[g], g == kGroupOfMode[mode]);
}

void MenuController::GameMode1Tank() {
  ChooseTankMode(0);
}
void MenuController::GameMode2Tank() {
  ChooseTankMode(1);
}
void MenuController::GameMode3Tank() {
  ChooseTankMode(2);
}

void MenuController::BackToMainMenu() {
  Play(ButtonBack);
  if (!Cam.empty()) {
    ShowPanel(kGameList, true);
    ShowPanel(kPlayerCount, false);
  }
  // A tournament flag or bots answer left set would otherwise carry over into the next single
  // game.
  PlayerPrefs::SetInt(party_keys::kTournament, 0);
  PlayerPrefs::SetInt(party_keys::kNeedBot, 0);
  IsSoccer = false;
  Haptics::Selection();
}

void MenuController::BackToPlayers() {
  Play(ButtonSound);
  // Puts the race mode back to the first one, so marks and preference agree when the maps open
  // again.
  MarkRaceMode(0);
  IsSoccer = false;
  Play(ButtonBack);
  if (!Cam.empty()) {
    ShowPanel(kPlayerCount, true);
    // GameNum still names the panel opened last, be it a map panel or the tournament kinds.
    ShowPanel(GameNum, false);
  }
  PlayerPrefs::SetInt(party_keys::kNeedBot, 0);
  Haptics::Selection();
}

void MenuController::TournamentButton() {
  // Sets the tournament kinds up as if they were a map panel, so AfterCount and ChooseBots lead
  // there without a case of their own.
  needMap = true;
  GameNum = kTournamentKinds;
  Play(ButtonSound);
  if (!Cam.empty()) {
    ShowPanel(kGameList, false);
    ShowPanel(kPlayerCount, true);
  }
  PlayerPrefs::SetInt(party_keys::kTournament, 1);
  Haptics::Selection();
}

// Shared by the four kinds of tournament, which differ just in the screen they open.
void MenuController::ShowTournamentSetUp(const Ref<GameObject>& screen) {
  Play(ButtonSound);
  ShowPanel(kTournamentKinds, false);
  SetActive(screen, true);
  Haptics::Selection();
}

void MenuController::TournamentRandom() {
  ShowTournamentSetUp(RandomCamera);
}
void MenuController::TournamentTanksRandom() {
  ShowTournamentSetUp(RandomTanksCamera);
}
void MenuController::TournamentBigButton() {
  ShowTournamentSetUp(BigTournamentCamera);
}
void MenuController::TournamentVSButton() {
  ShowTournamentSetUp(VSTournamentCamera);
}

void MenuController::BackToTournaments() {
  Play(ButtonBack);
  ShowPanel(kTournamentKinds, true);
  SetActive(BigTournamentCamera, false);
  Haptics::Selection();
}

void MenuController::BackToTournamentsVS() {
  Play(ButtonBack);
  ShowPanel(kTournamentKinds, true);
  SetActive(VSTournamentCamera, false);
  Haptics::Selection();
}

void MenuController::BackToTournamentsRandom() {
  Play(ButtonBack);
  ShowPanel(kTournamentKinds, true);
  // Two set-up screens share this way back, so both are hidden whichever was open.
  SetActive(RandomCamera, false);
  SetActive(RandomTanksCamera, false);
  Haptics::Selection();
}

void MenuController::BackFromBots() {
  Play(ButtonBack);
  SetActive(BotsCam, false);
  // The question covers the panel it was asked from; from the player-count panel nothing else
  // is showing, so that panel comes back.
  const bool anyShowing = std::any_of(
      Cam.begin(), Cam.end(), [](const Ref<GameObject>& p) { return p && p->activeSelf(); });
  if (!anyShowing)
    ShowPanel(kPlayerCount, true);
  Haptics::Selection();
}

void MenuController::BackToHub() {
  Play(ButtonBack);
  Haptics::Selection();
  Routing::ReturnToHubByLayout(Service::instance.get());
}

void MenuController::VideoRewarded() {
  // The button may be gone by the time the reward arrives; the name is then empty, matches no
  // lockable name, and no mark is written.
  const std::string name = itemToUnlock ? itemToUnlock->name() : std::string();
  // The name is stored under itself, the form LockButton::locked tests for.
  if (IsLockableName(name) && !PlayerPrefs::HasKey(name))
    PlayerPrefs::SetString(name, name);
  Play(LockSound);
  // Forgotten after use, so a second reward without a new press unlocks nothing.
  itemToUnlock = nullptr;
}

}  // namespace sg
