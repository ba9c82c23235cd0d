/*
 * Builds the contents of the two picker screens: a grid of the four-colour games and a single row
 * of team games. Each fill function adds its picker to the content object first, because the
 * buttons and the footer both refer to it. It then makes one button per choice, points that
 * button's script at the picker, and ends with the footer, whose number of labels comes from the
 * picker's capacity.
 */
#include "party/framework/tournament/scenes/picker_screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/scenes/game_icons.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/tournament/big_tournament.h"
#include "party/framework/tournament/chose_button_script.h"
#include "party/framework/tournament/party_mini_games.h"
#include "party/framework/tournament/picked_series_row.h"
#include "party/framework/tournament/vs_tournament_script.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"

namespace sg::tournament_scene {

namespace {

// One game button of a picker.
struct Choice {
  std::string object;  // the button's object name
  // Points into the catalogue, so no game may be registered while the choices are in use.
  const MiniGameInfo* game;
  std::string scene;  // MyLevelName
  std::string chinese, english;
  // Affects the detail line only; the script's own flags are set separately in FillBigPicker.
  bool drawsMap;  // race, run and tank buttons of the big tournament
};

// Makes object names from display names: "Car Race" becomes "CarRace", and the button
// "PickCarRace".
std::string Compact(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c != ' ')
      out += c;
  }
  return out;
}

// Works for any component type that has the Source, ButtonSound and ButtonSoundBack fields.
template <class Picker>
Picker* AddPicker(GameObject* content) {
  auto* source = content->AddComponent<AudioSource>();
  auto* picker = content->AddComponent<Picker>();
  picker->Source = source;
  picker->ButtonSound = Clips::Get(clip_names::kButtonClick);
  picker->ButtonSoundBack = Clips::Get(clip_names::kBackClick);
  return picker;
}

// Leaves the script without a picker; the caller must set BT, or VSScript and IsVS, on the result.
ChoseButtonScript* AddChoice(GameObject* content, const Choice& choice, const ui::Box& box) {
  Button* button = ui::MakeButton(content, choice.object, box, "", choice.game->color);
  GameObject* go = &button->gameObject();
  // Sizes follow the button's height: a 330 by 190 button gets an icon of 104.5, text starting at
  // 144.5 and 165.5 units of text width.
  const float iconSize = box.size.y * 0.55f;
  party_ui::GameIcon(go, choice.game->icon,
                     ui::Box::At({0, 0.5f}, {iconSize * 0.5f + 24, 12}, {iconSize, iconSize}));
  const float textLeft = iconSize + 40;
  const float textWidth = box.size.x - textLeft - 20;
  ui::Box name = ui::Box::At({0, 0.5f}, {textLeft + textWidth * 0.5f, 10}, {textWidth, 60});
  party_ui::Label(go, "Name", name, choice.chinese, choice.english, 38, theme::kPaper)->bold = true;
  ui::Box detail = ui::Box::At({0, 0.5f}, {textLeft + textWidth * 0.5f, -40}, {textWidth, 40});
  if (!choice.game->built) {
    // Still a stand-in: it can be picked, and its match goes straight on to the table.
    party_ui::Label(go, "Detail", detail,
                    std::string(kNotBuiltChinese) + " · " + std::string(kNotBuiltEnglish),
                    std::string(kNotBuiltEnglish), 26, theme::kGold);
  } else {
    // A game with a fixed scene shows its English name under the Chinese one; in English the name
    // line already says it, so the detail is empty.
    party_ui::Label(go, "Detail", detail,
                    choice.drawsMap ? "随机地图 · Random map" : choice.english,
                    choice.drawsMap ? "Random map" : "", 26, Color::Rgb8(255, 255, 255, 210));
  }
  Text* number =
      ui::MakeText(go, "Mytext", ui::Box::At({1, 1}, {-36, -34}, {70, 60}), "", 56, theme::kGold);
  number->bold = true;
  number->outlineColor = theme::kInk;

  auto* script = go->AddComponent<ChoseButtonScript>();
  script->MyLevelName = choice.scene;
  script->Mytext = number;
  // The handler is bound by its name as a string, so renaming the method means changing this too.
  button->Bind(script, "MyButton");
  return script;
}

