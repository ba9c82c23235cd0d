/*
 * Builds the table of the six characters and answers lookups in it by number or by avatar name.
 * Both lookups return pointers into one shared static table, so callers must not free them.
 */
#include "games/arena_brawler/characters/character_looks.h"

namespace sg::arena_characters {

namespace {

// The height is the same 1.7 for all, so the looks differ only in silhouette and colours.
figure::FigureLook Look(figure::Silhouette silhouette, Color body, Color clothing, Color hair) {
  figure::FigureLook look;
  look.silhouette = silhouette;
  look.body = body;
  look.clothing = clothing;
  look.hair = hair;
  look.height = 1.7f;
  return look;
}

// Entries must stay in the order of their numbers, starting at 1, because LookOfNumber goes
// straight to an index and does not search.
std::array<CharacterLook, kCharacterCount> MakeLooks() {
  using figure::Silhouette;
  // Each its own build and a colour far from the others', so that six on one arena never look
  // alike, whichever one the player takes.
  return {{
      {1, "Chr_v001Avatar", "小红",
       Look(Silhouette::kBrawler, Color::Rgb8(230, 60, 55), Color::Rgb8(60, 60, 80),
            Color::Rgb8(60, 40, 30))},
      {2, "Chr_v002Avatar", "小蓝",
       Look(Silhouette::kRunner, Color::Rgb8(50, 120, 235), Color::Rgb8(240, 240, 240),
            Color::Rgb8(250, 210, 80))},
      {3, "Chr_v003Avatar", "小绿",
       Look(Silhouette::kClimber, Color::Rgb8(70, 190, 80), Color::Rgb8(90, 70, 50),
            Color::Rgb8(40, 40, 40))},
      {4, "Chr_v004Avatar", "小黄",
       Look(Silhouette::kEnemy, Color::Rgb8(250, 200, 40), Color::Rgb8(120, 60, 160),
            Color::Rgb8(120, 60, 160))},
      {5, "Chr_v005Avatar", "小紫",
       Look(Silhouette::kNinja, Color::Rgb8(150, 70, 210), Color::Rgb8(30, 30, 40),
            Color::Rgb8(230, 60, 55))},
      {6, "Chr_v006Avatar", "小橙",
       Look(Silhouette::kFootballer, Color::Rgb8(250, 130, 30), Color::Rgb8(250, 250, 250),
            Color::Rgb8(30, 110, 200))},
  }};
}

}  // namespace

const std::array<CharacterLook, kCharacterCount>& CharacterLooks() {
  // Built on the first call; later calls return the same array.
  static const std::array<CharacterLook, kCharacterCount> looks = MakeLooks();
  return looks;
}

const CharacterLook* LookOfNumber(int number) {
  if (number < 1 || number > kCharacterCount)
    return nullptr;
  // Number 6 reads index 5. The check above turns away 0 and 7, which would index outside the
  // array.
  return &CharacterLooks()[size_t(number - 1)];
}

const CharacterLook* LookOfAvatar(std::string_view avatar) {
  for (const CharacterLook& look : CharacterLooks()) {
    // One side is a string_view, so the text is compared and not the pointers.
    if (avatar == look.avatar)
      return &look;
  }
  return nullptr;
}

}  // namespace sg::arena_characters
