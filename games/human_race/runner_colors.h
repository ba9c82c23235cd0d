#pragma once

#include <array>

#include "platform/math/color.h"

namespace sg {

// The ten runner colours the player chooses from. The menu's chooser shows them and a level
// colours the player's runner from the same table, so a level reached without the menu still
// colours its runners.
inline constexpr int kRunnerColorCount = 10;
inline constexpr std::array<Color, kRunnerColorCount> kRunnerColors = {
    Color::Rgb8(240, 70, 60),   Color::Rgb8(50, 120, 235),  Color::Rgb8(60, 190, 90),
    Color::Rgb8(250, 200, 40),  Color::Rgb8(150, 100, 230), Color::Rgb8(255, 140, 50),
    Color::Rgb8(240, 100, 170), Color::Rgb8(60, 200, 210),  Color::Rgb8(250, 250, 245),
    Color::Rgb8(45, 45, 55),
};

}  // namespace sg