// The picked series, the hint and the clear button along the foot of the screen.
void AddFooter(GameObject* content, TournamentPicker& picker, const char* chinese,
               const char* english) {
  GameObject* row = ui::MakeRect(content, "Series", ui::Box::Centre({0, -290}, {1800, 80}));
  auto* view = row->AddComponent<PickedSeriesRow>();
  view->picker = &picker;
  const int games = picker.capacity();
  // Up to five games keep the full pitch of 360; more share the row's 1800 units, so ten would get
  // 180 each.
  const float pitch = std::min(360.0f, 1800.0f / float(games));
  for (int i = 0; i < games; ++i) {
    // Subtracting half the span centres the row: five pills sit at -720, -360, 0, 360 and 720.
    Image* pill = ui::MakeImage(
        row, "Pick" + std::to_string(i + 1),
        ui::Box::Centre({(float(i) - float(games - 1) / 2) * pitch, 0}, {pitch - 20, 76}),
        Color::Rgb8(0, 0, 0, 80), Sprite::Rounded(0.5f));
    pill->raycastTarget = false;
    // Labels are added in series order, since PickedSeriesRow matches label i to pick i.
    view->labels.emplace_back(ui::MakeText(&pill->gameObject(), "Text", ui::Box::Fill(8),
                                           std::to_string(i + 1), 30, theme::kPaper));
  }
  party_ui::Label(content, "Hint", ui::Box::Centre({-230, -390}, {1300, 70}), chinese, english, 34,
                  Color::Rgb8(255, 255, 255, 200));
  party_ui::ActionButton(content, "ClearLevels", ui::Box::Centre({700, -390}, {380, 96}),
                         "清除 · Clear", "Clear", theme::kPink, &picker, "ClearLevels", 40);
}

}  // namespace

void FillBigPicker(GameObject* content) {
  if (content == nullptr)
    return;
  auto* picker = AddPicker<BigTournament>(content);
  std::vector<Choice> choices;
  for (const MiniGameInfo& game : PartyMiniGames::All()) {
    if (game.table != TableKind::kFourColours)
      continue;
    // Each four-colour row needs at least one scene here, as front() on an empty list is
    // undefined.
    choices.push_back({"Pick" + Compact(game.english), &game, game.scenes.front(),
                       std::string(game.chinese), std::string(game.english),
                       game.scenes.size() > 1});
  }
  constexpr int kColumns = 5;
  const Vec2 size{330, 190};
  for (int i = 0; i < int(choices.size()); ++i) {
    // Column 2 is the centre and rows go downwards: choice 7 is in column 2 of row 1, at (0, 88).
    // The steps of 362 and 212 leave gaps of 32 and 22 between buttons.
    const Vec2 at{(float(i % kColumns) - 2) * 362, 300 - float(i / kColumns) * 212};
    ChoseButtonScript* script = AddChoice(content, choices[i], ui::Box::Centre(at, size));
    script->BT = picker;
    const MiniGame id = choices[i].game->id;
    // These flags go by game id while the "Random map" line goes by scene count, so a new game
    // with several maps needs attention in both places.
    script->IsRace = id == MiniGame::kCarRace;
    script->IsRun = id == MiniGame::kStickmanRun;
    script->IsTanks = id == MiniGame::kTankBattle;
  }
  // The 5 in the hint is fixed text while the labels follow capacity(), so change them together.
  AddFooter(
      content, *picker,
      "选 5 个游戏，选满即开始（可重复） · Pick 5 games; the series starts when all are picked",
      "Pick 5 games (repeats allowed); the series starts when all are picked");
}

void FillTeamPicker(GameObject* content) {
  if (content == nullptr)
    return;
  auto* picker = AddPicker<VsTournamentScript>(content);
  const MiniGameInfo& soccer = PartyMiniGames::Info(MiniGame::kSoccer);
  const MiniGameInfo& flag = PartyMiniGames::Info(MiniGame::kTankFlag);
  // Soccer must be registered before this runs, because the fallback row from Info has no scene
  // for front(). An unregistered flag game merely adds no buttons.
  std::vector<Choice> choices = {{"PickSoccer", &soccer, soccer.scenes.front(),
                                  std::string(soccer.chinese), std::string(soccer.english), false}};
  // Each flag map gets its own button with a fixed scene, so the second is "PickFlag2", labelled
  // "Flag 2" in English.
  for (int i = 0; i < int(flag.scenes.size()); ++i) {
    const std::string n = std::to_string(i + 1);
    choices.push_back({"PickFlag" + n, &flag, flag.scenes[i], std::string(flag.chinese) + " " + n,
                       "Flag " + n, false});
  }
  const Vec2 size{400, 260};
  for (int i = 0; i < int(choices.size()); ++i) {
    // Centres a single row that never wraps: four choices sit at -660, -220, 220 and 660, and each
    // further one widens the row by 440.
    const Vec2 at{(float(i) - float(choices.size() - 1) / 2) * 440, 170};
    ChoseButtonScript* script = AddChoice(content, choices[i], ui::Box::Centre(at, size));
    script->VSScript = picker;
    script->IsVS = true;
  }
  AddFooter(content, *picker,
            "红黄 对 蓝绿：选 3 场组队比赛 · Red+Yellow vs Blue+Green: pick 3 team games",
            "Red and yellow against blue and green: pick 3 team games");
}

}  // namespace sg::tournament_scene
