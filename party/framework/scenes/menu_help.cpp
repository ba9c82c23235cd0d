#include <string>

#include "common/theme.h"
#include "party/framework/help_panel.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/menu_scene_parts.h"
#include "party/framework/scenes/party_ui.h"
#include "platform/ui/modal_panel.h"

namespace sg::menu_scene {

namespace {

// The four players' controls on the keyboard; gamepads drive the players in connection order.
struct ControlRow {
  const char* stick;
  const char* action;
};
constexpr ControlRow kControls[] = {
    {"W A S D", "Left Shift / Space"},
    {"↑ ← ↓ →", "Right Ctrl / Enter"},
    {"I J K L", "B"},
    {"Num 8 4 5 6", "Num 0"},
};

void AddRow(GameObject* card, int slot) {
  const float y = 190 - float(slot) * 110;
  GameObject* row =
      ui::MakeRect(card, "Row" + std::to_string(slot + 1), ui::Box::Centre({0, y}, {1380, 96}));
  ui::MakeImage(row, "Background", ui::Box::Fill(), PartySlots::Colour(slot).WithAlpha(0.18f),
                Sprite::Rounded(0.3f))
      ->raycastTarget = false;
  ui::MakeImage(row, "Figure", ui::Box::Centre({-620, 0}, {70, 80}), PartySlots::Colour(slot),
                Sprite::Icon("person"))
      ->raycastTarget = false;
  const std::string n = std::to_string(slot + 1);
  party_ui::Label(row, "Player", ui::Box::Centre({-430, 0}, {280, 80}),
                  "玩家 " + n + " · " + std::string(PartySlots::ChineseColourName(slot)),
                  "Player " + n + " · " + std::string(PartySlots::ColourName(slot)), 38,
                  theme::kInk, TextAnchor::kMiddleLeft);
  ui::MakeText(row, "Stick", ui::Box::Centre({40, 0}, {480, 80}), kControls[slot].stick, 40,
               theme::kInk)
      ->bold = true;
  ui::MakeText(row, "Action", ui::Box::Centre({480, 0}, {420, 80}), kControls[slot].action, 36,
               theme::kInk);
}

}  // namespace

void BuildHelp(GameObject* canvas, HelpPanel& help) {
  const ui::Modal modal = party_ui::Modal(canvas, "HelpPanel", {1500, 880});
  GameObject* card = modal.card;
  GameObject* layer = modal.layer;
  party_ui::Label(card, "Title", ui::Box::Centre({0, 370}, {1200, 90}), "操作说明 · Controls",
                  "Controls", 56, theme::kInk)
      ->bold = true;
  party_ui::Label(card, "StickHeader", ui::Box::Centre({40, 285}, {480, 50}), "移动 · Move", "Move",
                  32, theme::kGrey);
  party_ui::Label(card, "ActionHeader", ui::Box::Centre({480, 285}, {420, 50}), "动作 · Action",
                  "Action", 32, theme::kGrey);
  for (int slot = 0; slot < PartySlots::kCount; ++slot)
    AddRow(card, slot);
  party_ui::Label(
      card, "Notes", ui::Box::Centre({0, -262}, {1380, 150}),
      "手柄按连接顺序对应玩家 · 鼠标即触摸 · Esc 返回\n"
      "Gamepads join in connection order · the mouse is a touch · Esc goes back\n"
      "碰碰车 Bumper Cars: 动作键或角落按钮掉头 · the action key or corner button turns the car\n"
      "相扑 Sumo: 按住动作键或角落按钮冲刺 · hold the action key or corner button to charge\n"
      "按钮大战 Button Box: 动作键出拳 · punch · 海战 Sea Battle: 拉摇杆瞄准, 松开开炮 · pull, let "
      "go",
      "Gamepads join in connection order · the mouse is a touch · Esc goes back\n"
      "Sumo: hold the action key or corner button to charge\n"
      "Button Box: the action key punches · Sea Battle: pull the stick back, let go to fire",
      26, theme::kInk);
  modal.panel->closeButton =
      party_ui::ActionButton(card, "CloseHelp", ui::Box::Centre({0, -385}, {360, 90}), "知道了 OK",
                             "OK", theme::kMint, &help, "CloseHelp", 42);
  help.panel = layer;
  layer->SetActive(false);
}

}  // namespace sg::menu_scene
