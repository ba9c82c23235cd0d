/*
 * Builds both tournament table scenes from the same pieces. Each builder makes the main camera,
 * puts its table component on it, lets BuildCommon create the canvas and shared panel, and then
 * adds four columns and the menu button to that panel. The helpers see either component as a
 * TournamentTable and write the parts they create into its fields, the per-colour ones indexed by
 * slot. Parts for later moments, such as stars, confetti and the champion banner, are created
 * switched off.
 */
#include "party/framework/tournament/scenes/tournament_table_scene.h"

#include <string>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/tournament/confetti_rain.h"
#include "party/framework/tournament/floating_points.h"
#include "party/framework/tournament/pop_in.h"
#include "party/framework/tournament/scenes/table_figure.h"
#include "party/framework/tournament/tournament_script.h"
#include "party/framework/tournament/tournament_script_vs.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/camera.h"
#include "platform/screen/screen.h"
#include "shell/ads/show_ads.h"
#include "shell/service.h"

namespace sg {

namespace {

// Four columns across the 1920 x 1080 screen, one figure each; the team table leaves a wider gap
// between its two halves.
constexpr float kColumnPitch = 460;
// At y = -115 a card reaches from 175 down to -405, below the champion banner (bottom edge 212)
// and above the menu button (top edge -410).
constexpr Vec2 kCardSize{400, 580};
constexpr float kCardY = -115;
constexpr float kColumnX[] = {-690, -230, 230, 690};
// Team mates are 440 apart and the inner columns 580, so 400-wide cards leave 180 in the middle
// for the "VS" label.
constexpr float kTeamColumnX[] = {-730, -290, 290, 730};

Image* Decor(GameObject* parent, const std::string& name, const ui::Box& box, Color colour,
             Sprite sprite) {
  Image* image = ui::MakeImage(parent, name, box, colour, std::move(sprite));
  image->raycastTarget = false;
  return image;
}

// The floating "+N": a bold gold label the table clones at a total label.
Prefab PlusCountTemplate() {
  return Prefab("PlusCountText", [](GameObject& root) {
    root.SetLayer(5);
    root.AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 40}, {240, 110});
    auto* text = root.AddComponent<Text>();
    text->fontSize = 84;
    text->bold = true;
    text->color = theme::kGold;
    text->outlineColor = theme::kInk;
    root.AddComponent<FloatingPoints>();
  });
}

