#include <string>
#include <vector>

#include "common/theme.h"
#include "party/framework/game_tile.h"
#include "party/framework/help_panel.h"
#include "party/framework/lock_button.h"
#include "party/framework/menu_controller.h"
#include "party/framework/scenes/game_icons.h"
#include "party/framework/scenes/menu_scene_parts.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/tournament/party_mini_games.h"

namespace sg::menu_scene {

namespace {

// The tiles are the catalogue's rows that have one, in catalogue order. A tile's object name is
// the name a rewarded video's unlock mark is stored under (soccer "FootBall", car race
// "RacingCar", sumo "PushBady", color dash "Colors", bank "BankGame", button box "Mora", chicken
// crossing "ChickenGame", tanks "Tanks", sea battle "SeaBattle", bomber "BombGame", ninja
// "NinjaGame", stickman run "RunAnte", bumper cars "TanBall"); ghost is always open.
std::vector<const MiniGameInfo*> Tiles() {
  std::vector<const MiniGameInfo*> tiles;
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    if (!game.tile.empty() && !game.handler.empty())
      tiles.push_back(&game);
  }
  return tiles;
}

// The grid: five columns, three rows of 336 x 270 tiles with 30-unit gaps, below the title bar.
constexpr int kColumns = 5;
constexpr Vec2 kTileSize{336, 270};
constexpr float kGap = 30;
constexpr float kTopRowY = 220;

ui::Box TileBox(int index) {
  const int column = index % kColumns;
  const int row = index / kColumns;
  const float pitchX = kTileSize.x + kGap;
  const float pitchY = kTileSize.y + kGap;
  return ui::Box::Centre({(float(column) - 2) * pitchX, kTopRowY - float(row) * pitchY}, kTileSize);
}

void AddCaption(GameObject* tile, const std::string& chinese, const std::string& english) {
  Text* name = party_ui::Label(tile, "Name", ui::Box::Centre({0, -12}, {320, 54}), chinese, english,
                               44, theme::kPaper);
  name->bold = true;
  // The English subtitle shows under the Chinese name; in English the name says it already.
  party_ui::Label(tile, "Subtitle", ui::Box::Centre({0, -54}, {320, 34}), english, "", 28,
                  Color::Rgb8(255, 255, 255, 210));
}

// Chips for one to four players at the tile's foot, in one row object (returned).
GameObject* AddPlayerChips(GameObject* tile, MenuController& menu, const MiniGameInfo& data) {
  GameObject* row = ui::MakeRect(tile, "PlayerChips", ui::Box::Fill());
  auto* chooser = tile->AddComponent<GameTile>();
  chooser->menu = &menu;
  chooser->gameHandler = data.handler;
  for (int players = 1; players <= 4; ++players) {
    const ui::Box box = ui::Box::Centre({-108 + float(players - 1) * 72, -103}, {62, 46});
    Button* chip = ui::MakeButton(row, "Players" + std::to_string(players), box,
                                  std::to_string(players) + "P", Color::Rgb8(0, 0, 0, 90), 26);
    if (players == 1)
      chip->Bind(&menu, data.handler);
    else
      chip->Bind(chooser, "Choose" + std::to_string(players));
  }
  return row;
}

// A locked tile stays recognisable: a light shade, a lock badge in its corner and a chip that
// says how to open it. The whole tile is the unlock button while it is locked.
void AddLock(GameObject* tile, GameObject* chips) {
  GameObject* lock = ui::MakeRect(tile, "Lock", ui::Box::Fill());
  auto* lockButton = lock->AddComponent<LockButton>();
  Image* cover = ui::MakeImage(lock, "Cover", ui::Box::Fill(), Color::Rgb8(20, 24, 36, 120),
                               Sprite::Rounded(0.25f));
  cover->gameObject().AddComponent<Button>();
  GameObject* shade = &cover->gameObject();
  ui::MakeImage(shade, "Badge", ui::Box::At({1, 1}, {-34, -34}, {76, 76}), theme::kGold,
                Sprite::Circle())
      ->raycastTarget = false;
  ui::MakeImage(shade, "LockIcon", ui::Box::At({1, 1}, {-34, -34}, {46, 46}), theme::kInk,
                Sprite::Icon("lock"))
      ->raycastTarget = false;
  ui::MakeImage(shade, "Chip", ui::Box::At({0.5f, 0}, {0, 34}, {300, 52}),
                Color::Rgb8(20, 24, 36, 210), Sprite::Rounded(0.5f))
      ->raycastTarget = false;
  party_ui::Label(shade, "Unlock", ui::Box::At({0.5f, 0}, {0, 34}, {300, 52}), "▶ 看视频解锁",
                  "▶ Watch to unlock", 26, theme::kGold);
  lockButton->cover = shade;
  lockButton->hiddenWhileLocked = chips;  // the pill would cut "1P" and "4P" in half
}

// A game that is still a stand-in says so on its tile, in both languages.
void AddNotBuilt(GameObject* tile) {
  ui::MakeImage(tile, "NotBuiltChip", ui::Box::At({0, 1}, {96, -26}, {180, 40}),
                Color::Rgb8(20, 24, 36, 200), Sprite::Rounded(0.5f))
      ->raycastTarget = false;
  party_ui::Label(tile, "NotBuilt", ui::Box::At({0, 1}, {96, -26}, {180, 40}),
                  std::string(kNotBuiltChinese), std::string(kNotBuiltEnglish), 24, theme::kGold);
}

void AddTile(GameObject* panel, MenuController& menu, const MiniGameInfo& tile, int index) {
  Button* button = ui::MakeButton(panel, tile.tile, TileBox(index), "", tile.color);
  GameObject* go = &button->gameObject();
  button->Bind(&menu, tile.handler);
  party_ui::GameIcon(go, tile.icon, ui::Box::Centre({0, 66}, {104, 104}));
  AddCaption(go, tile.chinese, tile.english);
  GameObject* chips = nullptr;
  if (!tile.built)
    AddNotBuilt(go);
  if (tile.mapPanel != 0) {
    party_ui::Label(go, "MapsHint", ui::Box::Centre({0, -103}, {300, 40}), "选择地图 ▸ Maps",
                    "Choose a map ▸", 26, theme::kGold);
  } else {
    chips = AddPlayerChips(go, menu, tile);
  }
  if (MenuController::IsLockableName(tile.tile))
    AddLock(go, chips);
}

void AddTournamentTile(GameObject* panel, MenuController& menu, int index) {
  Button* tile = ui::MakeButton(panel, "TournamentButton", TileBox(index), "", theme::kGold);
  tile->Bind(&menu, "TournamentButton");
  GameObject* go = &tile->gameObject();
  party_ui::GameIcon(go, "Tournament", ui::Box::Centre({0, 66}, {104, 104}));
  AddCaption(go, "锦标赛", "Tournament");
  party_ui::Label(go, "Hint", ui::Box::Centre({0, -103}, {300, 40}), "连赛几场 ▸ Series",
                  "A series of games ▸", 26, theme::kInk);
}

}  // namespace

GameObject* BuildGameList(GameObject* canvas, MenuController& menu, HelpPanel& help) {
  GameObject* panel =
      party_ui::Panel(canvas, "GameList", "派对游戏 · Party Games", "Party Games", theme::kNight);
  party_ui::ActionButton(panel, "BackToHub", ui::Box::At({0, 1}, {150, -75}, {230, 100}), "大厅",
                         "Hub", theme::kAccent, &menu, "BackToHub", 40, "back");
  party_ui::ActionButton(panel, "OpenHelp", ui::Box::At({1, 1}, {-160, -75}, {250, 100}),
                         "帮助 Help", "Help", theme::kViolet, &help, "OpenHelp", 40);
  const std::vector<const MiniGameInfo*> tiles = Tiles();
  for (size_t i = 0; i < tiles.size(); ++i)
    AddTile(panel, menu, *tiles[i], int(i));
  AddTournamentTile(panel, menu, int(tiles.size()));
  return panel;
}

}  // namespace sg::menu_scene
