/*
 * Builds the canvas and wires it in both directions: buttons call named operations on the GUI
 * component of their screen, and the managers receive pointers to the texts, bars and objects they
 * are to update. BuildChijiUi makes the overlays itself and calls one helper for each screen, and
 * each helper returns the root object of what it built. Six of those roots are then registered
 * with the screen manager, and all but the main menu are switched off. The boss sign is not
 * registered; BossManager gets its root instead. The managers must already hold their components
 * before any of this runs.
 */
#include "games/stairs_shooter/scenes/chiji_ui.h"

#include <string>

#include "common/casual/game_state_manager.h"
#include "common/casual/screen_manager.h"
#include "common/click_sound.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "games/stairs_shooter/aim_canvas.h"
#include "games/stairs_shooter/boss_manager.h"
#include "games/stairs_shooter/boss_sign.h"
#include "games/stairs_shooter/character_hits_manager.h"
#include "games/stairs_shooter/damage_text.h"
#include "games/stairs_shooter/exp_level_manager.h"
#include "games/stairs_shooter/fade_to_black.h"
#include "games/stairs_shooter/game_events_collection.h"
#include "games/stairs_shooter/game_over_gui.h"
#include "games/stairs_shooter/guns.h"
#include "games/stairs_shooter/headshot_manager.h"
#include "games/stairs_shooter/in_game_gui.h"
#include "games/stairs_shooter/main_menu_gui.h"
#include "games/stairs_shooter/screen_flasher.h"
#include "games/stairs_shooter/shop_gui.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "platform/core/game_object.h"
#include "shell/service.h"