// One column: card, figure, stars, name, total with its plus mark, the dimming cover and the
// confetti over the column.
void BuildColumn(GameObject* canvas, TournamentTable& table, int slot, float x,
                 const std::string& chinese, const std::string& english) {
  // `slot` picks the colour, the figure's stage and the table's array entries, while `x` only
  // places the column, so the columns can stand in any order.
  const Color colour = PartySlots::Colour(slot);
  const std::string colourName(PartySlots::ColourName(slot));
  GameObject* card = &Decor(canvas, colourName + "Card", ui::Box::Centre({x, kCardY}, kCardSize),
                            Color::Lerp(theme::kNight, colour, 0.35f), Sprite::Rounded(0.1f))
                          ->gameObject();

  GameObject* stars = ui::MakeRect(card, "Stars", ui::Box::At({0.5f, 1}, {0, -30}, {320, 70}));
  for (int i = 0; i < 3; ++i) {
    const float size = i == 1 ? 66.0f : 48.0f;
    Decor(stars, "Star",
          ui::Box::Centre({(float(i) - 1) * 80, i == 1 ? 6.0f : -6.0f}, {size, size}), theme::kGold,
          Sprite::Star());
  }
  stars->AddComponent<PopIn>();
  stars->SetActive(false);
  table.Stars[slot] = stars;

  // Passing the slot as the stage index keeps the figures apart: stages stand at 0, 50, 100 and
  // 150 in the world. Two columns with the same slot would share a stage and show up in each
  // other's pictures.
  const tournament_scene::TableFigure figure = tournament_scene::BuildFigure(
      card, colourName + "Figure", ui::Box::Centre({0, 92}, {320, 370}), colour, slot);
  table.Anim[slot] = figure.animator;

  party_ui::Label(card, "Name", ui::Box::Centre({0, -100}, {360, 50}), chinese, english, 40,
                  theme::kPaper)
      ->bold = true;
  Image* pill = Decor(card, "TotalBack", ui::Box::Centre({0, -200}, {230, 120}),
                      Color::Rgb8(0, 0, 0, 90), Sprite::Rounded(0.5f));
  Text* total =
      ui::MakeText(&pill->gameObject(), "CountText", ui::Box::Fill(), "0", 92, theme::kPaper);
  total->bold = true;
  table.CountText[slot] = total;

  Image* plus = Decor(card, "PlusObj", ui::Box::Centre({150, -200}, {78, 78}), theme::kGold,
                      Sprite::Circle());
  ui::MakeText(&plus->gameObject(), "Plus", ui::Box::Fill(), "+", 70, theme::kInk)->bold = true;
  plus->gameObject().AddComponent<PopIn>();
  plus->gameObject().SetActive(false);
  table.PlusObj[slot] = &plus->gameObject();

  // Added after the card's other children so that it covers them all. Unlike the stars and the
  // plus mark it starts switched on, hiding the column until the table reveals that colour.
  Image* cover = Decor(card, "BlackLight", ui::Box::Fill(), Color::Rgb8(10, 12, 24, 200),
                       Sprite::Rounded(0.1f));
  ui::MakeText(&cover->gameObject(), "Question", ui::Box::Centre({0, 60}, {200, 200}), "?", 160,
               Color::Rgb8(255, 255, 255, 70))
      ->bold = true;
  table.BlackLight[slot] = &cover->gameObject();

  // A child of the panel, not the card, so the rain has the screen's full height. The strips are
  // 460 wide: edge to edge on the colour table, overlapping by 20 between team mates.
  GameObject* confetti =
      ui::MakeRect(canvas, colourName + "Confetti", ui::Box::Centre({x, 0}, {kColumnPitch, 1080}));
  auto* rain = confetti->AddComponent<ConfettiRain>();
  // Seeds differ by slot (11 to 14), so the columns don't share one.
  rain->seed = uint64_t(slot) + 11;
  confetti->SetActive(false);
  table.Confetti[slot] = confetti;
}

// What both tables share: the bridge and ad component on "Main Camera", the title, progress,
// next-game line, champion banner and the menu button.
GameObject* BuildCommon(TournamentTable& table, GameObject* camera) {
  auto* source = camera->AddComponent<AudioSource>();
  table.Source = source;
  table.CountPlusSound = Clips::Get(clip_names::kCoin);
  table.LuserSound = GameClips::Get(clip_names::kLoseSting);
  table.WinnerSound = GameClips::Get(clip_names::kWinJingle);
  table.ButtonSound = Clips::Get(clip_names::kButtonClick);
  table.PlusCountText = PlusCountTemplate();

  GameObject* canvas = ui::MakeCanvas("Canvas", {1920, 1080});
  GameObject* panel =
      party_ui::Panel(canvas, "Table", "锦标赛积分榜 · Standings", "Standings", theme::kNight);
  Decor(panel, "Stage", ui::Box::At({0.5f, 0}, {0, 110}, {1920, 220}), Color::Rgb8(0, 0, 0, 50),
        Sprite::Rect());

  Text* progress = ui::MakeText(panel, "ProgressText", ui::Box::Centre({0, 352}, {1200, 64}), "",
                                44, theme::kGold);
  progress->bold = true;
  table.ProgressText = progress;

  Image* banner = Decor(panel, "ChampionBanner", ui::Box::Centre({0, 262}, {1560, 100}),
                        theme::kGold, Sprite::Rounded(0.5f));
  Decor(&banner->gameObject(), "Trophy", ui::Box::At({0, 0.5f}, {70, 0}, {76, 76}), theme::kInk,
        Sprite::Icon("trophy"));
  // Moved 50 to the right to clear the trophy: the text box starts at -650, the trophy ends at
  // -672.
  Text* champion = ui::MakeText(&banner->gameObject(), "ChampionText",
                                ui::Box::Centre({50, 0}, {1400, 90}), "", 44, theme::kInk);
  champion->bold = true;
  banner->gameObject().AddComponent<PopIn>();
  banner->gameObject().SetActive(false);
  table.ChampionBanner = &banner->gameObject();
  table.ChampionText = champion;

  // Takes the same place as the menu button, which starts switched off: a series either has a next
  // game to announce or is over.
  table.NextGameText = ui::MakeText(panel, "NextGameText", ui::Box::Centre({0, -470}, {1400, 70}),
                                    "", 44, theme::kPaper);
  return panel;
}

