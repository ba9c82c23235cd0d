/*
 * Builds the level's whole canvas in one pass and hands each piece to a component that runs it.
 * The components go onto the canvas first, because the later steps store objects in their fields
 * and bind buttons to them by method name. UI_Manager receives the level block, the ranking, the
 * two race buttons and the result panel, while UI_Transition receives the caption and the fade
 * animator. List rows are not made here: the lists get a prefab each and start out empty.
 */
#include "games/human_race/scenes/level_ui.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "common/vertical_stack.h"
#include "games/human_race/character_movement.h"
#include "games/human_race/level_pause.h"
#include "games/human_race/scenes/menu_widgets.h"
#include "games/human_race/ui_leader_panel.h"
#include "games/human_race/ui_manager.h"
#include "games/human_race/ui_player_info.h"
#include "games/human_race/ui_players_info.h"
#include "games/human_race/ui_transition.h"
#include "games/human_race/update_ranking.h"
#include "platform/graphics/animator.h"
#include "platform/ui/modal_panel.h"

namespace sg::human_scene {

namespace {

using ui::Box;

// The row heights also set the stacks' spacing below: 56 + 6 puts ranking rows 62 apart, and 74 +
// 8 puts leaderboard rows 82 apart. That 82 is written out again in the leaderboard's box height,
// so a new leader row height must be carried over there by hand.
constexpr Vec2 kRowSize{330, 56};
constexpr Vec2 kLeaderRowSize{640, 74};

// The function given to the prefab fills in a root object for the row, and UI_PlayerInfo keeps the
// parts that change: background, name and marker.
Prefab RankingRow() {
  return Prefab("PlayerInfo", [](GameObject& root) {
    root.SetLayer(5);
    auto* rect = root.AddComponent<RectTransform>();
    rect->sizeDelta = kRowSize;
    auto* bg = root.AddComponent<Image>();
    bg->sprite = Sprite::Rounded(0.3f);
    bg->raycastTarget = false;
    auto* row = root.AddComponent<UI_PlayerInfo>();
    row->bg = bg;
    Text* name =
        ui::MakeText(&root, "Name", Box::Fill(12), "", 30, theme::kPaper, TextAnchor::kMiddleLeft);
    row->playerName = name;
    Text* marker = ui::MakeText(&root, "Out", Box::At({1, 0.5f}, {-60, 0}, {110, 44}), "淘汰", 26,
                                theme::kPink);
    marker->bold = true;
    // The marker starts hidden. The row keeps its object rather than its Text, since it is the
    // object that is switched on and off.
    marker->gameObject().SetActive(false);
    row->text = &marker->gameObject();
  });
}

// Same pattern as RankingRow, with two columns in a 640 wide row: the place spans 15 to 125 from
// the left edge and the name 130 to 610, so a wider place column would run into the name.
Prefab LeaderRow() {
  return Prefab("LeaderPanel", [](GameObject& root) {
    root.SetLayer(5);
    auto* rect = root.AddComponent<RectTransform>();
    rect->sizeDelta = kLeaderRowSize;
    auto* bg = root.AddComponent<Image>();
    bg->sprite = Sprite::Rounded(0.3f);
    bg->color = Color::Rgb8(255, 255, 255, 40);
    bg->raycastTarget = false;
    auto* panel = root.AddComponent<UI_LeaderPanel>();
    panel->place =
        ui::MakeText(&root, "Place", Box::At({0, 0.5f}, {70, 0}, {110, 60}), "", 40, theme::kGold);
    panel->playerName = ui::MakeText(&root, "Name", Box::At({0, 0.5f}, {370, 0}, {480, 60}), "", 38,
                                     theme::kPaper, TextAnchor::kMiddleLeft);
  });
}

// Escape or a gamepad's Start while the level runs: resume, the level again, or the menu.
void BuildPausePanel(GameObject* canvas) {
  // The component sits on the canvas and not on the panel, so that it stays on an active object
  // while the panel is hidden.
  auto* pause = canvas->AddComponent<LevelPause>();
  const ui::Modal modal =
      ui::MakeModal(canvas, "PausePanel", {820, 760}, theme::kShade, theme::kNight);
  ui::MakeText(modal.card, "Title", Box::At({0.5f, 1}, {0, -100}, {700, 110}), "暂停 Paused", 70,
               theme::kGold)
      ->bold = true;
  Button* resume = ui::MakeButton(modal.card, "Resume", Box::Centre({0, 80}, {560, 150}),
                                  "继续 Resume", theme::kMint, 54, "play");
  resume->Bind(pause, "Resume");
  modal.panel->closeButton = resume;
  ui::MakeButton(modal.card, "RestartLevel", Box::Centre({0, -100}, {560, 130}), "重新开始 Restart",
                 theme::kAccent, 48)
      ->Bind(pause, "RestartLevel");
  ui::MakeButton(modal.card, "ToMenu", Box::Centre({0, -260}, {560, 130}), "主菜单 Menu",
                 theme::kGrey, 48, "back")
      ->Bind(pause, "ToMenu");
  pause->PausePanel = modal.layer;
  // Only the layer is switched off, and LevelPause holds that same layer in PausePanel.
  modal.layer->SetActive(false);
}

}  // namespace

// Call this after the runner has its CharacterMovement, since the speed button looks the component
// up at once. With a null runner the button is still made, but nothing is bound to it.
void BuildLevelUi(GameObject* playerRunner) {
  GameObject* canvas = ui::MakeCanvas();
  auto* manager = canvas->AddComponent<UI_Manager>();
  canvas->AddComponent<UpdateRanking>();
  auto* info = canvas->AddComponent<UI_PlayersInfo>();
  auto* transition = canvas->AddComponent<UI_Transition>();

  // Level caption and progress.
  GameObject* level = ui::MakeRect(canvas, "Level", Box::At({0.5f, 1}, {0, -150}, {1000, 240}));
  transition->text =
      ui::MakeText(level, "Caption", Box::At({0.5f, 1}, {0, -40}, {600, 80}), "", 56, theme::kInk);
  transition->text->bold = true;
  // The bar is placed from the block's centre and the caption from its top. In the 240 tall block
  // the caption covers 0 to 80 from the top and the bar 100 to 220, so they do not touch. Both are
  // children of the block, so the manager needs only the one reference to reach them together.
  BuildProgressDisplay(level, {0, -40});
  manager->level = level;

  // Live ranking.
  Text* title = ui::MakeText(canvas, "Ranking", Box::At({0, 1}, {200, -330}, {330, 50}), "排名", 34,
                             theme::kInk);
  title->bold = true;
  manager->ranking = &title->gameObject();
  // The title ends 355 below the canvas top and this box begins at 360. With a centred pivot the
  // 480 tall box would reach 240 higher and cover the title.
  Box rowsBox = Box::At({0, 1}, {200, -360}, {330, 480});
  rowsBox.pivot = {0.5f, 1};  // rows stack down from just under the title
  GameObject* rows = ui::MakeRect(canvas, "PlayersInfo", rowsBox);
  rows->AddComponent<VerticalStack>()->spacing = kRowSize.y + 6;
  info->infoPanel = rows;
  info->infoTemplate = RankingRow();
  manager->playersInfo = rows;

  // Buttons of the race.
  Button* speed = ui::MakeButton(canvas, "SpeedBtn", Box::At({1, 0}, {-200, 200}, {300, 150}),
                                 "加速", theme::kAccent, 50, "play");
  if (playerRunner != nullptr)
    speed->Bind(playerRunner->GetComponent<CharacterMovement>(), "MoveButton");
  manager->speedBtn = &speed->gameObject();
  Button* role = ui::MakeButton(canvas, "RoleBtn", Box::At({0, 0}, {200, 200}, {300, 150}), "角色",
                                theme::kViolet, 50, "person");
  // The role button and the result card's home button both call LoadLevel on the transition.
  role->Bind(transition, "LoadLevel");
  manager->roleBtn = &role->gameObject();

  // Game over: the leaderboard with the continue and home buttons.
  Image* panel = ui::MakeImage(canvas, "GameOverPanel", Box::Fill(), theme::kShade, Sprite::Rect());
  GameObject* card = &ui::MakeImage(&panel->gameObject(), "Card", Box::Centre({0, 40}, {820, 1320}),
                                    theme::kNight, Sprite::Rounded(0.08f))
                          ->gameObject();
  Text* resultTitle = ui::MakeText(card, "Title", Box::At({0.5f, 1}, {0, -90}, {700, 100}),
                                   "比赛结束", 70, theme::kGold);
  resultTitle->bold = true;
  manager->resultTitle = resultTitle;
  manager->resultCard = card->GetComponent<RectTransform>();
  manager->resultShade = panel;
  // Room for eight rows, the player and the seven bots of the level scene: 82 * 8 = 656. The board
  // runs from 170 to 826 below the card's top, and the next button starts at 985, so a larger
  // field of runners needs this height and the card checked again.
  Box boardBox = Box::At({0.5f, 1}, {0, -170}, {640, 82 * 8});
  boardBox.pivot = {0.5f, 1};  // rows stack down from under the title
  GameObject* board = ui::MakeRect(card, "LeaderBoard", boardBox);
  board->AddComponent<VerticalStack>()->spacing = kLeaderRowSize.y + 8;
  manager->leaderBoard = board;
  manager->leaderPanelTemplate = LeaderRow();
  Button* next = ui::MakeButton(card, "NextButton", Box::At({0.5f, 0}, {0, 260}, {560, 150}),
                                "下一场", theme::kMint, 56, "play");
  next->Bind(transition, "LoadRandomLevel");
  // Relies on MakeButton naming its text child "Label"; the manager keeps that text so that the
  // button's wording can change.
  manager->NextButtonText =
      next->gameObject().transform().Find("Label")->gameObject().GetComponent<Text>();
  Button* home = ui::MakeButton(card, "HomeButton", Box::At({0.5f, 0}, {0, 90}, {560, 130}),
                                "主菜单", theme::kGrey, 48, "back");
  home->Bind(transition, "LoadLevel");
  panel->gameObject().SetActive(false);
  manager->gameOverPanel = &panel->gameObject();

  // Later children are drawn over earlier ones, so the pause panel comes after the race controls
  // and the result panel, and the curtain comes last to cover them all.
  BuildPausePanel(canvas);
  transition->anim = BuildFadeCurtain(canvas);
}

}  // namespace sg::human_scene
