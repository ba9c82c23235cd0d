/*
 * Builds the map selection panels for the run, tank and race games, and returns each one hidden.
 * Every panel gets a back button and its own player row, then map buttons made from the game's
 * catalogue entry, so the number of buttons follows the catalogue while the positions are fixed
 * here. The buttons reach the MenuController by handler name. The tank and race panels also fill
 * the controller's mode marks, and the tank panel its map groups, which it needs for switching
 * modes.
 */
#include <string>

#include "common/theme.h"
#include "party/framework/menu_controller.h"
#include "party/framework/scenes/menu_scene_parts.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/tournament/party_mini_games.h"

namespace sg::menu_scene {

namespace {

// A map button: its number large, its name below ("Map 3" unless the map has a name of its own).
Button* AddMapButton(GameObject* parent, const std::string& handler, const ui::Box& box, int number,
                     const char* chinese, const char* english, Color color, MenuController& menu,
                     const MiniGameMap* ownName = nullptr) {
  // The handler doubles as the object's name. Callers form it from the catalogue's mapButton and
  // the map number counted from 1, so the controller has to know exactly that name.
  Button* button = ui::MakeButton(parent, handler, box, "", color);
  button->Bind(&menu, handler);
  GameObject* go = &button->gameObject();
  const float h = box.size.y;
  // Number and name are sized from the button's height, so they never overlap: the number's box
  // ends at -0.11 h and the name's starts at -0.15 h.
  ui::MakeText(go, "Number", ui::Box::Centre({0, h * 0.14f}, {box.size.x, h * 0.5f}),
               std::to_string(number), h * 0.38f, theme::kPaper)
      ->bold = true;
  const std::string n = " " + std::to_string(number);
  // The Chinese name alone decides whether the map's own names are used. A map that has one needs
  // an English name as well, since there is no separate fallback for it.
  const bool named = ownName != nullptr && !ownName->chinese.empty();
  const std::string chineseName = named ? ownName->chinese : chinese + n;
  const std::string englishName = named ? ownName->english : english + n;
  // The font is capped at 40: a button 180 high gets 36, while one 340 high would get 68 and is
  // held at 40.
  party_ui::Label(go, "MapName", ui::Box::Centre({0, -h * 0.3f}, {box.size.x - 20, h * 0.3f}),
                  chineseName, englishName, std::min(40.0f, h * 0.2f), theme::kPaper);
  return button;
}

// A mode toggle: the button, and its two marks (selected, not selected) over it.
Button* AddModeToggle(GameObject* panel, const std::string& handler, const ui::Box& box,
                      const char* chinese, const char* english, MenuController& menu,
                      Ref<GameObject>& yes, Ref<GameObject>& no, bool selected) {
  Button* button = party_ui::ActionButton(panel, handler, box, chinese, english, theme::kViolet,
                                          &menu, handler, 42);
  GameObject* go = &button->gameObject();
  Image* mark =
      ui::MakeImage(go, "Selected", ui::Box::At({0.5f, 0}, {0, -8}, {box.size.x - 40, 12}),
                    theme::kGold, Sprite::Rounded(0.5f));
  // Both marks ignore raycasts. The dimming one covers the whole button and could otherwise take
  // its taps.
  mark->raycastTarget = false;
  Image* dim = ui::MakeImage(go, "NotSelected", ui::Box::Fill(), Color::Rgb8(0, 0, 0, 110),
                             Sprite::Rounded(0.25f));
  dim->raycastTarget = false;
  // These are references to the controller's own fields, so they must be assigned before the
  // SetActive calls that go through them. Exactly one of the two marks is active afterwards.
  yes = &mark->gameObject();
  no = &dim->gameObject();
  yes->SetActive(selected);
  no->SetActive(!selected);
  return button;
}

}  // namespace

GameObject* BuildRunMaps(GameObject* canvas, MenuController& menu) {
  GameObject* panel = party_ui::Panel(canvas, "RunMaps", "火柴人跑酷 · 选择地图",
                                      "Stickman Run · choose a map", theme::kNight);
  party_ui::BackButton(panel, &menu, "BackToPlayers");
  BuildPlayerRow(panel, menu);
  const MiniGameInfo& run = PartyMiniGames::Info(MiniGame::kStickmanRun);
  for (int i = 1; i <= int(run.maps.size()); ++i) {
    // The x positions -645, -215, 215 and 645 are centred for four maps; a fifth would land at
    // 1075.
    const ui::Box box = ui::Box::Centre({-645 + float(i - 1) * 430, -80}, {400, 480});
    AddMapButton(panel, run.mapButton + std::to_string(i), box, i, "地图", "Map",
                 party_colors::kBlue, menu, &run.maps[size_t(i - 1)]);
  }
  panel->SetActive(false);
  return panel;
}

GameObject* BuildTankMaps(GameObject* canvas, MenuController& menu) {
  GameObject* panel = party_ui::Panel(canvas, "TankMaps", "坦克大战 · 模式和地图",
                                      "Tanks · mode and map", theme::kNight);
  party_ui::BackButton(panel, &menu, "BackToPlayers");
  BuildPlayerRow(panel, menu);
  const char* const chinese[] = {"经典 Classic", "死亡竞赛 Deathmatch", "夺旗 Capture the Flag"};
  const char* const english[] = {"Classic", "Deathmatch", "Capture the Flag"};
  for (int mode = 0; mode < 3; ++mode) {
    // Toggle names count from 1 but the controller's arrays from 0, so "GameMode2Tank" owns the
    // marks at index 1. The first mode starts selected, which has to agree with the group left
    // visible below.
    const ui::Box box = ui::Box::Centre({-560 + float(mode) * 560, 170}, {520, 110});
    AddModeToggle(panel, "GameMode" + std::to_string(mode + 1) + "Tank", box, chinese[mode],
                  english[mode], menu, menu.GameModeTankYes[mode], menu.GameModeTankNo[mode],
                  mode == 0);
  }
  // Mode 1 shows group 0 (the classic maps), mode 2 group 2 (deathmatch), mode 3 group 1 (flag).
  const Color classic = Color::Rgb8(90, 120, 70);
  GameObject* classicMaps = ui::MakeRect(panel, "ClassicMaps", ui::Box::Fill());
  const MiniGameInfo& tanks = PartyMiniGames::Info(MiniGame::kTankBattle);
  for (int i = 1; i <= int(tanks.maps.size()); ++i) {
    // Four to a row: map 5 gets column 0 and row 1, at x -645 and y -230.
    const int column = (i - 1) % 4, row = (i - 1) / 4;
    const ui::Box box =
        ui::Box::Centre({-645 + float(column) * 430, -20 - float(row) * 210}, {400, 180});
    AddMapButton(classicMaps, tanks.mapButton + std::to_string(i), box, i, "地图", "Map", classic,
                 menu, &tanks.maps[size_t(i - 1)]);
  }
  // The three groups share the same area of the panel, so only one may be active at a time. Each
  // comes from a catalogue entry of its own, with its own handler prefix.
  GameObject* flagMaps = ui::MakeRect(panel, "FlagMaps", ui::Box::Fill());
  const MiniGameInfo& flag = PartyMiniGames::Info(MiniGame::kTankFlag);
  for (int i = 1; i <= int(flag.maps.size()); ++i) {
    const ui::Box box = ui::Box::Centre({-560 + float(i - 1) * 560, -120}, {500, 340});
    AddMapButton(flagMaps, flag.mapButton + std::to_string(i), box, i, "夺旗", "Flag",
                 theme::kAccent, menu, &flag.maps[size_t(i - 1)]);
  }
  GameObject* deathMaps = ui::MakeRect(panel, "DeathmatchMaps", ui::Box::Fill());
  const MiniGameInfo& deathmatch = PartyMiniGames::Info(MiniGame::kTankDeathmatch);
  for (int i = 1; i <= int(deathmatch.maps.size()); ++i) {
    const ui::Box box = ui::Box::Centre({-320 + float(i - 1) * 640, -120}, {560, 340});
    AddMapButton(deathMaps, deathmatch.mapButton + std::to_string(i), box, i, "竞技场", "Arena",
                 party_colors::kRed, menu, &deathmatch.maps[size_t(i - 1)]);
  }
  // The order is by group and not by mode: element 1 holds the flag maps although the second
  // toggle is deathmatch. Reordering the list would show the wrong maps for a mode.
  menu.TankMaps = {classicMaps, flagMaps, deathMaps};
  flagMaps->SetActive(false);
  deathMaps->SetActive(false);
  panel->SetActive(false);
  return panel;
}

GameObject* BuildRaceMaps(GameObject* canvas, MenuController& menu) {
  GameObject* panel = party_ui::Panel(canvas, "RaceMaps", "赛车 · 模式和赛道",
                                      "Car Race · mode and track", theme::kNight);
  party_ui::BackButton(panel, &menu, "BackToPlayers");
  BuildPlayerRow(panel, menu);
  const char* const chinese[] = {"三圈竞速 3 Laps", "淘汰赛 Elimination"};
  const char* const english[] = {"3 Laps", "Elimination"};
  // Both race modes use the same track buttons, so unlike the tank panel there are no groups to
  // switch, only the marks.
  for (int mode = 0; mode < 2; ++mode) {
    const ui::Box box = ui::Box::Centre({-320 + float(mode) * 640, 170}, {580, 110});
    AddModeToggle(panel, "GameMode" + std::to_string(mode + 1) + "Race", box, chinese[mode],
                  english[mode], menu, menu.GameModeRaceYes[mode], menu.GameModeRaceNo[mode],
                  mode == 0);
  }
  // The tracks' names as their races show them.
  const MiniGameInfo& race = PartyMiniGames::Info(MiniGame::kCarRace);
  for (int i = 1; i <= int(race.maps.size()); ++i) {
    // Three to a row: track 4 starts the second row at x -580 and y -240. The pitch of 220 leaves
    // 30 units between buttons 190 high.
    const int column = (i - 1) % 3, row = (i - 1) / 3;
    const ui::Box box =
        ui::Box::Centre({-580 + float(column) * 580, -20 - float(row) * 220}, {540, 190});
    AddMapButton(panel, race.mapButton + std::to_string(i), box, i, "赛道", "Track",
                 party_colors::kRed, menu, &race.maps[size_t(i - 1)]);
  }
  panel->SetActive(false);
  return panel;
}

}  // namespace sg::menu_scene
