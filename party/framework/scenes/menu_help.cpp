/*
 * Builds the controls help as one modal card, filled from top to bottom: column headers, a row per
 * player, a line of notes, the games' own controls and the close button. The texts are display
 * only, so changing a key here does not change the input. BuildHelp gives the finished layer to
 * the HelpPanel, which is also the target of the close button. Positions are fixed numbers, so a
 * change to one block has to respect the space of its neighbours.
 */
#include <string>

#include "common/theme.h"
#include "party/framework/help_panel.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/menu_scene_parts.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/tournament/party_mini_games.h"
#include "platform/ui/modal_panel.h"

namespace sg::menu_scene {

namespace {

// The four players' controls on the keyboard; gamepads drive the players in connection order.
struct ControlRow {
  const char* stick;
  const char* action;
};
// Indexed by slot, so the order must follow PartySlots and there must be a row for every slot.
constexpr ControlRow kControls[] = {
    {"W A S D", "Left Shift / Space"},
    {"↑ ← ↓ →", "Right Ctrl / Enter"},
    {"I J K L", "B"},
    {"Num 8 4 5 6", "Num 0"},
};

void AddRow(GameObject* card, int slot) {
  // Rows are 76 high with a pitch of 84, so slots 0 to 3 lie at 330, 246, 162 and 78. The last one
  // ends at 40, just above the notes.
  const float y = 330 - float(slot) * 84;
  GameObject* row =
      ui::MakeRect(card, "Row" + std::to_string(slot + 1), ui::Box::Centre({0, y}, {1560, 76}));
  ui::MakeImage(row, "Background", ui::Box::Fill(), PartySlots::Colour(slot).WithAlpha(0.18f),
                Sprite::Rounded(0.3f))
      ->raycastTarget = false;
  ui::MakeImage(row, "Figure", ui::Box::Centre({-700, 0}, {60, 68}), PartySlots::Colour(slot),
                Sprite::Icon("person"))
      ->raycastTarget = false;
  const std::string n = std::to_string(slot + 1);
  party_ui::Label(row, "Player", ui::Box::Centre({-500, 0}, {300, 70}),
                  "玩家 " + n + " · " + std::string(PartySlots::ChineseColourName(slot)),
                  "Player " + n + " · " + std::string(PartySlots::ColourName(slot)), 34,
                  theme::kInk, TextAnchor::kMiddleLeft);
  // The key columns at 40 and 520 use the same x and width as the two headers in BuildHelp; move
  // them together.
  ui::MakeText(row, "Stick", ui::Box::Centre({40, 0}, {480, 70}), kControls[slot].stick, 36,
               theme::kInk)
      ->bold = true;
  ui::MakeText(row, "Action", ui::Box::Centre({520, 0}, {420, 70}), kControls[slot].action, 32,
               theme::kInk);
}

// One line per built game that has controls of its own, in catalogue order, in two columns
// below the players' rows.
void AddGameLines(GameObject* card) {
  // Eight rows run from -62 down to -391. A ninth would lie at -438, on top of the close button.
  constexpr int kRows = 8;
  int index = 0;
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    if (!game.built || game.controlsEnglish.empty())
      continue;
    // Only games that get a line are counted, so skipped ones leave no gap. Index 7 ends the left
    // column, and index 8 starts the right one at -62 again.
    const float x = index < kRows ? -395 : 395;
    const float y = -62 - float(index % kRows) * 47;
    party_ui::Label(card, "Game" + std::to_string(index + 1), ui::Box::Centre({x, y}, {770, 46}),
                    game.controlsChinese, game.controlsEnglish, 30, theme::kInk,
                    TextAnchor::kMiddleLeft);
    // Stops after 16 lines, when both columns are full.
    if (++index == 2 * kRows)
      break;
  }
}

}  // namespace

void BuildHelp(GameObject* canvas, HelpPanel& help) {
  const ui::Modal modal = party_ui::Modal(canvas, "HelpPanel", {1720, 1030});
  GameObject* card = modal.card;
  GameObject* layer = modal.layer;
  party_ui::Label(card, "Title", ui::Box::Centre({0, 460}, {1200, 80}), "操作说明 · Controls",
                  "Controls", 52, theme::kInk)
      ->bold = true;
  party_ui::Label(card, "StickHeader", ui::Box::Centre({40, 397}, {480, 44}), "移动 · Move", "Move",
                  30, theme::kGrey);
  party_ui::Label(card, "ActionHeader", ui::Box::Centre({520, 397}, {420, 44}), "动作 · Action",
                  "Action", 30, theme::kGrey);
  for (int slot = 0; slot < PartySlots::kCount; ++slot)
    AddRow(card, slot);
  party_ui::Label(card, "Notes", ui::Box::Centre({0, 4}, {1560, 44}),
                  "手柄按连接顺序对应玩家 · 角落按钮即动作键 · 鼠标即触摸 · Esc 返回",
                  "Gamepads join in order · the corner button is action · the mouse is a touch · "
                  "Esc goes back",
                  28, theme::kInk);
  AddGameLines(card);
  modal.panel->closeButton =
      party_ui::ActionButton(card, "CloseHelp", ui::Box::Centre({0, -450}, {340, 80}), "知道了 OK",
                             "OK", theme::kMint, &help, "CloseHelp", 42);
  // The whole modal layer is stored, not the card, so toggling it takes everything around the card
  // along.
  help.panel = layer;
  layer->SetActive(false);
}

}  // namespace sg::menu_scene
