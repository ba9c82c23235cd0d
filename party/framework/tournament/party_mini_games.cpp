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

MiniGameInfo Game(MiniGame id, std::string_view chinese, std::string_view english,
                  std::string_view icon, Color color, std::vector<std::string> scenes,
                  TableKind table = TableKind::kFourColours) {
  return {id, chinese, english, icon, color, std::move(scenes), table};
}

std::vector<std::string> One(std::string scene) {
  return {std::move(scene)};
}

std::vector<MiniGameInfo> MakeCatalogue() {
  using M = MiniGame;
  const Color tankGreen = Color::Rgb8(90, 120, 70);
  const std::vector<std::string> runMaps = {"SampleScene", "RunMap2", "RunMap3", "RunMap4"};
  return {
      Game(M::kCarRace, "赛车", "Car Race", "RaceGameButton", party_colors::kRed,
           Numbered("RaceMap", 6)),
      Game(M::kTankBattle, "坦克大战", "Tanks", "TankGameButton", tankGreen,
           Numbered("TankMap", 8)),
      Game(M::kStickmanRun, "火柴人跑酷", "Stickman Run", "StickmanRun", party_colors::kBlue,
           runMaps),
      Game(M::kSoccer, "足球", "Soccer", "SoccerGameButton", party_colors::kGreen, One("Soccer"),
           TableKind::kTwoTeams),
      Game(M::kSumo, "相扑", "Sumo", "SumoGameButton", theme::kAccent, One("Sumo")),
      Game(M::kSeaBattle, "海战", "Sea Battle", "SeaBattleGameButton", Color::Rgb8(40, 110, 170),
           One("SeaBattle")),
      Game(M::kGhost, "抓鬼", "Ghost", "GhostGameButton", theme::kViolet, One("Ghost")),
      Game(M::kBumperCars, "碰碰车", "Bumper Cars", "BumperGameButton", theme::kPink,
           One("Bumpercar")),
      Game(M::kColorDash, "颜色冲刺", "Color Dash", "ColorGameButton", theme::kMint,
           One("ColorDash")),
      Game(M::kButtonBox, "按钮大战", "Button Box", "BoxGameButton", Color::Rgb8(200, 80, 80),
           One("BoxGame")),
      Game(M::kNinja, "忍者", "Ninja", "NinjaGameButton", Color::Rgb8(70, 70, 90), One("Ninja")),
      Game(M::kChickenCrossing, "小鸡过马路", "Chicken Crossing", "ChickenGameButton",
           Color::Rgb8(230, 170, 30), One("ChikkenGame")),
      Game(M::kBank, "金库", "Bank", "BankGameButton", Color::Rgb8(60, 150, 110), One("BankGame")),
      Game(M::kBomber, "炸弹人", "Bomber", "BombGameButton", Color::Rgb8(120, 90, 180),
           One("BomberGame")),
      Game(M::kTankDeathmatch, "坦克死斗", "Tank Deathmatch", "TankGameButton", tankGreen,
           Numbered("TankDeathmatch", 2), TableKind::kNone),
      Game(M::kTankFlag, "坦克夺旗", "Capture the Flag", "TankGameButton", tankGreen,
           Numbered("TankFlag", 3), TableKind::kTwoTeams),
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
