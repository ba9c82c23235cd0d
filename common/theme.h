/*
 * Holds the shared colours as compile-time constants, so that code using them names a role instead
 * of repeating channel values.
 */
#pragma once

#include "platform/math/color.h"

namespace sg::theme {

// The app's flat, bright palette. Party colours are in platform/math/color.h (party_colors).
inline constexpr Color kInk = Color::Rgb8(34, 40, 58);
inline constexpr Color kPaper = Color::Rgb8(250, 250, 247);
inline constexpr Color kSky = Color::Rgb8(120, 190, 240);
inline constexpr Color kNight = Color::Rgb8(38, 50, 86);
// The only entry given an alpha: 140 of 255 is about 55% black, so what lies beneath still shows.
inline constexpr Color kShade = Color::Rgb8(0, 0, 0, 140);
inline constexpr Color kAccent = Color::Rgb8(255, 140, 50);
inline constexpr Color kMint = Color::Rgb8(70, 200, 170);
inline constexpr Color kViolet = Color::Rgb8(150, 100, 230);
inline constexpr Color kPink = Color::Rgb8(240, 100, 160);
inline constexpr Color kGrey = Color::Rgb8(150, 155, 165);
inline constexpr Color kGold = Color::Rgb8(250, 200, 60);

}  // namespace sg::theme
