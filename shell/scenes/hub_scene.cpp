#include <array>
#include <string_view>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "platform/math/color.h"
#include "shell/hub.h"
#include "shell/scenes/shell_scenes.h"
#include "shell/service.h"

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

Button* AddTile(GameObject* canvas, LoadScene* hub, const GameTile& tile, const ui::Box& box,
                bool card) {
  Button* button = ui::MakeTile(canvas, tile.handler, box, tile.title, tile.caption, tile.color,
                                tile.icon, card);
  button->Bind(hub, tile.handler);
  return button;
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
  const Vec2 stars[] = {{-470, 880}, {-120, 900}, {90, 830},   {280, 910},   {460, 760},
                        {-500, 560}, {500, 600},  {380, -860}, {-420, -900}, {0, -920}};
  for (size_t i = 0; i < std::size(stars); ++i) {
    const float size = i % 3 == 0 ? 44.0f : 28.0f;
    ui::MakeImage(canvas, "Star", ui::Box::Centre(stars[i], {size, size}),
                  (i % 2 ? theme::kGold : theme::kPaper).WithAlpha(0.6f), Sprite::Star())
        ->raycastTarget = false;
  }
}

}  // namespace

void BuildHubScene(int layout) {
  const Color sky = layout == 1 ? theme::kSky : theme::kNight;
  GameObject* camera = ui::MakeMainCamera(sky);
  camera->AddComponent<Service>();
  auto* hub = camera->AddComponent<LoadScene>();

  GameObject* canvas = ui::MakeCanvas();
  ui::MakeImage(canvas, "Background", ui::Box::Fill(), sky, Sprite::Rect());
  AddScenery(canvas, layout);
  Text* title = ui::MakeText(canvas, "Logo", ui::Box::At({0.5f, 1}, {0, -210}, {1000, 200}),
                             "Seven Games", 130, theme::kPaper);
  title->bold = true;
  title->outlineColor = layout == 1 ? Color::Rgb8(40, 110, 190) : theme::kViolet;
  title->gameObject().AddComponent<LogoBehaviour>();
  ui::MakeText(canvas, "Tagline", ui::Box::At({0.5f, 1}, {0, -325}, {1000, 70}),
               "七合一 · 小游戏合集", 48, layout == 1 ? theme::kInk : theme::kGold);

  GameObject* party = nullptr;
  if (layout == 1) {
    // One column of wide tiles.
    for (size_t i = 0; i < kTiles.size(); ++i) {
      const float y = 390 - float(i) * 196;
      Button* b = AddTile(canvas, hub, kTiles[i], ui::Box::Centre({0, y}, {880, 168}), false);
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
}

}  // namespace sg
