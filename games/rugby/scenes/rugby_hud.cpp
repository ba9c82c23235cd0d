/*
 * Builds the start menu, the match screen and the result screen under the canvas that holds the
 * CanvasScript, and connects them to the objects that run the match. Buttons reach their handlers
 * by name through Bind, while labels, badges and markers are handed over as references. BuildHud
 * stores the three screens in the script's panel list and then switches them all off, so nothing
 * shows until one is activated. The manager's clock must be set before BuildHud is called, because
 * the first clock text is made from it.
 */
#include "games/rugby/scenes/rugby_hud.h"

#include <string>

#include "common/off_screen_marker.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/rugby/canvas_script.h"
#include "games/rugby/glq_game_manager.h"
#include "games/rugby/glq_menu.h"
#include "games/rugby/in_glq_game.h"
#include "games/rugby/level_completet.h"
#include "games/rugby/rugby_keys.h"
#include "games/rugby/ui_follow_target.h"
#include "platform/graphics/camera.h"
#include "platform/ui/modal_panel.h"
#include "shell/service.h"
#include "shell/settings/in_text_language.h"

namespace sg::rugby_scene {

namespace {

using ui::Box;

constexpr Color kBlueUi = Color::Rgb8(40, 110, 235);
constexpr Color kRedUi = Color::Rgb8(225, 45, 45);

// The strip is placed by its centre, so it is moved half its height inwards from the screen edge:
// the top one sits 115 below the upper edge, the bottom one 200 above the lower edge.
Image* Strip(GameObject* parent, std::string name, bool top) {
  const float h = top ? kTopBar : kBottomBar;
  Image* bar =
      ui::MakeImage(parent, std::move(name),
                    Box::At({0.5f, top ? 1.0f : 0.0f}, {0, top ? -h / 2 : h / 2}, {1080, h}),
                    theme::kInk.WithAlpha(0.92f), Sprite::Rect());
  // The strip is only a backdrop, so it must not take touches.
  bar->raycastTarget = false;
  return bar;
}

// An empty rectangle over the whole canvas; switching it off hides everything built inside it.
GameObject* Panel(GameObject* canvas, const char* name) {
  return ui::MakeRect(canvas, name, Box::Fill());
}

// The offset counts from the parent's upper left corner, so the parent has to be a top strip for
// the button to sit halfway down it.
Button* BackButton(GameObject* parent, CanvasScript& canvas, const char* name) {
  Button* back = ui::MakeButton(parent, name, Box::At({0, 1}, {105, -kTopBar / 2}, {150, 120}), "",
                                theme::kGrey, 48, "back");
  back->Bind(&canvas, "OnBackBtnClick");
  return back;
}

Button* VideoButton(GameObject* parent, CanvasScript& canvas, const char* name, const Box& box) {
  Button* video = ui::MakeButton(parent, name, box, "看视频 金币+500", theme::kViolet, 44, "coin");
  // The handler is found by its text name, so renaming it on the script means changing the string
  // here too.
  video->Bind(&canvas, "OnVideoRewardBtnClick");
  Translate(video, "Video: +500 coins");
  return video;
}

GameObject* BuildMenu(GameObject* canvas, CanvasScript& script, GLQMenu& menu) {
  GameObject* panel = Panel(canvas, "StartMenu");
  GameObject* top = &Strip(panel, "TopBar", true)->gameObject();
  Text* title = ui::MakeOutlinedText(top, "Title", Box::Centre({40, 0}, {760, 130}), "橄榄球大赛",
                                     88, theme::kGold);
  title->bold = true;
  Translate(title, "Rugby");
  BackButton(top, script, "Back");
  GameObject* bottom = &Strip(panel, "BottomBar", false)->gameObject();
  Button* play = ui::MakeButton(bottom, "Play", Box::Centre({0, 70}, {520, 150}), "开始比赛",
                                theme::kMint, 64, "play");
  play->Bind(&menu, "PlayButtonPressed");
  Translate(play, "Play");
  Text* hint = ui::MakeOutlinedText(bottom, "Hint", Box::Centre({0, -55}, {1000, 60}),
                                    "带球冲进蓝色端区得分", 40);
  Translate(hint, "Carry the ball into the blue end zone");
  // The script keeps the button's object, not the Button, and the result screen's twin goes into
  // videoReward2.
  script.videoReward =
      &VideoButton(bottom, script, "VideoReward", Box::Centre({0, -140}, {620, 100}))->gameObject();
  return panel;
}

GameObject* BuildMatch(GameObject* canvas, GLQGameManager& manager, Camera& camera) {
  GameObject* panel = Panel(canvas, "MatchScreen");
  // The ball's marker lives in the field's view, between the strips.
  GameObject* view = ui::MakeRect(panel, "View", Box::Fill());
  auto* viewRect = view->GetComponent<RectTransform>();
  // These are the same fractions the main camera uses for its viewport, about 0.21 to 0.88 of the
  // height. The marker's rectangle therefore matches the drawn field; if only one of the two
  // changes, the marker drifts off the ball.
  viewRect->anchorMin = {0, kBottomBar / 1920};
  viewRect->anchorMax = {1, 1 - kTopBar / 1920};
  GameObject* marker = ui::MakeRect(view, "BallMarker", Box::Centre({0, 0}, {10, 10}));
  auto* place = marker->AddComponent<OffScreenMarker>();
  place->camera = &camera;
  place->margin = {0.07f, 0.07f};
  Image* arrow =
      ui::MakeImage(marker, "Arrow", Box::Centre({0, 0}, {90, 90}), theme::kGold, Sprite::Arrow());
  arrow->raycastTarget = false;
  arrow->outlineColor = theme::kInk;
  arrow->outlineWidth = 5;
  place->arrow = arrow->gameObject().GetComponent<RectTransform>();
  // The follower sits on the view and is given the marker to work on, while the marker carries its
  // own OffScreenMarker with the arrow; both need the same camera.
  auto* follow = view->AddComponent<UIFollowTarget>();
  follow->targetImg = marker;
  follow->mainCamera = &camera;

  GameObject* top = &Strip(panel, "TopBar", true)->gameObject();
  auto* screen = top->AddComponent<InGLQGame>();
  screen->gmScript = &manager;
  Image* blue = ui::MakeImage(top, "BlueBadge", Box::At({0, 0.5f}, {170, 0}, {260, 160}), kBlueUi);
  blue->raycastTarget = false;
  screen->teamAScoreTxt =
      ui::MakeOutlinedText(&blue->gameObject(), "BlueScore", Box::Fill(), "0", 96);
  Image* red = ui::MakeImage(top, "RedBadge", Box::At({1, 0.5f}, {-170, 0}, {260, 160}), kRedUi);
  red->raycastTarget = false;
  screen->teamBScoreTxt =
      ui::MakeOutlinedText(&red->gameObject(), "RedScore", Box::Fill(), "0", 96);
  // Formatted from the manager's starting time, so the label already shows the full match length
  // before the first update.
  Text* clock = ui::MakeOutlinedText(top, "Clock", Box::Centre({0, 0}, {420, 130}),
                                     GLQGameManager::FormatClock(manager.timeLeft), 92);
  clock->bold = true;
  screen->timerTxt = clock;

  GameObject* bottom = &Strip(panel, "BottomBar", false)->gameObject();
  // The name comes from the shared keys, so that code looking for the stick by name and this
  // screen cannot disagree.
  ui::MakeJoystick(bottom, rugby_keys::kJoystick, Box::Centre({0, 0}, {330, 330}), 0, kBlueUi);
  return panel;
}

GameObject* BuildResult(GameObject* canvas, CanvasScript& script, GLQGameManager& manager) {
  const ui::Modal modal = ui::MakeModal(canvas, "ResultScreen", {900, 1000},
                                        theme::kInk.WithAlpha(0.35f), theme::kPaper);
  // The component sits on the layer that is returned as the panel, so its Start waits until the
  // result screen is first switched on.
  auto* done = modal.layer->AddComponent<LevelCompletet>();
  done->gmScript = &manager;
  done->cScript = &script;
  // Both titles take the same place on the card; LevelCompletet::Start leaves just one of them
  // active.
  Text* won = ui::MakeOutlinedText(modal.card, "Victory", Box::At({0.5f, 1}, {0, -110}, {800, 140}),
                                   "胜利!", 110, theme::kGold);
  won->bold = true;
  Translate(won, "Victory!");
  Text* lost = ui::MakeOutlinedText(
      modal.card, "Defeated", Box::At({0.5f, 1}, {0, -110}, {800, 140}), "失败", 110, theme::kGrey);
  lost->bold = true;
  Translate(lost, "Defeat");
  done->victory = &won->gameObject();
  done->defeated = &lost->gameObject();
  Image* blue =
      ui::MakeImage(modal.card, "BlueBadge", Box::Centre({-190, 120}, {280, 220}), kBlueUi);
  done->teamAScoreTxt =
      ui::MakeOutlinedText(&blue->gameObject(), "BlueScore", Box::Fill(), "0", 130);
  Image* red = ui::MakeImage(modal.card, "RedBadge", Box::Centre({190, 120}, {280, 220}), kRedUi);
  done->teamBScoreTxt = ui::MakeOutlinedText(&red->gameObject(), "RedScore", Box::Fill(), "0", 130);
  ui::MakeOutlinedText(modal.card, "Colon", Box::Centre({0, 120}, {100, 200}), ":", 110,
                       theme::kInk);
  Button* again = ui::MakeButton(modal.card, "Continue", Box::Centre({0, -120}, {560, 140}),
                                 "再来一场", theme::kMint, 60, "restart");
  // This name must match the one LevelCompletet exposes in its constructor.
  again->Bind(done, "TapToContinue");
  Translate(again, "Play again");
  Button* home = ui::MakeButton(modal.card, "Home", Box::Centre({0, -290}, {560, 120}), "返回大厅",
                                theme::kGrey, 52, "home");
  home->Bind(&script, "OnBackBtnClick");
  Translate(home, "Home");
  // Closing the modal takes the same route as pressing Home, not the replay button.
  modal.panel->closeButton = home;
  script.videoReward2 =
      &VideoButton(modal.card, script, "VideoReward2", Box::Centre({0, -420}, {620, 100}))
           ->gameObject();
  return modal.layer;
}

}  // namespace

void BuildHud(CanvasScript& script, GLQMenu& menu, GLQGameManager& manager, Service& service,
              Camera& camera) {
  GameObject* canvas = &script.gameObject();
  script.service = &service;
  // The order of these three calls fixes the indexes: menu 0, match 1, result 2. CanvasScript's
  // panel constants have to agree with it.
  script.panels.emplace_back(BuildMenu(canvas, script, menu));
  script.panels.emplace_back(BuildMatch(canvas, manager, camera));
  script.panels.emplace_back(BuildResult(canvas, script, manager));
  // The result screen above all must start hidden: left active, it would run its one-time work at
  // once, clearing the field and writing a result line before a match was played.
  for (const Ref<GameObject>& panel : script.panels)
    panel->SetActive(false);
}

}  // namespace sg::rugby_scene
