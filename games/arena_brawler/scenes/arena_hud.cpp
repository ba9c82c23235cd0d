/*
 * Lays out the arena's two canvases in code and wires their buttons to components by method name.
 * BuildArenaHud makes the HUD canvas and returns the objects that the scene hands to the camera's
 * follow component. BuildNameLabels makes a second canvas beneath it, with one tracking label per
 * bot and one for the player, so the bots and the camera must exist before it is called.
 */
#include "games/arena_brawler/scenes/arena_hud.h"

#include <string>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/back.h"
#include "games/arena_brawler/kill_texting.h"
#include "games/arena_brawler/scenes/labels.h"
#include "games/arena_brawler/track_label.h"
#include "games/arena_brawler/winner_text.h"
#include "games/arena_brawler/wxg_our_player_name.h"
#include "platform/graphics/camera.h"

namespace sg::arena_scene {

namespace {

using ui::Box;

GameObject* BuildContinuePanel(GameObject* canvas) {
  const ui::Modal modal =
      ui::MakeModal(canvas, "ContinuePanel", {900, 760}, theme::kShade, theme::kPaper);
  // One WinnerText on the layer serves the whole panel: it holds the empty line and takes the
  // clicks of both buttons.
  auto* winner = modal.layer->AddComponent<WinnerText>();
  Text* line = ui::MakeText(modal.card, "WinnerText", Box::At({0.5f, 1}, {0, -170}, {820, 200}), "",
                            70, theme::kInk);
  line->bold = true;
  winner->text = line;
  Button* again = ui::MakeButton(modal.card, "Again", Box::At({0.5f, 0}, {0, 330}, {640, 150}),
                                 "再来一局", theme::kAccent, 56, "restart");
  again->Bind(winner, "again");
  Translate(again, "Play again");
  Button* menu = ui::MakeButton(modal.card, "MainMenu", Box::At({0.5f, 0}, {0, 140}, {640, 140}),
                                "主菜单", theme::kGrey, 52, "home");
  menu->Bind(winner, "gotomainmenu");
  Translate(menu, "Menu");
  modal.panel->closeButton = menu;
  // Hidden only once it is fully wired; whoever holds the returned layer shows it by making it
  // active.
  modal.layer->SetActive(false);
  return modal.layer;
}

}  // namespace

Hud BuildArenaHud(const std::string& title) {
  Hud hud;
  GameObject* canvas = ui::MakeCanvas("Canvas");
  Image* bar =
      ui::MakeImage(canvas, "TopBar", Box::At({0.5f, 1}, {0, -kTopBand / 2}, {1080, kTopBand}),
                    theme::kInk.WithAlpha(0.85f), Sprite::Rect());
  // The bar is only a backdrop and lets touches through.
  bar->raycastTarget = false;
  GameObject* top = &bar->gameObject();
  Button* back = ui::MakeButton(top, "Back", Box::At({0, 0.5f}, {110, 0}, {150, 130}), "",
                                theme::kGrey, 40, "back");
  back->Bind(back->gameObject().AddComponent<Back>(), "OnBackBtnClick");
  Text* kills =
      Label(top, "KillText", Box::Centre({0, 0}, {460, 110}), "淘汰 : 0", 70, theme::kPaper);
  kills->bold = true;
  kills->gameObject().AddComponent<KillTexting>()->text = kills;
  Label(top, "ArenaTitle", Box::At({1, 0.5f}, {-170, 0}, {300, 90}), title, 50, theme::kGold);

  Image* band = ui::MakeImage(canvas, "BottomBand",
                              Box::At({0.5f, 0}, {0, kBottomBand / 2}, {1080, kBottomBand}),
                              theme::kInk.WithAlpha(0.85f), Sprite::Rect());
  band->raycastTarget = false;
  hud.joystick = ui::MakeJoystick(canvas, "Joystick", Box::At({0.5f, 0}, {0, 220}, {340, 340}), 0,
                                  theme::kPaper);
  Translate(Label(canvas, "Hint", Box::At({0, 0}, {180, 220}, {300, 160}), "松开摇杆\n投掷!", 40,
                  theme::kPaper),
            "Let go\nto throw!");
  Text* sizeUp =
      Label(canvas, "SizeUp", Box::At({1, 0}, {-180, 220}, {300, 150}), "变大!", 80, theme::kGold);
  sizeUp->bold = true;
  Translate(sizeUp, "Bigger!");
  // Only the colour is transparent: the object stays active, and the text shows once its alpha is
  // raised.
  sizeUp->color.a = 0;
  hud.sizeUp = &sizeUp->gameObject();
  hud.continuePanel = BuildContinuePanel(canvas);
  return hud;
}

void BuildNameLabels(const std::vector<GameObject*>& bots, Camera& camera) {
  GameObject* labels = ui::MakeCanvas("Labels", {1080, 1920}, -1);
  GameObject* view = ui::MakeRect(labels, "View", Box::Fill());
  auto* rect = view->GetComponent<RectTransform>();
  // The rectangle matches the camera's viewport, from 440 / 1920 = 0.229 to 1 - 220 / 1920 = 0.885
  // of the height. The two must change together, so that a point in the camera's view falls on the
  // same spot here.
  rect->anchorMin = {0, kBottomBand / 1920};
  rect->anchorMax = {1, 1 - kTopBand / 1920};
  auto add = [&](std::string name, GameObject* handler, bool player) {
    GameObject* marker = ui::MakeRect(view, std::move(name), Box::Centre({0, 0}, {360, 60}));
    Text* text = Label(marker, "Text", Box::Fill(), "", player ? 44 : 32,
                       player ? theme::kGold : theme::kPaper);
    text->bold = player;
    auto* track = marker->AddComponent<TrackLabel>();
    // May be null: a bot can lack the name holder, and the player's label is given none, because
    // BuildArenaScene has only templates of that character.
    track->TrackObject = handler;
    track->camera = &camera;
    track->label = text;
    if (player)
      marker->AddComponent<WXGOurPlayerName>()->text = text;
  };
  for (GameObject* bot : bots) {
    Transform* handler = bot->transform().Find(arena_keys::kNameHandler);
    add("Label " + bot->name(), handler != nullptr ? &handler->gameObject() : nullptr, false);
  }
  // Last, so that it is drawn over the bots' names when they crowd round the player.
  add(TrackLabel::kPlayerLabel, nullptr, true);
}

}  // namespace sg::arena_scene
