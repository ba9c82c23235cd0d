#pragma once

#include <array>

namespace sg {

// How a party match ended, per colour slot (red, blue, green, yellow). It is decided once, when
// the match ends, and never changes afterwards.
struct MatchResult {
  bool tie = false;               // nobody won: the draw banner
  std::array<bool, 4> winners{};  // colours whose winner banner shows
  std::array<int, 4> points{};    // tournament points (0 for colours that earned nothing)
  bool operator==(const MatchResult&) const = default;
};

}  // namespace sg
