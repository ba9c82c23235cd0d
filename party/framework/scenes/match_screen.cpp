/*
 * Builds the screen parts that matches have in common and wires them into the PartyMatch passed
 * in, or into the MatchPause made here for it. A builder creates its objects under the given
 * canvas or parent, stores the ones to be toggled or updated later in those fields, and returns
 * its root, label or component. The result, countdown and pause parts are deactivated at the end
 * of their builder, while the clock and the score band stay visible. Buttons take a target object
 * and a handler name, so the target has to exist before its buttons are made.
 */
#include "party/framework/scenes/match_screen.h"

#include <string>

#include "common/theme.h"
#include "party/framework/banner_stack.h"
#include "party/framework/clock_text.h"
#include "party/framework/match_pause.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/start_banner.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"
#include "platform/ui/modal_panel.h"
#include "shell/audio/coun_sounds.h"

namespace sg::party_ui {

namespace {

constexpr Vec2 kBannerSize{1000, 130};

// Returns the banner inactive, so whoever holds the pointer decides when it shows. The text is
// shifted 50 to the right to leave room for the trophy: its 820 units run from -360 to 460 in a
// banner that spans -500 to 500.
GameObject* AddBanner(GameObject* stack, const std::string& name, Color color,
                      const std::string& chinese, const std::string& english) {
  Image* banner = ui::MakeImage(stack, name, ui::Box::Centre({0, 0}, kBannerSize), color,
                                Sprite::Rounded(0.3f));
  banner->raycastTarget = false;
  GameObject* go = &banner->gameObject();
  ui::MakeImage(go, "Trophy", ui::Box::At({0, 0.5f}, {95, 0}, {100, 100}), theme::kPaper,
                Sprite::Icon("trophy"))
      ->raycastTarget = false;
  Label(go, "Text", ui::Box::Centre({50, 0}, {820, 110}), chinese, english, 60, theme::kPaper)
      ->bold = true;
  go->SetActive(false);
  return go;
}

}  // namespace

// The panel and its button row have separate active flags. Activating GameOverPanel alone still
// leaves the buttons hidden until GameOverButtons is activated too.
GameObject* BuildResultScreen(GameObject* canvas, PartyMatch& match) {
  Image* shade =
      ui::MakeImage(canvas, "GameOverPanel", ui::Box::Fill(), theme::kShade, Sprite::Rect());
  GameObject* panel = &shade->gameObject();
  Label(panel, "Title", ui::Box::Centre({0, 430}, {1200, 110}), "比赛结束 · Game Over", "Game Over",
        72, theme::kPaper)
      ->bold = true;

  // The height has room for a banner in every colour: four of 130 with three gaps of 16 take 568
  // of the 620 units. A taller banner or a wider gap has to keep that sum in range.
  GameObject* stack = ui::MakeRect(panel, "Banners", ui::Box::Centre({0, 60}, {1000, 620}));
  stack->AddComponent<BannerStack>()->spacing = 16;
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    const std::string colour(PartySlots::ColourName(slot));
    // Indexed by slot, so the winner's slot number finds its banner directly.
    match.WinObject[slot] =
        AddBanner(stack, "Win" + colour, PartySlots::Colour(slot),
                  std::string(PartySlots::ChineseColourName(slot)) + "获胜！ " + colour + " wins!",
                  colour + " wins!");
  }
  match.GameOverTie = AddBanner(stack, "GameOverTie", theme::kGrey, "平局！ Draw!", "Draw!");

  GameObject* buttons =
      ui::MakeRect(panel, "GameOverButtons", ui::Box::Centre({0, -380}, {1000, 160}));
  ActionButton(buttons, "RestartButton", ui::Box::Centre({-260, 0}, {460, 140}), "再来一局 Again",
               "Play again", theme::kMint, &match, "RestartButton", 48, "play");
  ActionButton(buttons, "MainMenuButton", ui::Box::Centre({260, 0}, {460, 140}), "菜单 Menu",
               "Menu", theme::kAccent, &match, "MainMenuButton", 48, "back");
  buttons->SetActive(false);
  match.GameOverButtons = buttons;

  match.GameOverPanel = panel;
  panel->SetActive(false);
  return panel;
}

