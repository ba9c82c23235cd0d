#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sg {

// Decodes UTF-8 into code points. Malformed bytes become U+FFFD one byte at a time, so a broken
// string still lays out (as replacement boxes) instead of swallowing the rest of the text.
std::vector<char32_t> DecodeUtf8(std::string_view text);

// The spaces a line may break at or trim: ASCII space and tab, the ideographic and no-break spaces.
inline bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

}  // namespace sg
