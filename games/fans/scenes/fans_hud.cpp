/*
 * Builds the labels, the top bar, the start screen and both end screens in code, and hands each
 * widget to the component that drives it. BuildHud creates TapToStart first, because the widgets
 * it later shows and hides are stored in its fields as they are made. The TimeBehaviour made with
 * the clock is passed on to the time-up screen, which registers itself there. BuildCharacterLabels
 * stands apart: it makes its own canvas and needs characters that already exist. Sizes are in
 * units of a 1080 by 1920 screen.
 */
#include "games/fans/scenes/fans_hud.h"

#include <string>

#include "common/off_screen_marker.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/fans/ai_manager.h"
#include "games/fans/elimination_text_behaviour.h"
#include "games/fans/fans_arrow_spread.h"
#include "games/fans/fs_global.h"
#include "games/fans/fs_name_postion.h"
#include "games/fans/fs_track_label.h"
#include "games/fans/l_indicator.h"
#include "games/fans/lxzz_back.h"
#include "games/fans/our_player_name.h"
#include "games/fans/retry.h"
#include "games/fans/tap_to_start.h"
#include "games/fans/time_behaviour.h"
#include "games/fans/video_reward_scripts.h"
#include "games/fans/winner.h"
#include "platform/graphics/camera.h"
#include "platform/ui/input_field.h"
#include "platform/ui/modal_panel.h"
#include "shell/service.h"
#include "shell/settings/in_text_language.h"

