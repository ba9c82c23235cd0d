#include <array>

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
  const char* caption;
  const char* icon;
  Color color;
};

constexpr std::array<GameTile, 7> kTiles = {{
    {"Human", "奔跑吧 Human", "person", party_colors::kRed},
    {"Hero", "爬梯射手 Hero", "star", party_colors::kBlue},
    {"City", "人群大战 City", "person", party_colors::kGreen},
    {"Party", "竞技场 Party", "trophy", theme::kViolet},
    {"Fans", "粉丝 Fans", "star", theme::kPink},
    {"Rugby", "橄榄球 Rugby", "ball", theme::kAccent},
    {"Games", "派对合集 Games", "play", party_colors::kYellow},
}};

Button* AddTile(GameObject* canvas, LoadScene* hub, const GameTile& tile, const ui::Box& box,
                float fontSize) {
  Button* button =
      ui::MakeButton(canvas, tile.handler, box, tile.caption, tile.color, fontSize, tile.icon);
  button->Bind(hub, tile.handler);
  return button;
}

// The lock over the Party button while the Party game is gated.
GameObject* AddLock(GameObject* partyButton) {
  Image* shade = ui::MakeImage(partyButton, "Game5Lock", ui::Box::Fill(), theme::kShade,
                               Sprite::Rounded(0.25f));
  shade->raycastTarget = false;
  Image* icon =
      ui::MakeImage(&shade->gameObject(), "LockIcon", ui::Box::At({1, 0.5f}, {-90, 0}, {110, 110}),
                    theme::kGold, Sprite::Icon("lock"));
  icon->raycastTarget = false;
  return &shade->gameObject();
}

}  // namespace

void BuildHubScene(int layout) {
  GameObject* camera = ui::MakeMainCamera(layout == 1 ? theme::kSky : theme::kNight);
  camera->AddComponent<Service>();
  auto* hub = camera->AddComponent<LoadScene>();

  GameObject* canvas = ui::MakeCanvas();
  ui::MakeImage(canvas, "Background", ui::Box::Fill(), layout == 1 ? theme::kSky : theme::kNight,
                Sprite::Rect());
  Text* title = ui::MakeText(canvas, "Logo", ui::Box::At({0.5f, 1}, {0, -230}, {1000, 200}),
                             "Seven Games", 130, theme::kPaper);
  title->bold = true;
  title->gameObject().AddComponent<LogoBehaviour>();

  GameObject* party = nullptr;
  if (layout == 1) {
    // One column of wide tiles.
    for (size_t i = 0; i < kTiles.size(); ++i) {
      const float y = 420 - float(i) * 200;
      Button* b = AddTile(canvas, hub, kTiles[i], ui::Box::Centre({0, y}, {860, 170}), 56);
      if (std::string_view(kTiles[i].handler) == "Party")
        party = &b->gameObject();
    }
  } else {
    // A two-column grid with the party collection as a wide tile at the bottom.
    for (size_t i = 0; i + 1 < kTiles.size(); ++i) {
      const float x = (i % 2 == 0) ? -235 : 235;
      const float y = 380 - float(i / 2) * 330;
      Button* b = AddTile(canvas, hub, kTiles[i], ui::Box::Centre({x, y}, {440, 300}), 46);
      if (std::string_view(kTiles[i].handler) == "Party")
        party = &b->gameObject();
    }
    AddTile(canvas, hub, kTiles.back(), ui::Box::Centre({0, -640}, {910, 220}), 60);
  }
  hub->Game5Lock = AddLock(party);
}

}  // namespace sg
