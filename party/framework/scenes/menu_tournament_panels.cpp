/*
 * Builds the tournament part of the menu: one panel of kind cards, and a separate set-up screen
 * for each kind. Cards and back buttons are bound to the menu controller by operation name.
 * BuildTournamentKinds returns its panel for the caller to place, while BuildTournamentSetUps
 * stores its screens straight into the controller's fields. Everything is built up front and left
 * hidden, so later code only has to switch objects on and off.
 */
#include <string>
#include <string_view>

#include "common/theme.h"
#include "party/framework/menu_controller.h"
#include "party/framework/scenes/game_icons.h"
#include "party/framework/scenes/menu_scene_parts.h"
#include "party/framework/scenes/party_ui.h"

namespace sg::menu_scene {

namespace {

// Indices 0 to 3 give centres at x = -645, -215, 215 and 645, a row symmetric about the middle
// with 30 units between the 400-wide cards. A fifth card would be centred at 1075, beyond the 960
// half-width of the menu's canvas.
ui::Box KindBox(int index) {
  return ui::Box::Centre({-645 + float(index) * 430, -60}, {400, 500});
}

Button* AddKind(GameObject* panel, const std::string& name, int index, const char* chinese,
                const char* english, const char* detailChinese, const char* detailEnglish,
                Color color, MenuController* menu, const std::string& handler,
                std::string_view icon) {
  Button* button = ui::MakeButton(panel, name, KindBox(index), "", color);
  // A null `menu` leaves the card without an operation, which is how the greyed card is made; its
  // empty handler is then never looked at.
  if (menu != nullptr)
    button->Bind(menu, handler);
  GameObject* go = &button->gameObject();
  party_ui::GameIcon(go, icon, ui::Box::Centre({0, 110}, {150, 150}));
  party_ui::Label(go, "Kind", ui::Box::Centre({0, -40}, {380, 70}), chinese, english, 46,
                  theme::kPaper)
      ->bold = true;
  party_ui::Label(go, "Detail", ui::Box::Centre({0, -150}, {360, 120}), detailChinese,
                  detailEnglish, 30, Color::Rgb8(255, 255, 255, 220));
  return button;
}

// A set-up screen of one tournament kind. Its content (case animation, pickers) is filled in by
// the tournament code under "Content".
GameObject* AddSetUp(GameObject* canvas, const char* name, const char* chinese, const char* english,
                     MenuController& menu, const char* back) {
  GameObject* panel = party_ui::Panel(canvas, name, chinese, english, theme::kNight);
  party_ui::BackButton(panel, &menu, back);
  // The set-up content is added after this function returns, so the name "Content" and its place
  // directly under the panel must stay as they are.
  GameObject* content = ui::MakeRect(panel, "Content", ui::Box::Fill());
  content->GetComponent<RectTransform>()->Stretch({40, 40}, {40, 170});
  panel->SetActive(false);
  return panel;
}

}  // namespace

GameObject* BuildTournamentKinds(GameObject* canvas, MenuController& menu) {
  GameObject* panel = party_ui::Panel(canvas, "TournamentKinds", "锦标赛 · Tournament",
                                      "Tournament", theme::kNight);
  party_ui::BackButton(panel, &menu, "BackToPlayers");
  AddKind(panel, "TournamentRandom", 0, "随机三连", "Random 3",
          "随机抽三个游戏\nThree random games", "Three random games", party_colors::kRed, &menu,
          "TournamentRandom", "TournamentRandom");
  AddKind(panel, "TournamentTanksRandom", 1, "坦克三连", "Tank Trio",
          "三张不同的坦克地图\nThree tank maps", "Three different tank maps",
          Color::Rgb8(90, 120, 70), &menu, "TournamentTanksRandom", "TournamentTanks");
  AddKind(panel, "TournamentBigButton", 2, "五场大赛", "Big Five", "自选五个游戏\nPick five games",
          "Pick five games", party_colors::kBlue, &menu, "TournamentBigButton", "TournamentBig");
  Button* vs =
      AddKind(panel, "VSButton", 3, "2 对 2 组队", "Teams 2 vs 2",
              "红黄 对 蓝绿\nRed+Yellow vs Blue+Green", "Red and yellow against blue and green",
              theme::kViolet, &menu, "TournamentVSButton", "TournamentTeams");
  // Shares index 3 with the card above and so covers the same box; just one of the two may be
  // active at a time. The panel starts with this one showing and the playable one hidden, and the
  // controller holds both for switching.
  Button* greyed = AddKind(panel, "VSblackButton", 3, "2 对 2 组队", "Teams 2 vs 2",
                           "需要 4 名玩家\nNeeds 4 players", "Needs 4 players", theme::kGrey,
                           nullptr, {}, "TournamentTeams");
  greyed->interactable = false;
  menu.VSButton = {&vs->gameObject()};
  menu.VSblackButton = &greyed->gameObject();
  vs->gameObject().SetActive(false);
  panel->SetActive(false);
  return panel;
}

void BuildTournamentSetUps(GameObject* canvas, MenuController& menu) {
  // The two random kinds share one back operation, while the big and team kinds have their own.
  menu.RandomCamera = AddSetUp(canvas, "RandomCamera", "随机三连 · Random 3", "Random 3", menu,
                               "BackToTournamentsRandom");
  menu.RandomTanksCamera = AddSetUp(canvas, "RandomTanksCamera", "坦克三连 · Tank Trio",
                                    "Tank Trio", menu, "BackToTournamentsRandom");
  menu.BigTournamentCamera = AddSetUp(canvas, "BigTournamentCamera", "五场大赛 · Big Five",
                                      "Big Five", menu, "BackToTournaments");
  menu.VSTournamentCamera = AddSetUp(canvas, "VSTournamentCamera", "2 对 2 组队 · Teams",
                                     "Teams 2 vs 2", menu, "BackToTournamentsVS");
}

}  // namespace sg::menu_scene