void BuildMenuButton(GameObject* panel, TournamentTable& table) {
  // The press is bound by name, so the string passed after the table has to match the action the
  // table offers.
  Button* menu = party_ui::ActionButton(
      panel, "MainMenuButton", ui::Box::Centre({0, -470}, {560, 120}), "返回菜单 · Menu", "Menu",
      theme::kAccent, &table, "MainMenuButton", 48, "back");
  menu->gameObject().AddComponent<PopIn>();
  menu->gameObject().SetActive(false);
  table.ButtonMenu = &menu->gameObject();
}

// Takes only the figure layer out of the main camera's mask; each figure camera has that layer
// alone, so a figure shows on its card and nowhere else in the scene.
GameObject* BuildCamera() {
  Screen::SetOrientation(ScreenOrientation::kLandscapeLeft);
  GameObject* camera = ui::MakeMainCamera(theme::kNight);
  // The figures' stages show only on their cards.
  camera->GetComponent<Camera>()->cullingMask &= ~(1u << tournament_scene::kTableFigureLayer);
  camera->AddComponent<Service>();
  camera->AddComponent<ShowAds>();
  return camera;
}

}  // namespace

void BuildTournamentScene() {
  GameObject* camera = BuildCamera();
  // The table must exist before anything is built, since the helpers write into it, and the
  // columns must be complete before its Start, which already shows totals in them.
  auto* table = camera->AddComponent<TournamentScript>();
  GameObject* panel = BuildCommon(*table, camera);
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    const std::string english(PartySlots::ColourName(slot));
    BuildColumn(panel, *table, slot, kColumnX[slot],
                std::string(PartySlots::ChineseColourName(slot)) + " · " + english, english);
  }
  BuildMenuButton(panel, *table);
}

void BuildTournamentSceneVS() {
  GameObject* camera = BuildCamera();
  auto* table = camera->AddComponent<TournamentScriptVS>();
  GameObject* panel = BuildCommon(*table, camera);
  // Red team (red, yellow) on the left, blue team (blue, green) on the right.
  constexpr int kColumnSlots[] = {0, 3, 1, 2};
  for (int column = 0; column < 4; ++column) {
    // Column 1, for instance, is slot 3: yellow at x = -290, labelled with the team TeamOf gives
    // for it.
    const int slot = kColumnSlots[column];
    const bool red = PartySlots::TeamOf(slot) == PartySlots::kRedTeam;
    BuildColumn(panel, *table, slot, kTeamColumnX[column],
                red ? "红队 · Red team" : "蓝队 · Blue team", red ? "Red team" : "Blue team");
  }
  Text* versus = ui::MakeText(panel, "Versus", ui::Box::Centre({0, kCardY + 60}, {160, 140}), "VS",
                              96, theme::kGold);
  versus->bold = true;
  versus->outlineColor = theme::kInk;
  BuildMenuButton(panel, *table);
}

}  // namespace sg
