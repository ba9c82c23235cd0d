#include "party/framework/tournament/mini_game_stand_ins.h"

#include "common/theme.h"

namespace sg {

namespace {

std::vector<MiniGameMap> One(std::string scene) {
  return {{std::move(scene)}};
}

// A row without maps of its own in the menu: it loads its one scene at once.
MiniGameInfo Row(MiniGame id, std::string chinese, std::string english, MatchKind kind,
                 std::string tile, std::string handler, Color color, std::vector<MiniGameMap> maps,
                 TableKind table = TableKind::kFourColours) {
  MiniGameInfo row;
  row.id = id;
  row.chinese = std::move(chinese);
  row.english = std::move(english);
  row.kind = kind;
  row.table = table;
  row.icon = handler;
  row.color = color;
  row.tile = std::move(tile);
  row.handler = std::move(handler);
  row.maps = std::move(maps);
  for (const MiniGameMap& map : row.maps)
    row.scenes.push_back(map.scene);
  return row;
}

}  // namespace

std::vector<MiniGameInfo> MiniGameStandIns() {
  using M = MiniGame;
  using K = MatchKind;
  return {
      Row(M::kChickenCrossing, "小鸡过马路", "Chicken Crossing", K::kScore, "ChickenGame",
          "ChickenGameButton", Color::Rgb8(230, 170, 30), One("ChikkenGame")),
      Row(M::kBank, "金库", "Bank", K::kScore, "BankGame", "BankGameButton",
          Color::Rgb8(60, 150, 110), One("BankGame")),
  };
}

}  // namespace sg
