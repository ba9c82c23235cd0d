#pragma once

#include <array>
#include <string_view>

#include "common/figure/figure_look.h"

namespace sg::arena_characters {

// One of the six characters: its number in the menu ("1" .. "6"), the avatar name the podium
// keys store, and how the shared figure looks for it.
struct CharacterLook {
  int number = 1;
  const char* avatar = "";
  const char* title = "";  // shown under the menu's model
  figure::FigureLook look;
};

inline constexpr int kCharacterCount = 6;

const std::array<CharacterLook, kCharacterCount>& CharacterLooks();
// The character of that number (1 .. 6), or null.
const CharacterLook* LookOfNumber(int number);
// The character whose avatar name this is ("Chr_v001Avatar" ..), or null.
const CharacterLook* LookOfAvatar(std::string_view avatar);

}  // namespace sg::arena_characters