MatchPause* BuildPausePanel(GameObject* canvas, PartyMatch& match) {
  // The component sits on the match's own object and not on the panel, so hiding the panel does
  // not deactivate it. It is made first because the buttons below need it as their target.
  auto* pause = match.gameObject().AddComponent<MatchPause>();
  pause->match = &match;

  const ui::Modal modal = Modal(canvas, "PausePanel", {1100, 640});
  GameObject* card = modal.card;
  Label(card, "Title", ui::Box::Centre({0, 220}, {900, 110}), "暂停 · Paused", "Paused", 72,
        theme::kInk)
      ->bold = true;
  Button* resume = ActionButton(card, "Resume", ui::Box::Centre({0, 60}, {560, 140}), "继续 Resume",
                                "Resume", theme::kMint, pause, "Resume", 52, "play");
  // The panel's close button is Resume itself, so both lead to the same handler.
  modal.panel->closeButton = resume;

  GameObject* free = ui::MakeRect(card, "FreeButtons", ui::Box::Centre({0, -150}, {1000, 140}));
  ActionButton(free, "RestartMatch", ui::Box::Centre({-250, 0}, {440, 130}), "重新开始 Restart",
               "Restart", theme::kAccent, pause, "RestartMatch", 44);
  ActionButton(free, "ToMenu", ui::Box::Centre({250, 0}, {440, 130}), "菜单 Menu", "Menu",
               theme::kViolet, pause, "ToMenu", 44, "back");
  // This row lies in the same place as FreeButtons, so only one of the two may be active at a
  // time. Both are handed to MatchPause without a choice being made here.
  GameObject* cup = ui::MakeRect(card, "TournamentButtons", ui::Box::Centre({0, -150}, {800, 140}));
  ActionButton(cup, "AskTable", ui::Box::Centre({0, 0}, {620, 130}), "去积分榜 To the table",
               "To the table", theme::kAccent, pause, "AskTable", 44, "trophy");
  pause->PausePanel = modal.layer;
  pause->FreeButtons = free;
  pause->TournamentButtons = cup;
  modal.layer->SetActive(false);

  // Made after the pause layer on the same canvas, so that the question lies over the pause panel.
  const ui::Modal confirm = Modal(canvas, "ConfirmTable", {1200, 560});
  Label(confirm.card, "Question", ui::Box::Centre({0, 140}, {1100, 200}),
        "结束本局去积分榜吗？\n本局不计分",
        "End this match and go to the table?\nIt scores no points.", 50, theme::kInk);
  ActionButton(confirm.card, "ToTable", ui::Box::Centre({-240, -130}, {420, 140}), "是 Yes", "Yes",
               theme::kMint, pause, "ToTable", 52);
  // "No" is the close button here, which keeps closing the question apart from agreeing to leave
  // the match.
  confirm.panel->closeButton =
      ActionButton(confirm.card, "CancelTable", ui::Box::Centre({240, -130}, {420, 140}), "否 No",
                   "No", theme::kPink, pause, "CancelTable", 52);
  pause->ConfirmTable = confirm.layer;
  confirm.layer->SetActive(false);
  return pause;
}

GameObject* BuildStartBanner(GameObject* canvas, PartyMatch& match) {
  Image* back = ui::MakeImage(canvas, "TimerAnimation", ui::Box::Centre({0, 0}, {900, 220}),
                              Color::Rgb8(0, 0, 0, 120), Sprite::Rounded(0.4f));
  back->raycastTarget = false;
  GameObject* go = &back->gameObject();
  auto* banner = go->AddComponent<StartBanner>();
  Text* text = ui::MakeText(go, "Text", ui::Box::Fill(), "", 110, theme::kGold);
  text->bold = true;
  banner->label = text;
  auto* voices = go->AddComponent<CounSounds>();
  voices->audioSource = go->AddComponent<AudioSource>();
  voices->ready = Clips::Get(clip_names::kCountdownReady);
  voices->go = Clips::Get(clip_names::kCountdownGo);
  banner->voices = voices;
  // Hidden only once the label, audio source and clips are wired, so the first activation finds
  // them all set.
  go->SetActive(false);
  match.TimerAnimation = go;
  return go;
}

// Each call appends to TimerText and replaces nothing. BuildScoreBand already calls this once, so
// a further call for the same match adds a second clock. The font follows the box: a height of 90
// gives size 63.
Text* BuildClockLabel(GameObject* parent, PartyMatch& match, const ui::Box& box) {
  Text* label = ui::MakeText(parent, "TimerText", box, "00 : 00", box.size.y * 0.7f, theme::kPaper);
  label->bold = true;
  match.TimerText.emplace_back(label);
  return label;
}

GameObject* BuildScoreBand(GameObject* canvas, PartyMatch& match, std::array<Ref<Text>, 4>& scores,
                           const BandTitle& title) {
  constexpr float kBandHeight = 110;
  // Indexed by slot: 0 and 2 go left of the clock, 1 and 3 right, with the lower slots nearer to
  // it. The boxes are 200 wide, so slot 0 covers -430 to -230 and stays clear of the clock, which
  // ends at -130.
  constexpr float kScoreX[PartySlots::kCount] = {-330, 330, -560, 560};
  GameObject* band = ui::MakeRect(
      canvas, "TitleBand", ui::Box::At({0.5f, 1}, {0, -kBandHeight / 2}, {1400, kBandHeight}));
  ui::MakeImage(band, "Backing", ui::Box::Fill(), theme::kInk.WithAlpha(0.55f),
                Sprite::Rounded(0.45f))
      ->raycastTarget = false;
  Text* clock = BuildClockLabel(band, match, ui::Box::Centre({0, 0}, {260, 90}));
  clock->outlineColor = theme::kInk;
  // The length is read once, here, so the match's rules must be set before the band is built.
  clock->text = ClockText::Format(match.rules.matchLength);  // until it starts
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    Text* score =
        ui::MakeText(band, std::string(PartySlots::ColourName(slot)) + "Score",
                     ui::Box::Centre({kScoreX[slot], 0}, {200, 90}), "0", 72, theme::kPaper);
    score->bold = true;
    score->outlineColor = PartySlots::Colour(slot);
    scores[size_t(slot)] = score;
  }
  // The caption hangs below the band's own rectangle: its centre is at -77, while the band ends at
  // -55. It reaches 152 units below the top of the canvas, not 110.
  Text* caption =
      Label(band, title.name, ui::Box::Centre({0, -kBandHeight / 2 - 22}, {title.width, 40}),
            title.chinese, title.english, 30, theme::kPaper);
  caption->outlineColor = theme::kInk;
  return band;
}

}  // namespace sg::party_ui
