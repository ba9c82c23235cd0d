#include <array>
#include <string_view>

#include "common/click_sound.h"
#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "platform/audio/audio_system.h"
#include "platform/math/color.h"
#include "shell/ads/un_lock_new_game.h"
#include "shell/audio/sound_button_manager.h"
#include "shell/audio/sound_manager.h"
#include "shell/display/button_kongzhi.h"
#include "shell/display/change_button_size.h"
#include "shell/display/coin_text.h"
#include "shell/display/destroy_after_time.h"
#include "shell/hub.h"
#include "shell/rating/check_rate.h"
#include "shell/rating/rate_manager.h"
#include "shell/rating/scenes/rate_prompt.h"
#include "shell/scenes/shell_scenes.h"
#include "shell/service.h"
#include "shell/settings/scenes/options_panel.h"
#include "shell/settings/scenes/settings_object.h"

namespace sg {

namespace {

struct GameTile {
  const char* handler;  // the hub handler and the button's name
  const char* title;
  const char* caption;
  const char* icon;
  Color color;
};

constexpr std::array<GameTile, 7> kTiles = {{
    {"Human", "奔跑吧", "Human", "person", party_colors::kRed},
    {"Hero", "爬梯射手", "Hero", "star", party_colors::kBlue},
    {"City", "人群大战", "City", "person", party_colors::kGreen},
    {"Party", "竞技场", "Party", "trophy", theme::kViolet},
    {"Fans", "粉丝", "Fans", "heart", theme::kPink},
    {"Rugby", "橄榄球", "Rugby", "ball", theme::kAccent},
    {"Games", "派对合集", "Games", "play", party_colors::kYellow},
}};

constexpr const char* kLogo = "Seven Games";
constexpr const char* kTapHint = "点击一个游戏开始 · Tap a game to play";
constexpr const char* kUnlockOffer = "解锁新游戏 New games";
// The coin total's digits.
constexpr const char* kDigits = "0123456789";

Button* AddTile(GameObject* canvas, LoadScene* hub, const GameTile& tile, const ui::Box& box,
                bool card) {
  Button* button = ui::MakeTile(canvas, tile.handler, box, tile.title, tile.caption, tile.color,
                                tile.icon, card);
  button->Bind(hub, tile.handler);
  button->gameObject().AddComponent<ClickSound>();
  // The party collection's tile pulses to draw the eye; the others shrink while pressed.
  if (std::string_view(tile.handler) == "Games")
    button->gameObject().AddComponent<ChangeButtonSize>();
  else
    button->gameObject().AddComponent<ButtonKongzhi>();
  return button;
}

// The hub's music, with its on/off switch in the top-left corner.
void AddMusic(GameObject* canvas) {
  GameObject* music = GameObject::Create("Music");
  auto* source = music->AddComponent<AudioSource>();
  source->SetVolume(0.45f);
  auto* bed = music->AddComponent<SoundManager>();
  bed->audioSource = source;
  bed->bg = GameClips::Get(clip_names::kMusicMenu);
  auto* musicSwitch = music->AddComponent<SoundButtonManager>();
  musicSwitch->audiosource = source;
  const ui::Box corner = ui::Box::At({0, 1}, {100, -100}, {140, 140});
  Button* on =
      ui::MakeButton(canvas, "MusicOn", corner, "", theme::kInk.WithAlpha(0.55f), 40, "speaker");
  on->Bind(musicSwitch, "SoundOnBtnClick");
  Button* off =
      ui::MakeButton(canvas, "MusicOff", corner, "", theme::kInk.WithAlpha(0.55f), 40, "mute");
  off->Bind(musicSwitch, "SoundOffBtnClick");
  musicSwitch->soundOn = &on->gameObject();
  musicSwitch->soundOff = &off->gameObject();
}

// The coin total, next to the gear button.
void AddCoinCounter(GameObject* canvas) {
  Image* pill = ui::MakeImage(canvas, "Coins", ui::Box::At({1, 1}, {-340, -100}, {260, 100}),
                              theme::kInk.WithAlpha(0.55f), Sprite::Rounded(0.5f));
  pill->raycastTarget = false;
  GameObject* p = &pill->gameObject();
  ui::MakeImage(p, "CoinIcon", ui::Box::At({0, 0.5f}, {50, 0}, {70, 70}), theme::kGold,
                Sprite::Icon("coin"))
      ->raycastTarget = false;
  Text* amount = ui::MakeText(p, "CoinText", ui::Box::Fill(), "0", 48, theme::kPaper,
                              TextAnchor::kMiddleRight);
  amount->gameObject().GetComponent<RectTransform>()->Stretch({100, 0}, {28, 0});
  amount->bold = true;
  amount->gameObject().AddComponent<CoinText>()->text = amount;
}

// A hint for newcomers that fades away at the first tap anywhere.
void AddTapHint(GameObject* canvas) {
  GameObject* holder = ui::MakeRect(canvas, "TapHint", ui::Box::At({0.5f, 0}, {0, 50}, {1000, 70}));
  Text* hint = ui::MakeText(holder, "Hint", ui::Box::Fill(), kTapHint, 40, theme::kPaper);
  hint->gameObject().AddComponent<destroyAfterTime>();
}

// The rewarded-video offer of new games, under the logo.
void AddUnlockOffer(GameObject* canvas) {
  Button* offer =
      ui::MakeButton(canvas, "UnLockNewGame", ui::Box::At({0.5f, 1}, {0, -385}, {460, 80}),
                     kUnlockOffer, theme::kViolet, 36, "play");
  auto* unlock = offer->gameObject().AddComponent<UnLockNewGame>();
  offer->Bind(unlock, "UnLock");
}

// The lock over the Party button while the Party game is gated: the tile dimmed, and a gold
// padlock on its right (rows) or top-right corner (cards).
GameObject* AddLock(GameObject* partyButton, bool card) {
  Image* shade = ui::MakeImage(partyButton, "Game5Lock", ui::Box::Fill(), theme::kShade,
                               Sprite::Rounded(0.25f));
  shade->raycastTarget = false;
  const ui::Box where = card ? ui::Box::At({1, 1}, {-70, -70}, {100, 100})
                             : ui::Box::At({1, 0.5f}, {-90, 0}, {110, 110});
  Image* icon =
      ui::MakeImage(&shade->gameObject(), "LockIcon", where, theme::kGold, Sprite::Icon("lock"));
  icon->raycastTarget = false;
  return &shade->gameObject();
}

// Soft clouds over the day sky, or a scatter of stars over the night one: decoration only.
void AddScenery(GameObject* canvas, int layout) {
  if (layout == 1) {
    struct Cloud {
      Vec2 at;
      float size;
    } clouds[] = {{{-380, 860}, 220}, {{-250, 900}, 160},  {{330, 780}, 200},
                  {{440, 820}, 150},  {{-470, -880}, 260}, {{420, -900}, 300}};
    for (const Cloud& c : clouds) {
      ui::MakeImage(canvas, "Cloud", ui::Box::Centre(c.at, {c.size * 1.6f, c.size}),
                    theme::kPaper.WithAlpha(0.35f), Sprite::Circle())
          ->raycastTarget = false;
    }
    return;
  }
  // In the margins, clear of the corner buttons, the offer and the hint.
  const Vec2 stars[] = {{-500, 640}, {505, 690},   {-505, 250}, {500, -60}, {-500, -420},
                        {505, -560}, {-420, -822}, {210, -826}, {470, 470}, {-470, 520}};
  for (size_t i = 0; i < std::size(stars); ++i) {
    const float size = i % 3 == 0 ? 44.0f : 28.0f;
    ui::MakeImage(canvas, "Star", ui::Box::Centre(stars[i], {size, size}),
                  (i % 2 ? theme::kGold : theme::kPaper).WithAlpha(0.6f), Sprite::Star())
        ->raycastTarget = false;
  }
}

}  // namespace

std::string HubScreenText() {
  std::string text = std::string(kLogo) + kTapHint + kUnlockOffer + kDigits;
  for (const GameTile& tile : kTiles)
    text += std::string(tile.title) + tile.caption;
  return text;
}

void BuildHubScene(int layout) {
  const Color sky = layout == 1 ? theme::kSky : theme::kNight;
  GameObject* camera = ui::MakeMainCamera(sky);
  camera->AddComponent<Service>();
  auto* hub = camera->AddComponent<LoadScene>();
  // Every visit to the hub counts towards the rating prompt, before the prompt looks.
  camera->AddComponent<CheckRate>();
  auto* store = camera->AddComponent<RateManager>();
  AddSettingsObject();

  GameObject* canvas = ui::MakeCanvas();
  ui::MakeImage(canvas, "Background", ui::Box::Fill(), sky, Sprite::Rect());
  AddScenery(canvas, layout);
  Text* title = ui::MakeText(canvas, "Logo", ui::Box::At({0.5f, 1}, {0, -240}, {1000, 200}), kLogo,
                             130, theme::kPaper);
  title->bold = true;
  title->outlineColor = layout == 1 ? Color::Rgb8(40, 110, 190) : theme::kViolet;
  title->gameObject().AddComponent<LogoBehaviour>();

  GameObject* party = nullptr;
  if (layout == 1) {
    // One column of wide tiles.
    for (size_t i = 0; i < kTiles.size(); ++i) {
      const float y = 390 - float(i) * 190;
      Button* b = AddTile(canvas, hub, kTiles[i], ui::Box::Centre({0, y}, {880, 164}), false);
      if (std::string_view(kTiles[i].handler) == "Party")
        party = &b->gameObject();
    }
  } else {
    // A two-column grid of cards with the party collection as a wide tile at the bottom.
    for (size_t i = 0; i + 1 < kTiles.size(); ++i) {
      const float x = (i % 2 == 0) ? -235 : 235;
      const float y = 360 - float(i / 2) * 340;
      Button* b = AddTile(canvas, hub, kTiles[i], ui::Box::Centre({x, y}, {440, 310}), true);
      if (std::string_view(kTiles[i].handler) == "Party")
        party = &b->gameObject();
    }
    AddTile(canvas, hub, kTiles.back(), ui::Box::Centre({0, -680}, {910, 220}), false);
  }
  hub->Game5Lock = AddLock(party, layout != 1);

  AddMusic(canvas);
  AddCoinCounter(canvas);
  AddUnlockOffer(canvas);
  AddTapHint(canvas);
  AddRatePrompt(canvas, store);
  OptionsPanelLayout options;
  options.homeButton = false;  // this is home
  AddOptionsPanel(canvas, options);
}

}  // namespace sg
