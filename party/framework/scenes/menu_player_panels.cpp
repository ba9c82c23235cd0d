/*
 * Builds the menu parts that ask who is playing: the full player count panel, the compact row that
 * other panels embed, and the question about bots. The big cards and the small chips bind to the
 * same "Player1" to "Player4" handlers of the MenuController, so a change to one of these affects
 * both places. The count panel and the bots question end up hidden, while the row shows and hides
 * with the panel it was added to.
 */
#include <string>

#include "common/theme.h"
#include "party/framework/menu_controller.h"
#include "party/framework/party_slots.h"
#include "party/framework/player_count_marks.h"
#include "party/framework/scenes/menu_scene_parts.h"
#include "party/framework/scenes/party_ui.h"
#include "platform/ui/modal_panel.h"

namespace sg::menu_scene {

namespace {

// Both arrays are indexed by count - 1 and must stay in step with the loops from 1 to 4.
const char* const kCountChinese[] = {"1 名玩家", "2 名玩家", "3 名玩家", "4 名玩家"};
const char* const kCountEnglish[] = {"1 player", "2 players", "3 players", "4 players"};

// One big card per player count, showing a figure in each human's colour.
void AddCountCard(GameObject* panel, MenuController& menu, int count) {
  const ui::Box box = ui::Box::Centre({-630 + float(count - 1) * 420, -60}, {380, 440});
  Button* card = ui::MakeButton(panel, "Player" + std::to_string(count), box, "",
                                Color::Rgb8(255, 255, 255, 40));
  card->Bind(&menu, "Player" + std::to_string(count));
  GameObject* go = &card->gameObject();
  const float spacing = 78;
  for (int slot = 0; slot < count; ++slot) {
    // Centres the figures whatever their number: three lie at -78, 0 and 78, four at -117, -39, 39
    // and 117. They are 90 wide, so neighbours overlap by 12.
    const float x = (float(slot) - float(count - 1) / 2) * spacing;
    // The figures lie on the card and ignore raycasts, so a tap on one still reaches the card's
    // button.
    ui::MakeImage(go, "Figure" + std::to_string(slot), ui::Box::Centre({x, 70}, {90, 130}),
                  PartySlots::Colour(slot), Sprite::Icon("person"))
        ->raycastTarget = false;
  }
  party_ui::Label(go, "Count", ui::Box::Centre({0, -110}, {360, 80}), kCountChinese[count - 1],
                  kCountEnglish[count - 1], 48, theme::kPaper)
      ->bold = true;
}

}  // namespace

GameObject* BuildPlayerCount(GameObject* canvas, MenuController& menu) {
  GameObject* panel = party_ui::Panel(canvas, "PlayerCount", "几名玩家？ How many players?",
                                      "How many players?", theme::kNight);
  party_ui::BackButton(panel, &menu, "BackToMainMenu");
  for (int count = 1; count <= 4; ++count)
    AddCountCard(panel, menu, count);
  party_ui::Label(panel, "Note", ui::Box::Centre({0, -400}, {1600, 60}),
                  "电脑玩家可以补齐空位 · Bots can fill the free colours",
                  "Bots can fill the free colours", 34, Color::Rgb8(255, 255, 255, 190));
  panel->SetActive(false);
  return panel;
}

// Each call makes a separate row with its own PlayerCountMarks, so every panel that embeds one has
// its own chips and summary to keep current.
void BuildPlayerRow(GameObject* panel, MenuController& menu) {
  GameObject* row = ui::MakeRect(panel, "PlayerRow", ui::Box::Centre({0, 320}, {1800, 90}));
  // Added before the chips because they take their first colour from its idle value.
  auto* marks = row->AddComponent<PlayerCountMarks>();
  party_ui::Label(row, "Players", ui::Box::Centre({-620, 0}, {360, 80}), "玩家人数 Players",
                  "Players", 38, theme::kPaper, TextAnchor::kMiddleRight);
  for (int count = 1; count <= 4; ++count) {
    const ui::Box box = ui::Box::Centre({-330 + float(count - 1) * 150, 0}, {130, 84});
    Button* chip = ui::MakeButton(row, "Player" + std::to_string(count), box, std::to_string(count),
                                  marks->idle, 44, "person");
    chip->Bind(&menu, "Player" + std::to_string(count));
    // Stores the chip's background image at count - 1, so the marks can recolour the chip without
    // rebuilding it.
    marks->chips[count - 1] = chip->gameObject().GetComponent<Image>();
  }
  Text* summary = ui::MakeText(row, "Summary", ui::Box::Centre({530, 0}, {560, 80}), "", 36,
                               theme::kGold, TextAnchor::kMiddleLeft);
  marks->summary = summary;
}

void BuildBotsQuestion(GameObject* canvas, MenuController& menu) {
  const ui::Modal modal = party_ui::Modal(canvas, "BotsCam", {1100, 600});
  GameObject* card = modal.card;
  GameObject* layer = modal.layer;
  party_ui::Label(card, "Question", ui::Box::Centre({0, 150}, {1000, 110}), "加入电脑玩家吗？",
                  "Add computer players?", 60, theme::kInk)
      ->bold = true;
  party_ui::Label(card, "Explain", ui::Box::Centre({0, 55}, {1000, 70}),
                  "电脑玩家补齐空位 · Bots play the free colours", "Bots play the free colours", 34,
                  theme::kGrey);
  party_ui::ActionButton(card, "NeedBotYes", ui::Box::Centre({-230, -130}, {400, 160}), "是 Yes",
                         "Yes", theme::kMint, &menu, "NeedBotYes", 56);
  party_ui::ActionButton(card, "NeedBotNo", ui::Box::Centre({230, -130}, {400, 160}), "否 No", "No",
                         theme::kPink, &menu, "NeedBotNo", 56);
  // Closing has a handler of its own here, so it is a third outcome and not the same as answering
  // "No".
  modal.panel->closeButton =
      party_ui::ActionButton(card, "BackFromBots", ui::Box::At({1, 1}, {-60, -60}, {90, 90}), "×",
                             "×", theme::kGrey, &menu, "BackFromBots", 48);
  // Keeps the layer, not the card, so that showing or hiding the question covers the whole modal.
  menu.BotsCam = layer;
  layer->SetActive(false);
}

}  // namespace sg::menu_scene
