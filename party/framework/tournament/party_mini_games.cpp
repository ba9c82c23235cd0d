#include "party/framework/tournament/party_mini_games.h"

#include <algorithm>

#include "common/theme.h"
#include "shell/scene_names.h"

namespace sg {

namespace {

std::vector<std::string> Numbered(const std::string& prefix, int count) {
  std::vector<std::string> scenes;
  for (int i = 1; i <= count; ++i)
    scenes.push_back(prefix + std::to_string(i));
  return scenes;
}

std::vector<MiniGameInfo> MakeCatalogue() {
  using T = TableKind;
  const Color tankGreen = Color::Rgb8(90, 120, 70);
  return {
      {MiniGame::kCarRace, "赛车", "Car Race", "RaceGameButton", party_colors::kRed,
       Numbered("RaceMap", 6), T::kFourColours},
      {MiniGame::kTankBattle, "坦克大战", "Tanks", "TankGameButton", tankGreen,
       Numbered("TankMap", 8), T::kFourColours},
      {MiniGame::kStickmanRun, "火柴人跑酷", "Stickman Run", "StickmanRun", party_colors::kBlue,
       {"SampleScene", "RunMap2", "RunMap3", "RunMap4"}, T::kFourColours},
      {MiniGame::kSoccer, "足球", "Soccer", "SoccerGameButton", party_colors::kGreen, {"Soccer"},
       T::kTwoTeams},
      {MiniGame::kSumo, "相扑", "Sumo", "SumoGameButton", theme::kAccent, {"Sumo"},
       T::kFourColours},
      {MiniGame::kSeaBattle, "海战", "Sea Battle", "SeaBattleGameButton",
       Color::Rgb8(40, 110, 170), {"SeaBattle"}, T::kFourColours},
      {MiniGame::kGhost, "抓鬼", "Ghost", "GhostGameButton", theme::kViolet, {"Ghost"},
       T::kFourColours},
      {MiniGame::kBumperCars, "碰碰车", "Bumper Cars", "BumperGameButton", theme::kPink,
       {"Bumpercar"}, T::kFourColours},
      {MiniGame::kColorDash, "颜色冲刺", "Color Dash", "ColorGameButton", theme::kMint,
       {"ColorDash"}, T::kFourColours},
      {MiniGame::kButtonBox, "按钮大战", "Button Box", "BoxGameButton", Color::Rgb8(200, 80, 80),
       {"BoxGame"}, T::kFourColours},
      {MiniGame::kNinja, "忍者", "Ninja", "NinjaGameButton", Color::Rgb8(70, 70, 90), {"Ninja"},
       T::kFourColours},
      {MiniGame::kChickenCrossing, "小鸡过马路", "Chicken Crossing", "ChickenGameButton",
       Color::Rgb8(230, 170, 30), {"ChikkenGame"}, T::kFourColours},
      {MiniGame::kBank, "金库", "Bank", "BankGameButton", Color::Rgb8(60, 150, 110), {"BankGame"},
       T::kFourColours},
      {MiniGame::kBomber, "炸弹人", "Bomber", "BombGameButton", Color::Rgb8(120, 90, 180),
       {"BomberGame"}, T::kFourColours},
      {MiniGame::kTankDeathmatch, "坦克死斗", "Tank Deathmatch", "TankGameButton", tankGreen,
       Numbered("TankDeathmatch", 2), T::kNone},
      {MiniGame::kTankFlag, "坦克夺旗", "Capture the Flag", "TankGameButton", tankGreen,
       Numbered("TankFlag", 3), T::kTwoTeams},
  };
}

}  // namespace

const std::vector<MiniGameInfo>& PartyMiniGames::All() {
  static const std::vector<MiniGameInfo> catalogue = MakeCatalogue();
  return catalogue;
}

const MiniGameInfo& PartyMiniGames::Info(MiniGame game) {
  // The catalogue is in enum order.
  return All()[static_cast<size_t>(game)];
}

const MiniGameInfo* PartyMiniGames::OfScene(std::string_view scene) {
  for (const MiniGameInfo& game : All()) {
    if (std::find(game.scenes.begin(), game.scenes.end(), scene) != game.scenes.end())
      return &game;
  }
  return nullptr;
}

std::string PartyMiniGames::Title(std::string_view scene, bool english) {
  const MiniGameInfo* game = OfScene(scene);
  if (game == nullptr)
    return std::string(scene);
  std::string number;
  if (game->scenes.size() > 1) {
    const auto at = std::find(game->scenes.begin(), game->scenes.end(), scene);
    number = " " + std::to_string(at - game->scenes.begin() + 1);
  }
  const std::string inEnglish = std::string(game->english) + number;
  if (english)
    return inEnglish;
  return std::string(game->chinese) + number + " · " + inEnglish;
}

std::string_view PartyMiniGames::TableScene(TableKind table) {
  switch (table) {
    case TableKind::kFourColours:
      return scenes::kTournament;
    case TableKind::kTwoTeams:
      return scenes::kTournamentVS;
    case TableKind::kNone:
      break;
  }
  return {};
}

}  // namespace sg
