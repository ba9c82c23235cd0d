/*
 * Builds the match's interface in code: one canvas with the menu, the in-game panel and the two
 * end cards, and a second canvas with the markers. BuildHud creates the UIManager and the Menu
 * first, because the panel builders bind their buttons to those two objects. Each panel builder
 * returns the object that shows or hides its whole screen, and BuildHud stores it in the
 * UIManager. The menu is left active while the other three are switched off as they are finished,
 * so the menu is the screen that shows first.
 */
#include "games/crowd/scenes/crowd_hud.h"

#include <string>

#include "common/off_screen_marker.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/crowd/crowd_manager.h"
#include "games/crowd/drag_pad.h"
#include "games/crowd/game_timer.h"
#include "games/crowd/in_game.h"
#include "games/crowd/indicator.h"
#include "games/crowd/killed_by.h"
#include "games/crowd/menu.h"
#include "games/crowd/time_out.h"
#include "games/crowd/ui_manager.h"
#include "platform/graphics/camera.h"
#include "platform/ui/input_field.h"
#include "platform/ui/modal_panel.h"
#include "shell/service.h"
#include "shell/settings/in_text_language.h"

namespace sg::crowd_scene {

namespace {

using ui::Box;

// Hangs from the top left corner with its middle 230 / 2 = 115 units down, halfway through the
// strip.
Button* BackButton(GameObject* parent, UIManager& ui) {
  Button* back = ui::MakeButton(parent, "Back", Box::At({0, 1}, {110, -kTopBar / 2}, {150, 120}),
                                "", theme::kGrey, 40, "back");
  back->Bind(&ui, "Back");
  return back;
}

GameObject* BuildMenu(GameObject* canvas, UIManager& ui, Menu& menu) {
  GameObject* panel = ui::MakeRect(canvas, "MenuPanel", Box::Fill());
  ui::MakeImage(panel, "TopBar", Box::At({0.5f, 1}, {0, -kTopBar / 2}, {1080, kTopBar}),
                theme::kInk.WithAlpha(0.85f), Sprite::Rect())
      ->raycastTarget = false;
  Text* title = ui::MakeOutlinedText(panel, "Title", Box::At({0.5f, 1}, {0, -330}, {1000, 160}),
                                     "人群大战", 120, theme::kGold);
  title->bold = true;
  Translate(title, "Crowd City");
  Translate(ui::MakeOutlinedText(panel, "Caption", Box::At({0.5f, 1}, {0, -440}, {1000, 80}),
                                 "带领人群, 抢走对手的人!", 48),
            "Lead a crowd, steal your rivals' people!");

  // Name: the field shows the stored name and the hint; the button draws one.
  GameObject* names = ui::MakeRect(panel, "NamePanel", Box::At({0.5f, 0}, {0, 760}, {900, 120}));
  // The field covers 0 to 720 of the 900 units and the button 745 to 895, which leaves a gap of
  // 25. Widening either one means moving the other.
  Image* fieldBack = ui::MakeImage(names, "NameField", Box::At({0, 0.5f}, {360, 0}, {720, 110}),
                                   theme::kPaper, Sprite::Rounded(0.3f));
  auto* field = fieldBack->gameObject().AddComponent<InputField>();
  field->characterLimit = 24;
  field->textComponent =
      ui::MakeText(&fieldBack->gameObject(), "Text", Box::Fill(20), "", 44, theme::kInk);
  menu.nameTxt = field;
  menu.inputtext = field->textComponent;
  Button* random = ui::MakeButton(names, "RandomName", Box::At({1, 0.5f}, {-80, 0}, {150, 110}),
                                  "随机", theme::kViolet, 40);
  random->Bind(&menu, "LoadPlayerName");
  Translate(random, "Random");

  // Skin: arrows either side of the player's leader, who stands in the middle of the view.
  Button* left = ui::MakeButton(panel, "Left", Box::At({0, 0.5f}, {110, -40}, {150, 150}), "<",
                                theme::kInk.WithAlpha(0.6f), 80);
  left->Bind(&menu, "Left");
  Button* right = ui::MakeButton(panel, "Right", Box::At({1, 0.5f}, {-110, -40}, {150, 150}), ">",
                                 theme::kInk.WithAlpha(0.6f), 80);
  right->Bind(&menu, "Right");

  Button* play = ui::MakeButton(panel, "Play", Box::At({0.5f, 0}, {0, 540}, {700, 190}), "开始",
                                theme::kAccent, 84, "play");
  play->Bind(&menu, "PlayBtnPress");
  Translate(play, "Play");
  Button* video = ui::MakeButton(panel, "VideoBtn", Box::At({0.5f, 0}, {0, 330}, {640, 130}),
                                 "看视频 人数+2", theme::kPink, 46, "play");
  video->Bind(&menu, "VideoBtn");
  Translate(video, "Video: +2 people");
  menu.ShopVideoBtn = &video->gameObject();
  video->gameObject().SetActive(false);
  BackButton(panel, ui);
  return panel;
}

// The pad goes back through padOut because the return value is the panel. padOut must not be null:
// it is written without a test.
GameObject* BuildInGame(GameObject* canvas, UIManager& ui, DragPad** padOut) {
  GameObject* panel = ui::MakeRect(canvas, "InGamePanel", Box::Fill());
  // The pad first, under everything else of the panel: a drag anywhere on the city steers.
  Image* padArea = ui::MakeImage(panel, "DragPad", Box::Fill(), Color::Clear(), Sprite::Rect());
  *padOut = padArea->gameObject().AddComponent<DragPad>();

  // Unlike the menu's strip, this one stays a raycast target, so a press on it ends here and does
  // not reach the pad lying under it.
  Image* bar =
      ui::MakeImage(panel, "TopBar", Box::At({0.5f, 1}, {0, -kTopBar / 2}, {1080, kTopBar}),
                    theme::kInk.WithAlpha(0.85f), Sprite::Rect());
  GameObject* top = &bar->gameObject();
  auto* inGame = panel->AddComponent<InGame>();
  Text* clock = ui::MakeOutlinedText(top, "Clock", Box::At({0.5f, 0.5f}, {-40, 10}, {300, 110}),
                                     GameTimer::Format(60), 84);
  clock->bold = true;
  auto* timer = clock->gameObject().AddComponent<GameTimer>();
  timer->timeText = clock;
  inGame->timer = timer;
  Text* skull =
      ui::MakeOutlinedText(top, "KillIcon", Box::At({0, 0.5f}, {290, 45}, {160, 60}), "击杀", 38);
  Translate(skull, "Kills");
  inGame->killNumTxt =
      ui::MakeOutlinedText(top, "Kills", Box::At({0, 0.5f}, {290, -25}, {160, 80}), "0", 64);
  const char* names[] = {"First", "Second", "Third"};
  // Pointers to the three members let one loop fill them. The lines sit at 66, 4 and -58, each 58
  // high, so 4 units stay free between neighbours.
  Ref<Text>* lines[] = {&inGame->player1, &inGame->player2, &inGame->player3};
  for (int i = 0; i < 3; ++i) {
    *lines[i] = ui::MakeOutlinedText(top, names[i],
                                     Box::At({1, 0.5f}, {-190, 66 - 62 * float(i)}, {360, 58}), "",
                                     40, theme::kPaper, TextAnchor::kMiddleLeft);
  }
  // In the strip's corner, where no group's marker ever comes.
  Button* back = ui::MakeButton(top, "Back", Box::At({0, 0.5f}, {110, 0}, {150, 120}), "",
                                theme::kGrey, 40, "back");
  back->Bind(&ui, "Back");
  panel->SetActive(false);
  return panel;
}

// Shared by both end cards, so they offer the same two choices. On a card 900 wide the buttons
// cover 130 to 430 and 470 to 770, centred as a pair with 40 between them.
void EndButtons(GameObject* card, UIManager& ui, ModalPanel& modal) {
  Button* again = ui::MakeButton(card, "Restart", Box::At({0.5f, 0}, {-170, 110}, {300, 130}),
                                 "再来一局", theme::kMint, 48, "restart");
  again->Bind(&ui, "Restart");
  Translate(again, "Again");
  Button* home = ui::MakeButton(card, "Back", Box::At({0.5f, 0}, {170, 110}, {300, 130}), "返回",
                                theme::kGrey, 48, "back");
  home->Bind(&ui, "Back");
  Translate(home, "Back");
  modal.closeButton = home;
}

GameObject* BuildTimeOut(GameObject* canvas, UIManager& ui) {
  const ui::Modal modal =
      ui::MakeModal(canvas, "TimeOutPanel", {900, 1200}, theme::kShade, theme::kPaper);
  auto* table = modal.layer->AddComponent<TimeOut>();
  Text* title = ui::MakeOutlinedText(modal.card, "TimeUp", Box::At({0.5f, 1}, {0, -90}, {800, 110}),
                                     "时间到!", 84, theme::kInk);
  title->outlineColor = Color::Clear();
  title->bold = true;
  Translate(title, "Time's up!");
  for (int j = 0; j < TimeOut::kRows; ++j) {
    // Rows are 100 high and 120 apart. Row j ends 290 + 120 * j below the card's top and the end
    // buttons begin at 1025, so j = 6, ending at 1010, is the last that fits. More than seven rows
    // would need a taller card.
    const float y = -240 - 120 * float(j);
    Image* row = ui::MakeImage(
        modal.card, "Row" + std::to_string(j + 1), Box::At({0.5f, 1}, {0, y}, {800, 100}),
        j == 0 ? theme::kGold.WithAlpha(0.4f) : theme::kInk.WithAlpha(0.07f));
    row->raycastTarget = false;
    ui::MakeText(&row->gameObject(), "Place", Box::At({0, 0.5f}, {60, 0}, {80, 80}),
                 std::to_string(j + 1), 48, theme::kInk);
    table->name[size_t(j)] = ui::MakeText(&row->gameObject(), "name" + std::to_string(j + 1),
                                          Box::At({0, 0.5f}, {340, 0}, {440, 80}), "", 44,
                                          theme::kInk, TextAnchor::kMiddleLeft);
    table->rank[size_t(j)] = ui::MakeText(&row->gameObject(), "rank" + std::to_string(j + 1),
                                          Box::At({1, 0.5f}, {-110, 0}, {200, 80}), "", 44,
                                          theme::kInk, TextAnchor::kMiddleRight);
  }
  EndButtons(modal.card, ui, *modal.panel);
  modal.layer->SetActive(false);
  return modal.layer;
}

GameObject* BuildKilledBy(GameObject* canvas, UIManager& ui) {
  const ui::Modal modal =
      ui::MakeModal(canvas, "KilledByPanel", {900, 720}, theme::kShade, theme::kPaper);
  auto* panel = modal.layer->AddComponent<KilledBy>();
  Text* title = ui::MakeOutlinedText(modal.card, "Title", Box::At({0.5f, 1}, {0, -110}, {800, 110}),
                                     "你被吃掉了!", 76, theme::kInk);
  title->outlineColor = Color::Clear();
  title->bold = true;
  Translate(title, "You were swallowed!");
  Text* by = ui::MakeOutlinedText(modal.card, "By", Box::At({0.5f, 1}, {0, -230}, {800, 70}),
                                  "淘汰你的是", 44, theme::kInk);
  by->outlineColor = Color::Clear();
  Translate(by, "Taken by");
  panel->Killedname = ui::MakeOutlinedText(
      modal.card, "Killedname", Box::At({0.5f, 1}, {0, -330}, {800, 100}), "", 64, theme::kAccent);
  EndButtons(modal.card, ui, *modal.panel);
  modal.layer->SetActive(false);
  return modal.layer;
}

// The markers get a canvas of their own, outside the panels, so switching a panel neither hides
// nor shows them.
void BuildMarkers(Camera& camera, int count) {
  GameObject* labels = ui::MakeCanvas("Markers", {1080, 1920}, -1);
  // Markers place themselves in the camera's view, which ends below the top strip.
  GameObject* view = ui::MakeRect(labels, "View", Box::Fill());
  // kViewTop is 1 - 230 / 1920, about 0.88, and the scene gives the camera the same value as the
  // top of its viewport. The two must agree, or the markers drift away from the leaders they
  // belong to.
  view->GetComponent<RectTransform>()->anchorMax = {1, kViewTop};
  for (int i = 0; i < count; ++i) {
    GameObject* marker =
        ui::MakeRect(view, "Indicator" + std::to_string(i), Box::Centre({0, 0}, {10, 10}));
    auto* place = marker->AddComponent<OffScreenMarker>();
    place->camera = &camera;
    // A leader stands 1.6 * 1.3 = 2.08 tall, so 2.6 lifts the marker about half a unit over the
    // head.
    place->worldOffset = {0, 2.6f, 0};
    place->margin = {0.06f, 0.05f};
    // Nobody to follow is set here, so the placing starts disabled.
    place->SetEnabled(false);
    auto* indicator = marker->AddComponent<Indicator>();
    indicator->marker = place;
    // What can be seen hangs under Body, so it can be hidden while the marker object and its two
    // components stay active.
    GameObject* body = ui::MakeRect(marker, "Body", Box::Centre({0, 0}, {10, 10}));
    indicator->body = body;
    Image* badge = ui::MakeImage(body, "Badge", Box::Centre({0, 30}, {96, 64}), Color::White(),
                                 Sprite::Rounded(0.45f));
    badge->raycastTarget = false;
    // The badge and, further down, the arrow go into one list so they can be coloured together.
    // Both are white, so a tint shows unchanged.
    indicator->imageRenders.emplace_back(badge);
    indicator->onScreenText =
        ui::MakeOutlinedText(&badge->gameObject(), "Count", Box::Fill(), "0", 42);
    GameObject* decor = ui::MakeRect(body, "Decor", Box::Centre({0, 0}, {10, 10}));
    indicator->onScreenName = ui::MakeOutlinedText(decor, "Name", Box::Centre({0, 90}, {360, 56}),
                                                   "", 36, Color::White());
    // Only the name is decor. The badge with the count lies outside it and can stay visible when
    // the decor is hidden.
    place->onScreenDecor = decor;
    // Off screen a pointer sticks out of the badge toward the leader: pivoted on the badge's
    // middle, it turns with the marker's angle.
    Box pointer = Box::Centre({0, 30}, {70, 26});
    // The pointer is 70 long, so this pivot lies 0.55 * 70 = 38.5 before its near end. Pointing
    // sideways it runs from 38.5 to 108.5 off the badge's middle. The badge reaches 48, so 9.5 is
    // overlap and about 60 sticks out.
    pointer.pivot = {-0.55f, 0.5f};
    Image* arrow = ui::MakeImage(body, "Arrow", pointer, Color::White(), Sprite::Rounded(0.5f));
    arrow->raycastTarget = false;
    indicator->imageRenders.emplace_back(arrow);
    place->arrow = arrow->gameObject().GetComponent<RectTransform>();
  }
}

}  // namespace

// The in-game panel with its full-screen pad is created first, so the panels after it lie on top.
// hud.pad is set inside BuildInGame, so the result is complete only after that call.
Hud BuildHud(CrowdManager& manager, Service& service, Camera& camera, int markers) {
  BuildMarkers(camera, markers);
  GameObject* canvas = ui::MakeCanvas("Canvas");
  auto* ui = canvas->AddComponent<UIManager>();
  ui->service = &service;
  manager.uiManager = ui;
  auto* menu = canvas->AddComponent<Menu>();
  menu->uiManager = ui;
  menu->manager = &manager;
  menu->service = &service;
  Hud hud;
  hud.ui = ui;
  ui->ingamePanel = BuildInGame(canvas, *ui, &hud.pad);
  ui->menuPanel = BuildMenu(canvas, *ui, *menu);
  ui->timeOutPanel = BuildTimeOut(canvas, *ui);
  ui->killedByPanel = BuildKilledBy(canvas, *ui);
  return hud;
}

}  // namespace sg::crowd_scene