namespace sg::fans_scene {

namespace {

using ui::Box;

// Rows in the time-up table. Each adds one text to both of Winner's lists, so the two stay equally
// long.
constexpr int kRankRows = 8;
constexpr float kTopBar = 250;
// 1 - 250 / 1920 is about 0.87. The scene's camera viewport ends at the same fraction, so change
// both together or the labels drift off their characters.
constexpr float kViewTop = 1 - kTopBar / 1920;

// The strip across the top: the clock in the middle, the eaten count on the left, the three
// leaders on the right. It sits above the field, whose view starts below it.
TimeBehaviour* BuildTopBar(GameObject* canvas, FSGlobal& global, TapToStart& start) {
  // The offset of -125 from the top edge centres a bar 250 tall, so it just reaches the edge.
  Image* bar =
      ui::MakeImage(canvas, "TopBar", Box::At({0.5f, 1}, {0, -kTopBar / 2}, {1080, kTopBar}),
                    theme::kInk.WithAlpha(0.55f), Sprite::Rect());
  bar->raycastTarget = false;
  GameObject* top = &bar->gameObject();

  // The clock already shows the full match length, in TimeBehaviour's own format, before the first
  // tick.
  Text* clock = ui::MakeOutlinedText(top, "Clock", Box::At({0.5f, 0.5f}, {0, 20}, {300, 110}),
                                     TimeBehaviour::Format(TimeBehaviour::kMatchSeconds), 84);
  clock->bold = true;
  auto* time = clock->gameObject().AddComponent<TimeBehaviour>();
  time->TimeText = clock;
  Text* eaten = ui::MakeOutlinedText(top, "Elimination", Box::At({0, 0.5f}, {190, 20}, {340, 80}),
                                     "击 败 : 0", 46);
  eaten->gameObject().AddComponent<EliminationTextBehaviour>();
  const char* names[] = {"First", "Second", "Third"};
  // Pointers to the three differently named fields of FSGlobal, so that one loop can fill them;
  // the order must match the names above.
  Ref<Text>* lines[] = {&global.FSFirstText, &global.secondText, &global.thirdtext};
  GameObject* rows[3];
  // Rows step down by 56 units: y is 70, 14 and -42.
  for (int i = 0; i < 3; ++i) {
    Text* line = ui::MakeOutlinedText(
        top, names[i], Box::At({1, 0.5f}, {-200, 70 - 56 * float(i)}, {380, 54}), "", 38,
        i == 0 ? theme::kGold : theme::kPaper, TextAnchor::kMiddleLeft);
    *lines[i] = line;
    rows[i] = &line->gameObject();
  }
  start.timer = &clock->gameObject();
  start.elimination = &eaten->gameObject();
  start.first = rows[0];
  start.second = rows[1];
  start.third = rows[2];
  // Hidden until the match starts: TapToStart::Opening shows these same five objects through the
  // fields set above.
  for (GameObject* hidden : {&clock->gameObject(), &eaten->gameObject(), rows[0], rows[1], rows[2]})
    hidden->SetActive(false);
  return time;
}

// Adds the two buttons, 170 units to either side of the card's middle. Their components go on the
// screen, which must already carry a ModalPanel because it is used unchecked. Pass null for
// retryOut when the caller has no use for the retry button.
void EndButtons(GameObject* card, GameObject* screen, float y, GameObject** retryOut) {
  Button* again = ui::MakeButton(card, "Retry", Box::At({0.5f, 0}, {-170, y}, {300, 130}),
                                 "再来一局", theme::kMint, 48, "restart");
  // The action is bound by its text name, so the string must keep this exact spelling.
  again->Bind(screen->AddComponent<retry>(), "retryy");
  Translate(again, "Again");
  Button* home = ui::MakeButton(card, "Home", Box::At({0.5f, 0}, {170, y}, {300, 130}), "返回",
                                theme::kGrey, 48, "home");
  home->Bind(screen->AddComponent<lxzzBack>(), "Back");
  Translate(home, "Home");
  screen->GetComponent<ModalPanel>()->closeButton = home;
  if (retryOut != nullptr)
    *retryOut = &again->gameObject();
}

// The screen for the end of the match time. It stays inactive and is reached through
// time.WinImage, so the returned pointer is only a convenience. Its Winner has isW true, which
// tells it apart from the one on the eliminated screen.
GameObject* BuildTimeUpScreen(GameObject* canvas, Service& service, TimeBehaviour& time) {
  const ui::Modal modal =
      ui::MakeModal(canvas, "WinImage", {900, 1250}, theme::kShade, theme::kPaper);
  auto* winner = modal.layer->AddComponent<Winner>();
  winner->isW = true;
  winner->service = &service;
  Text* title = ui::MakeOutlinedText(modal.card, "TimeUp", Box::At({0.5f, 1}, {0, -90}, {800, 110}),
                                     "时间到!", 84, theme::kInk);
  // Dark text on the pale card needs no outline, so the helper's outline is made transparent.
  title->outlineColor = Color::Clear();
  title->bold = true;
  Translate(title, "Time's up!");
  time.WinImage = modal.layer;
  time.TheWinner = &title->gameObject();
  GameObject* table = ui::MakeRect(modal.card, "Rank", Box::At({0.5f, 1}, {0, -620}, {800, 820}));
  for (int j = 0; j < kRankRows; ++j) {
    // Rows sit 100 apart, from 370 down to -330; at 88 units tall they leave gaps of 12.
    const float y = 370 - 100 * float(j);
    Image* row =
        ui::MakeImage(table, "Row" + std::to_string(j), Box::Centre({0, y}, {780, 88}),
                      j == 0 ? theme::kGold.WithAlpha(0.35f) : theme::kInk.WithAlpha(0.06f));
    row->raycastTarget = false;
    ui::MakeText(&row->gameObject(), "Place", Box::At({0, 0.5f}, {60, 0}, {80, 80}),
                 std::to_string(j + 1), 46, theme::kInk);
    // Names and fan counts are added in row order, so index j in both lists means the row that
    // shows place j + 1. Both texts start empty.
    winner->paiming.emplace_back(ui::MakeText(&row->gameObject(), "Name",
                                              Box::At({0, 0.5f}, {330, 0}, {420, 80}), "", 44,
                                              theme::kInk, TextAnchor::kMiddleLeft));
    winner->taotai.emplace_back(ui::MakeText(&row->gameObject(), "Fans",
                                             Box::At({1, 0.5f}, {-90, 0}, {160, 80}), "", 44,
                                             theme::kInk, TextAnchor::kMiddleRight));
  }
  winner->rank = table;
  // This text shares the card's middle with the table: the card is 1250 tall, so its centre is 625
  // below the top, and the table's is 620. Winner holds both, as rank and outtext.
  Text* out = ui::MakeText(modal.card, "OutText", Box::Centre({0, 0}, {800, 200}), "你被吃掉了!",
                           72, theme::kInk);
  Translate(out, "You were eaten!");
  winner->outtext = &out->gameObject();
  EndButtons(modal.card, modal.layer, 110, nullptr);
  modal.layer->SetActive(false);
  return modal.layer;
}

// The screen each KillEvent is given. Unlike in EndButtons, retryOut must not be null here,
// because the button is hidden through it. That hiding is separate from the screen's own, so
// activating the screen alone does not bring up the retry button.
GameObject* BuildEliminatedScreen(GameObject* canvas, Service& service, GameObject** retryOut) {
  const ui::Modal modal =
      ui::MakeModal(canvas, "Eliminated", {900, 700}, theme::kShade, theme::kPaper);
  auto* winner = modal.layer->AddComponent<Winner>();
  winner->isW = false;
  winner->service = &service;
  // This table has no rows, and Winner's two lists stay empty on this screen; it only gives Winner
  // a rank object to hold.
  GameObject* table = ui::MakeRect(modal.card, "Rank", Box::Centre({0, 60}, {800, 200}));
  winner->rank = table;
  Text* out = ui::MakeText(modal.card, "OutText", Box::At({0.5f, 1}, {0, -200}, {800, 220}),
                           "你被吃掉了!", 88, theme::kInk);
  out->bold = true;
  Translate(out, "You were eaten!");
  winner->outtext = &out->gameObject();
  EndButtons(modal.card, modal.layer, 110, retryOut);
  (*retryOut)->SetActive(false);
  modal.layer->SetActive(false);
  return modal.layer;
}

// Logo, name, bonus video, back and the big start button; the player's character stands in the
// middle between the logo and the name, in view.
void BuildStartScreen(GameObject* canvas, TapToStart& start) {
  // Title and caption are children of this one object, so the slide and the final Destroy in
  // TapToStart::Opening take both along.
  GameObject* logo = ui::MakeRect(canvas, "Logo", Box::At({0.5f, 1}, {0, -430}, {1000, 300}));
  Text* title = ui::MakeOutlinedText(logo, "Title", Box::At({0.5f, 1}, {0, -80}, {1000, 160}),
                                     "粉丝大作战", 120, theme::kGold);
  title->bold = true;
  Translate(title, "Fans Battle");
  Translate(ui::MakeOutlinedText(logo, "Caption", Box::At({0.5f, 0}, {0, 60}, {1000, 80}),
                                 "收集粉丝, 变大, 吃掉对手!", 48),
            "Gather fans, grow, eat your rivals!");
  start.logo = logo;

  GameObject* panel = ui::MakeRect(canvas, "NamePanel", Box::At({0.5f, 0}, {0, 620}, {860, 120}));
  Image* fieldBack = ui::MakeImage(panel, "NameField", Box::At({0, 0.5f}, {340, 0}, {680, 110}),
                                   theme::kPaper, Sprite::Rounded(0.3f));
  auto* field = fieldBack->gameObject().AddComponent<InputField>();
  field->characterLimit = 12;
  field->textComponent =
      ui::MakeText(&fieldBack->gameObject(), "Text", Box::Fill(20), "", 50, theme::kInk);
  // TapToStart reads and writes the name through nameField when it is set; inputname is its
  // fallback.
  start.inputname = field->textComponent;
  start.nameField = field;
  start.namePanel = panel;
  Button* random = ui::MakeButton(panel, "RandomName", Box::At({1, 0.5f}, {-80, 0}, {150, 110}),
                                  "随机", theme::kViolet, 40);
  // This action and StartGame below are registered by name in TapToStart's constructor.
  random->Bind(&start, "LoadPlayerName");
  Translate(random, "Random");

  Button* play = ui::MakeButton(canvas, "TapToStart", Box::At({0.5f, 0}, {0, 400}, {700, 190}),
                                "点击开始", theme::kAccent, 80, "play");
  play->Bind(&start, "StartGame");
  Translate(play, "Tap to start");
  start.startButton = &play->gameObject();

  Button* video = ui::MakeButton(canvas, "VideoReward", Box::At({0.5f, 0}, {0, 200}, {620, 130}),
                                 "看视频 粉丝+1", theme::kPink, 46, "play");
  video->Bind(video->gameObject().AddComponent<VideoRewardScripts>(), "Watch");
  Translate(video, "Video: +1 fan");
  start.videoreward = &video->gameObject();
  // TapToStart::Update shows the button while GlobalValue::VideoAppear() is 1 and the match has
  // not started.
  video->gameObject().SetActive(false);

  // The centre is 340 below the top edge and the button is 120 tall, which leaves 30 units free
  // under the top strip.
  Button* back = ui::MakeButton(canvas, "Back", Box::At({0, 1}, {110, -kTopBar - 90}, {150, 120}),
                                "", theme::kGrey, 40, "back");
  back->Bind(back->gameObject().AddComponent<lxzzBack>(), "Back");
  start.back = &back->gameObject();
}

}  // namespace

// The first pass finds the player's object, so that rivals listed before the player also get it as
// the start of their distance. Each holder must have a parent, because the character's object and
// name are read from it. With no player in the list, that start stays null.
void BuildCharacterLabels(const std::vector<LabelledCharacter>& characters, Camera& camera) {
  GameObject* player = nullptr;
  for (const LabelledCharacter& c : characters) {
    if (c.player)
      player = &c.holder->gameObject().transform().parent()->gameObject();
  }
  GameObject* labels = ui::MakeCanvas("Labels", {1080, 1920}, -1);
  // The markers place themselves in the camera's view, which ends below the HUD's top strip.
  GameObject* canvas = ui::MakeRect(labels, "View", Box::Fill());
  canvas->GetComponent<RectTransform>()->anchorMax = {1, kViewTop};
  std::vector<Ref<OffScreenMarker>> markers;
  for (const LabelledCharacter& c : characters) {
    GameObject* marker = ui::MakeRect(
        canvas, "Label " + c.holder->gameObject().transform().parent()->gameObject().name(),
        Box::Centre({0, 0}, {10, 10}));
    auto* place = marker->AddComponent<OffScreenMarker>();
    place->target = &c.holder->gameObject();
    // Given, not looked up: finding the main camera walks the whole scene, fans included.
    place->camera = &camera;
    place->worldOffset = {0, 0.25f, 0};
    place->margin = {0.06f, 0.16f};
    Text* name =
        ui::MakeOutlinedText(marker, "Name", Box::Centre({0, 30}, {360, 60}), c.holder->name,
                             c.player ? 46 : 36, c.player ? theme::kGold : theme::kPaper);
    name->bold = c.player;
    place->onScreenDecor = &name->gameObject();
    Image* arrow =
        ui::MakeImage(marker, "Arrow", Box::Centre({0, 0}, {70, 70}), c.colour, Sprite::Arrow());
    arrow->raycastTarget = false;
    arrow->outlineColor = theme::kPaper;
    arrow->outlineWidth = 5;
    place->arrow = arrow->gameObject().GetComponent<RectTransform>();
    // Only rivals show a distance and join the list for the arrow spread; the player's own marker
    // stays out of both.
    if (!c.player) {
      markers.emplace_back(place);
      auto* indicator = marker->AddComponent<LIndicator>();
      indicator->marker = place;
      indicator->from = player;
      indicator->distance =
          ui::MakeOutlinedText(marker, "Distance", Box::Centre({0, -58}, {200, 44}), "", 30);
    }
    auto* track = marker->AddComponent<FSTrackLabel>();
    track->holder = c.holder;
    track->label = name;
    if (c.player)
      marker->AddComponent<OurPlayerName>()->label = name;
  }
  // Last in the canvas, so that it runs after every marker has placed itself.
  auto* spread = GameObject::Create("ArrowSpread", canvas)->AddComponent<FansArrowSpread>();
  spread->markers = std::move(markers);
  spread->gap = 110;  // an arrow and its distance below it
  // The stick: 360 units wide at the bottom middle, its top 480 units up.
  spread->keepOutMin = {0.5f - 220.0f / 1080, 0};
  // Fractions of the view, not of the whole screen, hence the kViewTop. Each side gets 40 units to
  // spare: 180 + 40 across gives x from about 0.30 to 0.70, and 480 + 40 up gives 520 / 1670,
  // about 0.31. Moving or resizing the stick means changing these too.
  spread->keepOutMax = {0.5f + 220.0f / 1080, 520 / (1920 * kViewTop)};
}

// The returned Hud carries the parts the scene still has to connect to the camera, the player and
// the kill events.
Hud BuildHud(FSGlobal& global, Service& service, AiManager& aiManager) {
  Hud hud;
  GameObject* canvas = ui::MakeCanvas("Canvas");
  // TapToStart needs an object of its own: it hides the start button and destroys the logo while
  // its coroutine is running.
  GameObject* controller = GameObject::Create("StartScreen", canvas);
  auto* start = controller->AddComponent<TapToStart>();
  hud.start = start;
  start->aimanager = &aiManager;

  TimeBehaviour* time = BuildTopBar(canvas, global, *start);
  // Centred at 300 and 360 tall, the stick spans 120 to 480; the keep-out area for the arrows
  // relies on this.
  hud.joystick = ui::MakeJoystick(canvas, "Joystick", Box::At({0.5f, 0}, {0, 300}, {360, 360}), 0,
                                  theme::kPaper);
  start->mjoystick = &hud.joystick->gameObject();
  hud.joystick->gameObject().SetActive(false);

  Text* sizeUp = ui::MakeOutlinedText(canvas, "SizeUp", Box::Centre({0, 420}, {700, 150}),
                                      "变大啦!", 96, theme::kGold);
  sizeUp->bold = true;
  Translate(sizeUp, "Bigger!");
  // Invisible through its alpha, not by being deactivated, so the object stays active for the
  // camera script that receives it.
  sizeUp->color.a = 0;
  hud.sizeUp = &sizeUp->gameObject();

  BuildStartScreen(canvas, *start);
  BuildTimeUpScreen(canvas, service, *time);
  hud.eliminatedScreen = BuildEliminatedScreen(canvas, service, &hud.retryOnEliminated);
  return hud;
}

}  // namespace sg::fans_scene
