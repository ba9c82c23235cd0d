/*
 * Describes the bank game as one catalogue row and adds it to the shared list. The row's single
 * map carries BuildBankScene itself, so whoever opens the map can build the scene from the row.
 */
#include "party/minigames/bank/bank_registration.h"

#include "party/minigames/bank/scenes/bank_scene.h"

namespace sg {

MiniGameInfo BankRow() {
  MiniGameInfo row;
  row.id = MiniGame::kBank;
  row.chinese = "金库";
  row.english = "Bank";
  row.kind = MatchKind::kScore;
  row.table = TableKind::kFourColours;
  row.icon = "BankGameButton";
  row.color = Color::Rgb8(60, 150, 110);
  row.tile = "BankGame";
  row.handler = "BankGameButton";
  row.maps = {{"BankGame", "", "", BuildBankScene}};
  row.built = true;
  row.controlsChinese = "银行: 把钱袋送进自己的银行";
  row.controlsEnglish = "Bank: carry money bags to your own bank";
  return row;
}

void RegisterBank() {
  PartyMiniGames::Register(BankRow());
}

}  // namespace sg
