/*
 * Describes each pictogram as a list of coloured shapes in a fixed design square and turns that
 * list into UI images. PartsOf chooses the list by name; GameIcon scales it to the caller's box
 * and makes one image per part under a common "Icon" object. A new pictogram needs a branch in
 * PartsOf and no change to the drawing code. Images are created in list order, so details such as
 * eyes are listed after the shape they sit on.
 */
#include "party/framework/scenes/game_icons.h"

#include <vector>

#include "common/theme.h"

namespace sg::party_ui {

namespace {

// One shape of an icon, in a 100 x 100 design square centred on the icon.
struct Part {
  Sprite sprite;
  // Offset from the icon's centre, with y pointing up: the sail at 18 stands above the hull at
  // -22.
  Vec2 centre;
  // Full width and height, not half of them: a part 60 wide at x -18 spans -48 to 12.
  Vec2 size;
  Color color;
};

const Color kWhite = theme::kPaper;
const Color kInk = theme::kInk;

// Names must match exactly, including case; the first matching branch returns its list.
std::vector<Part> PartsOf(std::string_view game) {
  using party_colors::kBlue;
  using party_colors::kGreen;
  using party_colors::kRed;
  using party_colors::kYellow;
  if (game == "RaceGameButton")
    return {{Sprite::Icon("car"), {0, 0}, {96, 96}, kWhite}};
  if (game == "TankGameButton")
    return {{Sprite::Icon("tank"), {0, 0}, {96, 96}, kWhite}};
  if (game == "SoccerGameButton")
    return {{Sprite::Icon("soccer"), {0, 0}, {92, 92}, kWhite}};
  if (game == "TankFlag")
    return {{Sprite::Icon("flag"), {0, 0}, {92, 92}, kWhite}};
  if (game == "StickmanRun")
    return {{Sprite::Icon("person"), {-10, 0}, {80, 90}, kWhite},
            {Sprite::Arrow(), {32, -4}, {36, 30}, theme::kGold}};
  if (game == "SumoGameButton")
    return {{Sprite::Circle(), {-18, 0}, {60, 60}, kRed},
            {Sprite::Circle(), {18, 0}, {60, 60}, kBlue}};
  if (game == "SeaBattleGameButton")
    return {{Sprite::Triangle(), {0, 18}, {50, 56}, kWhite},
            {Sprite::Rounded(0.4f), {0, -22}, {86, 24}, kInk}};
  // The round head spans y -18 to 46 and the square body -38 to 6. They overlap by 24 units in one
  // colour, so they read as a single outline.
  if (game == "GhostGameButton")
    return {{Sprite::Circle(), {0, 14}, {64, 64}, kWhite},
            {Sprite::Rect(), {0, -16}, {64, 44}, kWhite},
            {Sprite::Circle(), {-12, 18}, {14, 14}, kInk},
            {Sprite::Circle(), {12, 18}, {14, 14}, kInk}};
  if (game == "BumperGameButton")
    return {{Sprite::Ring(0.3f), {-17, 0}, {56, 56}, kYellow},
            {Sprite::Ring(0.3f), {17, 0}, {56, 56}, kGreen}};
  // Tiles of 36 centred 20 from the middle start 2 units out, which leaves a gap of 4 between
  // neighbours.
  if (game == "ColorGameButton")
    return {{Sprite::Rounded(0.2f), {-20, 20}, {36, 36}, kRed},
            {Sprite::Rounded(0.2f), {20, 20}, {36, 36}, kBlue},
            {Sprite::Rounded(0.2f), {-20, -20}, {36, 36}, kGreen},
            {Sprite::Rounded(0.2f), {20, -20}, {36, 36}, kYellow}};
  if (game == "BoxGameButton")
    return {{Sprite::Rounded(0.25f), {0, 0}, {84, 84}, kInk},
            {Sprite::Circle(), {0, 0}, {50, 50}, kRed}};
  if (game == "NinjaGameButton")
    return {{Sprite::Star(), {0, 0}, {90, 90}, kInk}, {Sprite::Circle(), {0, 0}, {18, 18}, kWhite}};
  if (game == "ChickenGameButton")
    return {{Sprite::Circle(), {-6, -4}, {70, 70}, kWhite},
            {Sprite::Triangle(), {36, 2}, {22, 18}, theme::kAccent},
            {Sprite::Circle(), {8, 8}, {10, 10}, kInk}};
  if (game == "BankGameButton")
    return {{Sprite::Circle(), {0, 0}, {84, 84}, theme::kGold},
            {Sprite::Ring(0.18f), {0, 0}, {62, 62}, theme::kAccent}};
  if (game == "BombGameButton")
    return {{Sprite::Circle(), {-6, -8}, {68, 68}, kInk},
            {Sprite::Rect(), {22, 26}, {10, 24}, theme::kGrey},
            {Sprite::Star(), {30, 40}, {26, 26}, theme::kGold}};
  if (game == "Tournament")
    return {{Sprite::Icon("trophy"), {0, 0}, {96, 96}, kWhite}};
  // The tournament kinds: a die for the random series, three tanks for the tank trio, a trophy
  // under five stars for the big five, and the four colours paired off for the team match.
  if (game == "TournamentRandom")
    return {{Sprite::Rounded(0.22f), {0, 0}, {86, 86}, kWhite},
            {Sprite::Circle(), {-22, 22}, {18, 18}, kInk},
            {Sprite::Circle(), {22, 22}, {18, 18}, kInk},
            {Sprite::Circle(), {0, 0}, {18, 18}, kInk},
            {Sprite::Circle(), {-22, -22}, {18, 18}, kInk},
            {Sprite::Circle(), {22, -22}, {18, 18}, kInk}};
  if (game == "TournamentTanks")
    return {{Sprite::Icon("tank"), {-24, 22}, {50, 50}, kWhite},
            {Sprite::Icon("tank"), {24, 22}, {50, 50}, kWhite},
            {Sprite::Icon("tank"), {0, -18}, {64, 64}, kWhite}};
  // The five stars form an arc that mirrors left and right around x 0; move them in pairs to keep
  // it even.
  if (game == "TournamentBig")
    return {{Sprite::Icon("trophy"), {0, -12}, {72, 72}, kWhite},
            {Sprite::Star(), {-40, 24}, {18, 18}, theme::kGold},
            {Sprite::Star(), {-24, 38}, {18, 18}, theme::kGold},
            {Sprite::Star(), {0, 44}, {18, 18}, theme::kGold},
            {Sprite::Star(), {24, 38}, {18, 18}, theme::kGold},
            {Sprite::Star(), {40, 24}, {18, 18}, theme::kGold}};
  // The pairs follow PartySlots::TeamOf: red with yellow on the left, blue with green on the
  // right, and a thin white bar between the teams.
  if (game == "TournamentTeams")
    return {{Sprite::Icon("person"), {-36, 10}, {44, 54}, kRed},
            {Sprite::Icon("person"), {-20, -10}, {44, 54}, kYellow},
            {Sprite::Icon("person"), {36, 10}, {44, 54}, kBlue},
            {Sprite::Icon("person"), {20, -10}, {44, 54}, kGreen},
            {Sprite::Rounded(0.5f), {0, 0}, {6, 64}, kWhite}};
  // An unknown name still gets a picture, the play symbol, so the returned list is never empty.
  return {{Sprite::Icon("play"), {0, 0}, {80, 80}, kWhite}};
}

}  // namespace

// Returns the "Icon" object that holds the parts, so a caller can move or hide the pictogram as a
// whole.
GameObject* GameIcon(GameObject* parent, std::string_view game, const ui::Box& box) {
  GameObject* icon = ui::MakeRect(parent, "Icon", box);
  // The shorter side sets the scale, so shapes keep their proportions in a box that is not square.
  // A 200 x 120 box gives 120 / 100 = 1.2, and a part 50 wide becomes 60.
  const float scale = std::min(box.size.x, box.size.y) / 100;
  int index = 0;
  for (const Part& part : PartsOf(game)) {
    Image* image = ui::MakeImage(icon, "Part" + std::to_string(index++),
                                 ui::Box::Centre(part.centre * scale, part.size * scale),
                                 part.color, part.sprite);
    // Otherwise a press on the pictogram could stop here instead of reaching the button beneath
    // it.
    image->raycastTarget = false;
  }
  return icon;
}

}  // namespace sg::party_ui
