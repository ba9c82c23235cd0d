/*
 * Lays out the race's standings card inside the match's result panel. It lifts the banners, builds
 * four rows and keeps pointers to their widgets in the board's Rows, then moves the match's own
 * restart and menu buttons onto the card. The rows start inactive with empty texts, so they show
 * nothing until they are filled and switched on through the returned board.
 */
#include "party/minigames/car_race/scenes/race_result_screen.h"

#include <string>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_match.h"
#include "party/minigames/car_race/race_result_board.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace sg::race_scene {

namespace {
constexpr float kRowHeight = 78;
constexpr float kCardHeight = 560;
}  // namespace

RaceResultBoard* BuildResultBoard(GameObject* panel, PartyMatch& match) {
  // The winner's banner moves up to make room for the list.
  if (Transform* banners = panel->transform().Find("Banners")) {
    if (auto* rt = banners->gameObject().GetComponent<RectTransform>())
      rt->anchoredPosition = {0, 255};
  }
  // Centred at -150 and 560 tall, the card reaches up to y = 130, which is why the banners go to
  // 255 first.
  Image* card = ui::MakeImage(panel, "Standings", ui::Box::Centre({0, -150}, {960, kCardHeight}),
                              theme::kPaper, Sprite::Rounded(0.08f));
  GameObject* c = &card->gameObject();
  auto* board = c->AddComponent<RaceResultBoard>();
  for (int i = 0; i < 4; ++i) {
    // Row centres run down from the card's middle: 560 / 2 - 70 = 210, then 132, 54 and -24. The
    // last row ends at -59, well above the buttons at -280 + 95 = -185.
    const float y = kCardHeight / 2 - 70 - float(i) * kRowHeight;
    GameObject* row = ui::MakeRect(c, "Row" + std::to_string(i + 1),
                                   ui::Box::Centre({0, y}, {880, kRowHeight - 8}));
    RaceResultBoard::Row& r = board->Rows[size_t(i)];
    r.root = row;
    r.chip = ui::MakeImage(row, "Chip", ui::Box::Centre({-330, 0}, {190, 62}), theme::kGrey,
                           Sprite::Rounded(0.5f));
    r.place = ui::MakeText(&r.chip->gameObject(), "Place", ui::Box::Fill(), "", 40, theme::kPaper);
    r.place->bold = true;
    r.name = ui::MakeText(row, "Name", ui::Box::Centre({-30, 0}, {380, 62}), "", 40, theme::kInk,
                          TextAnchor::kMiddleLeft);
    r.detail = ui::MakeText(row, "Detail", ui::Box::Centre({300, 0}, {280, 62}), "", 34,
                            theme::kGrey, TextAnchor::kMiddleRight);
    row->SetActive(false);
  }
  // The restart and menu buttons sit on the card, under the list.
  if (GameObject* buttons = match.GameOverButtons.get()) {
    buttons->transform().SetParent(&c->transform(), false);
    if (auto* rt = buttons->GetComponent<RectTransform>())
      rt->anchoredPosition = {0, -kCardHeight / 2 + 95};
    buttons->transform().SetLocalScale({0.9f, 0.9f, 1});
  }
  return board;
}

}  // namespace sg::race_scene
