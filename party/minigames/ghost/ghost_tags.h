#pragma once

#include <string_view>

namespace sg::ghost_tags {

inline constexpr std::string_view kScene = "Ghost";

// The figures' own layer, so that a ghost's target finder sees figures and nothing else.
inline constexpr std::string_view kFigureLayer = "GhostFigure";
inline constexpr int kFigureLayerIndex = 27;

// The figures' layer index, naming it on first use.
int FigureLayer();

}  // namespace sg::ghost_tags