namespace sg::stairs_scene {

namespace {

using ui::Box;

// Alpha 235 of 255 is about 92 percent opaque, so a little of the scene shows through the cards.
const Color kPanel = Color::Rgb8(255, 255, 255, 235);
const Color kGreen = Color::Rgb8(60, 190, 110);
const Color kBlue = Color::Rgb8(60, 130, 230);
const Color kCoin = theme::kGold;

Text* Label(GameObject* parent, std::string name, Box box, std::string text, float size,
            Color color = theme::kInk, TextAnchor anchor = TextAnchor::kMiddleCenter) {
  Text* label = ui::MakeText(parent, std::move(name), box, std::move(text), size, color, anchor);
  label->bold = true;
  return label;
}

// A coin icon and a count beside it.
Text* CoinCounter(GameObject* parent, std::string name, Box box, float size, Color color) {
  // The row takes the name with "Row" added, so the text inside can keep the plain name. This has
  // to happen before name is moved away below.
  GameObject* row = ui::MakeRect(parent, name + "Row", box);
  Image* icon = ui::MakeImage(row, "CoinIcon", Box::At({0, 0.5f}, {size * 0.5f, 0}, {size, size}),
                              kCoin, Sprite::Icon("coin"));
  // Pictures and bars that are not meant to be pressed are taken out of hit testing throughout, so
  // that a tap on them reaches what lies behind.
  icon->raycastTarget = false;
  // The text returned to the caller is the count alone, and it shows "0" until something writes to
  // it.
  Text* count = Label(row, std::move(name), Box::Fill(), "0", size, color, TextAnchor::kMiddleLeft);
  // The text starts past the icon. With size 50 the icon covers 0 to 50 and the text begins at 60,
  // so the gap grows with the size.
  count->gameObject().GetComponent<RectTransform>()->Stretch({size * 1.2f, 0}, {0, 0});
  count->outlineColor = Color::Rgb8(0, 0, 0, 120);
  return count;
}

// The operation is looked up by its text, so the compiler does not check it. The spelling must
// match what the target offers, including the case: two of the shop's operations start with a
// small "on".
void Bind(Button* button, Component* target, const char* operation) {
  button->Bind(target, operation);
}

GameObject* BuildMainMenu(GameObject* canvas) {
  GameObject* menu = ui::MakeRect(canvas, "MainMenu", Box::Fill());
  auto* gui = menu->AddComponent<stairs::MainMenuGUI>();
  Text* title = Label(menu, "Title", Box::At({0.5f, 1}, {0, -300}, {900, 180}), "楼梯英雄", 130,
                      theme::kPaper);
  title->outlineColor = Color::Rgb8(30, 40, 70, 200);
  Image* card = ui::MakeImage(menu, "Stats", Box::At({0.5f, 1}, {0, -560}, {760, 250}), kPanel);
  card->raycastTarget = false;
  // The captions written here stay on screen until the GUI component replaces them through the
  // pointers it is given.
  gui->highscoreText = Label(&card->gameObject(), "HighScore",
                             Box::At({0.5f, 1}, {0, -60}, {700, 70}), "最高分 ", 54);
  gui->gamesPlayedText =
      Label(&card->gameObject(), "GamesPlayed", Box::At({0.5f, 1}, {0, -130}, {700, 60}),
            "游戏次数 ", 44, theme::kGrey);
  gui->coinText = CoinCounter(&card->gameObject(), "Coins", Box::At({0.5f, 0}, {0, 45}, {260, 60}),
                              50, theme::kInk);

  Button* play = ui::MakeButton(menu, "Play", Box::At({0.5f, 0}, {0, 400}, {560, 170}), "开始",
                                kGreen, 80, "play");
  Bind(play, gui, "OnPlayButtonClick");
  // Shop and Rate share a line under Play. At x -150 and 150 and 270 wide, they run from -285 to
  // -15 and from 15 to 285, which leaves a gap of 30 and nearly matches Play's width of 560.
  Button* shop =
      ui::MakeButton(menu, "Shop", Box::At({0.5f, 0}, {-150, 220}, {270, 130}), "枪店", kBlue, 56);
  Bind(shop, gui, "OnShopButtonClick");
  Button* rate = ui::MakeButton(menu, "Rate", Box::At({0.5f, 0}, {150, 220}, {270, 130}), "评分",
                                theme::kViolet, 56, "star");
  Bind(rate, gui, "OnRateButtonClick");
  Button* back = ui::MakeButton(menu, "BackToHub", Box::At({0, 1}, {110, -110}, {150, 130}), "",
                                theme::kInk, 40, "back");
  Bind(back, gui, "OnBackButtonClick");
  Button* close = ui::MakeButton(menu, "Close", Box::At({1, 1}, {-110, -110}, {150, 130}), "",
                                 theme::kPink, 40, "close");
  Bind(close, gui, "OnCloseBtnClick");
  Label(menu, "Hint", Box::At({0.5f, 0}, {0, 90}, {900, 60}), "点击屏幕开火，打中头部伤害加倍", 40,
        theme::kPaper)
      ->outlineColor = Color::Rgb8(0, 0, 0, 150);
  return menu;
}

// Fills fields of ExpLevelManager and BossManager as well as those of its own GUI component, so
// both must already be on managers.
GameObject* BuildInGame(GameObject* canvas, GameObject& managers) {
  GameObject* hud = ui::MakeRect(canvas, "InGame", Box::Fill());
  auto* gui = hud->AddComponent<stairs::InGameGUI>();
  // The top band holds everything; the play area below it stays clear.
  Image* band = ui::MakeImage(hud, "TopBand", Box::At({0.5f, 1}, {0, -110}, {1080, 220}),
                              Color::Rgb8(20, 28, 50, 150), Sprite::Rect());
  // Centred 110 below the top edge and 220 high, the band covers exactly the top 220 units. Taps
  // on it must pass through, because tapping the screen is how the player fires.
  band->raycastTarget = false;
  gui->scoreText =
      Label(hud, "Score", Box::At({0.5f, 1}, {0, -85}, {400, 110}), "", 96, theme::kPaper);
  gui->specialPointsText =
      CoinCounter(hud, "Coins", Box::At({1, 1}, {-170, -70}, {240, 70}), 54, theme::kPaper);
  Button* pause = ui::MakeButton(hud, "Pause", Box::At({0, 1}, {90, -70}, {110, 110}), "",
                                 Color::Rgb8(255, 255, 255, 60), 40, "pause");
  Bind(pause, gui, "OnPauseButtonClick");
  Button* help = ui::MakeButton(hud, "Tutorial", Box::At({0, 1}, {220, -70}, {110, 110}), "?",
                                Color::Rgb8(255, 255, 255, 60), 64);
  Bind(help, gui, "OnTutorialButtonClick");

  // The level and the progress toward the boss, under the score.
  GameObject* level = ui::MakeRect(hud, "Level", Box::At({0.5f, 1}, {0, -175}, {600, 60}));
  auto* levels = managers.GetComponent<stairs::ExpLevelManager>();
  levels->levelText =
      Label(level, "LevelText", Box::At({0, 0.5f}, {90, 0}, {180, 60}), "", 40, theme::kPaper);
  // The level label takes the first 180 units of the 600-wide row. The track, 380 wide and centred
  // at 400, runs from 210 to 590, so the two do not touch.
  Image* track = ui::MakeImage(level, "BossTrack", Box::At({0, 0.5f}, {400, 0}, {380, 26}),
                               Color::Rgb8(255, 255, 255, 70), Sprite::Rounded(0.5f));
  track->raycastTarget = false;
  Image* fill = ui::MakeImage(&track->gameObject(), "BossProgress", Box::Fill(), theme::kGold,
                              Sprite::Rounded(0.5f));
  fill->raycastTarget = false;
  fill->fillMethod = FillMethod::kHorizontal;
  // An empty bar at the start; BossManager gets the image below so that it can raise the amount.
  fill->fillAmount = 0;
  auto* bosses = managers.GetComponent<stairs::BossManager>();
  // BossManager receives the fill image, the object that carries it, and the whole row. The label
  // and the track are children of that row, so switching the row off hides both at once.
  bosses->slider = fill;
  bosses->sliderFill = &fill->gameObject();
  bosses->charLevelObject = level;
  return hud;
}

// The banner and the health bar are separate children of one full-screen root, so each can be
// shown without the other. BossSign drives the two parts, while BossManager holds the root.
GameObject* BuildBossSign(GameObject* canvas, GameObject& managers) {
  GameObject* sign = ui::MakeRect(canvas, "BossSign", Box::Fill());
  auto* boss = sign->AddComponent<stairs::BossSign>();
  GameObject* banner = ui::MakeRect(sign, "Banner", Box::At({0.5f, 0.5f}, {0, 420}, {1080, 260}));
  Image* strip =
      ui::MakeImage(banner, "Strip", Box::Fill(), Color::Rgb8(170, 20, 30, 220), Sprite::Rect());
  strip->raycastTarget = false;
  Label(banner, "BossTitle", Box::At({0.5f, 1}, {0, -80}, {900, 120}), "BOSS", 110, theme::kGold);
  boss->bossName =
      Label(banner, "BossName", Box::At({0.5f, 0}, {0, 60}, {900, 80}), "", 60, theme::kPaper);
  boss->banner = banner;
  // Same anchor and height on screen as the Level row of the in-game screen, and wider than it
  // (700 against 600). If both are visible they cover each other, so one has to be hidden while
  // the other shows.
  GameObject* health = ui::MakeRect(sign, "HealthBar", Box::At({0.5f, 1}, {0, -175}, {700, 44}));
  Image* back = ui::MakeImage(health, "Back", Box::Fill(), Color::Rgb8(40, 10, 10, 200),
                              Sprite::Rounded(0.5f));
  back->raycastTarget = false;
  // The margin of 4 leaves a dark rim of the back plate around the red: 700 by 44 becomes 692 by
  // 36.
  Image* fill =
      ui::MakeImage(health, "Fill", Box::Fill(4), Color::Rgb8(235, 50, 50), Sprite::Rounded(0.5f));
  fill->raycastTarget = false;
  fill->fillMethod = FillMethod::kHorizontal;
  boss->slider = fill;
  boss->healthBar = health;
  managers.GetComponent<stairs::BossManager>()->bossSignCanvas = sign;
  return sign;
}

GameObject* BuildGameOver(GameObject* canvas, Service* service) {
  // A modal has a full-screen layer and a card on it. The GUI component sits on the layer, which
  // is also the object returned and switched on or off, while the texts and buttons go on the
  // card.
  const ui::Modal modal = ui::MakeModal(canvas, "GameOver", {860, 1100}, theme::kShade, kPanel);
  auto* gui = modal.layer->AddComponent<stairs::GameOverGUI>();
  // The screen starts hidden, so it never wakes before it is needed: register it here.
  stairs::GameOverGUI::instance = gui;
  gui->service = service;
  Label(modal.card, "GameOverTitle", Box::At({0.5f, 1}, {0, -110}, {760, 120}), "游戏结束", 96,
        theme::kPink);
  Label(modal.card, "ScoreCaption", Box::At({0.5f, 1}, {0, -230}, {760, 60}), "得分", 44,
        theme::kGrey);
  gui->scoreText =
      Label(modal.card, "FinalScore", Box::At({0.5f, 1}, {0, -330}, {760, 130}), "0", 120);
  gui->highScoreText =
      Label(modal.card, "Best", Box::At({0.5f, 1}, {0, -440}, {760, 60}), "", 48, theme::kGrey);
  gui->coinText = CoinCounter(modal.card, "FinalCoins", Box::At({0.5f, 1}, {0, -520}, {260, 64}),
                              52, theme::kInk);
  Button* again = ui::MakeButton(modal.card, "PlayAgain", Box::At({0.5f, 0}, {0, 420}, {640, 140}),
                                 "再来一次", kGreen, 64, "restart");
  Bind(again, gui, "OnPlayAgainButtonClick");
  // Shop and the small video button fill one line: 310 wide at x -165 and 165, they run from -320
  // to -10 and from 10 to 320, the same 640 as Play Again above.
  Button* shop = ui::MakeButton(modal.card, "GameOverShop",
                                Box::At({0.5f, 0}, {-165, 250}, {310, 120}), "枪店", kBlue, 54);
  Bind(shop, gui, "OnShopButtonClick");
  // Both video buttons call the same operation, so a change of its name has to be made in both
  // Bind calls. Each button's object is handed to the GUI component, which can then hide or show
  // them as a pair.
  Button* video =
      ui::MakeButton(modal.card, "VideoCoins", Box::At({0.5f, 0}, {165, 250}, {310, 120}), "+30",
                     theme::kAccent, 54, "coin");
  Bind(video, gui, "OnVideoButtonClick");
  Button* video2 =
      ui::MakeButton(modal.card, "VideoCoins2", Box::At({0.5f, 0}, {0, 100}, {640, 110}),
                     "看视频 +30 金币", theme::kViolet, 48);
  Bind(video2, gui, "OnVideoButtonClick");
  gui->videoButton = &video->gameObject();
  gui->videoButton2 = &video2->gameObject();
  return modal.layer;
}

// A gun drawn with a few rounded bars, big enough to read in the shop's row.
void GunPicture(GameObject* parent, const stairs::GunInfo& gun) {
  // With barrelLength 0.3 the barrel is 200 + 90 = 290 long and, centred at x = 20, runs from -125
  // to 165. The shop's card is 340 wide and ends at 170, so a barrel over 300 long, from a
  // barrelLength above one third, would stick out.
  const float length = 200 + gun.barrelLength * 300;
  ui::MakeImage(parent, "Barrel", Box::Centre({20, 30}, {length, 44}), gun.color,
                Sprite::Rounded(0.3f))
      ->raycastTarget = false;
  // Measured from the barrel's rear end, so the grip stays there at any length. For 290 the grip's
  // centre is at -85 and its rear edge at -113, 12 inside the barrel's -125. Its top, at y = 15,
  // reaches 7 units into the barrel, so the two read as one shape.
  ui::MakeImage(parent, "Grip", Box::Centre({-length / 2 + 60, -40}, {56, 110}),
                Color::Rgb8(40, 40, 46), Sprite::Rounded(0.3f))
      ->raycastTarget = false;
}

// The cards follow Guns(), so a gun added there gets a card, a picture and a lock without a change
// here. Names, prices and which button shows are left to ShopGUI, which gets pointers to
// everything it has to update.
GameObject* BuildShop(GameObject* canvas, Service* service) {
  const ui::Modal modal = ui::MakeModal(canvas, "Shop", {960, 1400}, theme::kShade, kPanel);
  auto* shop = modal.layer->AddComponent<stairs::ShopGUI>();
  stairs::ShopGUI::instance = shop;  // hidden until opened, like the game-over screen
  shop->service = service;
  shop->items = stairs::GunShopRow();
  Label(modal.card, "ShopTitle", Box::At({0.5f, 1}, {0, -100}, {800, 110}), "枪店", 90);
  shop->specialPointsText = CoinCounter(modal.card, "ShopCoins",
                                        Box::At({0.5f, 1}, {0, -200}, {260, 64}), 54, theme::kInk);
  GameObject* row = ui::MakeRect(modal.card, "Row", Box::At({0.5f, 0.5f}, {0, 120}, {960, 380}));
  for (const stairs::GunInfo& gun : stairs::Guns()) {
    // Every card is created at the centre of the row, one on top of the other. Nothing here
    // spreads them out, so their places depend on whoever uses itemPictures.
    Image* cardImage = ui::MakeImage(row, "Item" + gun.item.name, Box::Centre({0, 0}, {340, 340}),
                                     Color::Rgb8(235, 238, 245), Sprite::Rounded(0.12f));
    cardImage->raycastTarget = false;
    GunPicture(&cardImage->gameObject(), gun);
    Image* lock = ui::MakeImage(&cardImage->gameObject(), "Lock", Box::Centre({110, 110}, {90, 90}),
                                theme::kInk, Sprite::Icon("lock"));
    lock->raycastTarget = false;
    // One picture and one lock are added on each pass, so the same index in both lists means the
    // same gun, in the order of Guns(). Keep the two calls together.
    shop->itemPictures.emplace_back(&cardImage->gameObject());
    shop->itemLocks.emplace_back(&lock->gameObject());
  }
  shop->selectedItemText =
      Label(modal.card, "ItemName", Box::At({0.5f, 0.5f}, {0, -130}, {800, 90}), "", 72);
  shop->selectedItemPriceText = Label(
      modal.card, "Price", Box::At({0.5f, 0.5f}, {30, -230}, {300, 80}), "", 64, theme::kAccent);
  Image* priceCoin =
      ui::MakeImage(modal.card, "PriceCoin", Box::At({0.5f, 0.5f}, {-90, -230}, {64, 64}), kCoin,
                    Sprite::Icon("coin"));
  priceCoin->raycastTarget = false;
  // The coin is a sibling of the price text, not its child, so hiding the text would leave it on
  // screen. The shop gets the object in order to switch it separately.
  shop->bottomSpecialPointImage = &priceCoin->gameObject();
  Button* previous = ui::MakeButton(
      modal.card, "Previous", Box::At({0, 0.5f}, {90, 120}, {120, 160}), "<", theme::kGrey, 80);
  Bind(previous, shop, "OnPreviousButtonClick");
  Button* next = ui::MakeButton(modal.card, "Next", Box::At({1, 0.5f}, {-90, 120}, {120, 160}), ">",
                                theme::kGrey, 80);
  Bind(next, shop, "OnNextButtonClick");
  Button* unlock = ui::MakeButton(modal.card, "Unlock", Box::At({0.5f, 0}, {0, 330}, {600, 140}),
                                  "解锁", theme::kAccent, 64, "lock");
  Bind(unlock, shop, "onUnlockButtonClick");
  shop->unlockButton = &unlock->gameObject();
  // Takes exactly the same place as Unlock. Both are active when this function returns and would
  // cover each other, so the shop has to keep one of them hidden.
  Button* use = ui::MakeButton(modal.card, "UseGun", Box::At({0.5f, 0}, {0, 330}, {600, 140}),
                               "使用", kGreen, 64, "check");
  Bind(use, shop, "onPlayButtonClick");
  shop->playButton = &use->gameObject();
  Button* back = ui::MakeButton(modal.card, "ShopBack", Box::At({0.5f, 0}, {0, 140}, {400, 120}),
                                "返回", theme::kInk, 56, "back");
  Bind(back, shop, "OnBackButtonClick");
  // The panel and the shop share this button: it is bound to the shop's operation and also named
  // as the panel's close button.
  modal.panel->closeButton = back;
  return modal.layer;
}

// Serves both the pause and the tutorial screens, so resuming works the same way in each. The
// argument called button is the name of the object, not its caption, which is the same on both.
// The title and text objects take name as a prefix, which keeps the two screens' objects apart.
GameObject* BuildPause(GameObject* canvas, const char* name, const char* title, const char* body,
                       const char* button) {
  const ui::Modal modal = ui::MakeModal(canvas, name, {820, 760}, theme::kShade, kPanel);
  auto* pause = modal.layer->AddComponent<stairs::PauseScreen>();
  Label(modal.card, std::string(name) + "Title", Box::At({0.5f, 1}, {0, -110}, {700, 110}), title,
        84);
  Text* text = ui::MakeText(modal.card, std::string(name) + "Text",
                            Box::At({0.5f, 0.5f}, {0, 20}, {680, 300}), body, 46, theme::kInk);
  // The tutorial needs wrapping as well as its own line breaks: its second line has 18 full-width
  // characters, about 828 units at size 46, and the box is 680 wide.
  text->wrap = true;
  Button* resume = ui::MakeButton(modal.card, button, Box::At({0.5f, 0}, {0, 120}, {480, 130}),
                                  "继续", kGreen, 60, "play");
  Bind(resume, pause, "OnResumeButtonClick");
  modal.panel->closeButton = resume;
  return modal.layer;
}

}  // namespace

// Call once the managers are on their object. AimCanvas is the exception, as it is added here.
void BuildChijiUi(GameObject& managers, Service* service) {
  auto* screens = managers.GetComponent<casual::ScreenManager>();
  GameObject* canvas = ui::MakeCanvas();

  auto* flasher = managers.GetComponent<stairs::ScreenFlasher>();
  // Starts as white with zero alpha and stays active, so a flash only has to raise the alpha. It
  // covers the whole canvas, so as a raycast target it would swallow every tap while invisible.
  Image* flash = ui::MakeImage(canvas, "Flash", Box::Fill(), Color{1, 1, 1, 0}, Sprite::Rect());
  flash->raycastTarget = false;
  flasher->flashImage = flash;

  auto* headshots = managers.GetComponent<stairs::HeadshotManager>();
  Text* banner = Label(canvas, "Headshot", Box::At({0.5f, 0.5f}, {0, 300}, {1000, 140}), "HEADSHOT",
                       110, theme::kGold);
  banner->outlineColor = Color::Rgb8(120, 20, 20, 230);
  // The object is switched off, not just the text emptied. The manager keeps a direct pointer to
  // it, so it need not search for an inactive object.
  banner->gameObject().SetActive(false);
  headshots->headshotText = banner;

  // The aim gauge over the gun, anchored at the bottom-left corner and moved to the gun.
  Image* gauge = ui::MakeImage(canvas, "AimGauge", Box::At({0, 0}, {0, 0}, {150, 150}),
                               Color{1, 1, 1, 0.55f}, Sprite::Ring(0.22f));
  gauge->raycastTarget = false;
  gauge->fillMethod = FillMethod::kRadial360;
  // A ring filled by angle, empty until AimCanvas sets the amount.
  gauge->fillAmount = 0;
  auto* aim = managers.AddComponent<stairs::AimCanvas>();
  aim->aimImage = gauge;
  aim->yOffset = 0.6f;

  GameObject* numbers = ui::MakeRect(canvas, "DamageNumbers", Box::Fill());
  auto* hits = managers.GetComponent<stairs::CharacterHitsManager>();
  hits->damageParent = numbers;
  // The recipe captures nothing, so it can run long after this function has returned. The damage
  // parent above gives the numbers one full-screen object to live under.
  hits->damageTextEffect = Prefab("DamageText", [](GameObject& root) {
    root.SetLayer(5);
    auto* rect = root.AddComponent<RectTransform>();
    rect->Place({0, 0}, {0, 0}, {300, 100});
    auto* text = root.AddComponent<Text>();
    text->fontSize = 70;
    text->bold = true;
    text->color = Color::Rgb8(255, 80, 60);
    text->outlineColor = Color::Rgb8(40, 0, 0, 220);
    // DamageText gets the text it is to work on directly, so Text has to be added before it.
    root.AddComponent<stairs::DamageText>()->textMesh = text;
  });

  GameObject* inGame = BuildInGame(canvas, managers);
  GameObject* bossSign = BuildBossSign(canvas, managers);
  GameObject* menu = BuildMainMenu(canvas);
  GameObject* gameOver = BuildGameOver(canvas, service);
  GameObject* shop = BuildShop(canvas, service);
  GameObject* pause = BuildPause(canvas, "Pause", "暂停", "休息一下。", "Resume");
  GameObject* tutorial =
      BuildPause(canvas, "Tutorial", "玩法",
                 "枪会自己上下摆动。\n瞄准敌人时点击屏幕（或按空格）开火。\n"
                 "打中头部伤害加倍，连续爆头奖励更多金币。\n没打中，敌人就会还击！",
                 "TutorialOk");

  Image* fadeImage =
      ui::MakeImage(canvas, "ScreenFade", Box::Fill(), Color{0, 0, 0, 0}, Sprite::Rect());
  fadeImage->raycastTarget = false;
  auto* fade = fadeImage->gameObject().AddComponent<stairs::FadeToBlack>();
  fade->image = fadeImage;
  // The fade is switched off as an object, unlike the flash, so whoever starts it must activate it
  // first. GameEventsCollection reaches it through the pointer stored below.
  fadeImage->gameObject().SetActive(false);
  managers.GetComponent<stairs::GameEventsCollection>()->screenFadeToBlackAnimation = fade;

  // Each screen is registered under the constant that other code passes to Show, as the start
  // callback does with kInGameScreen. A new screen needs its own line here and, unless it opens
  // the scene, a SetActive(false) below.
  screens->Register(std::string(stairs::kMainMenuScreen), menu);
  screens->Register(std::string(stairs::kInGameScreen), inGame);
  screens->Register(std::string(stairs::kGameOverScreen), gameOver);
  screens->Register(std::string(stairs::kShopScreen), shop);
  screens->Register(std::string(stairs::kPauseScreen), pause);
  screens->Register(std::string(stairs::kTutorialScreen), tutorial);
  // The menu is the one registered screen left active, so the scene opens on it. The screens are
  // switched off last, when their components and pointers are all in place.
  inGame->SetActive(false);
  gameOver->SetActive(false);
  shop->SetActive(false);
  pause->SetActive(false);
  tutorial->SetActive(false);
  bossSign->SetActive(false);
}

}  // namespace sg::stairs_scene
