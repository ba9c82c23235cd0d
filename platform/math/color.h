#pragma once

#include <cstdint>

namespace sg {

// Linear colour with straight alpha, components in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color Rgb8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  constexpr bool operator==(const Color&) const = default;
};

// The four party colours in slot order, shared by every screen that shows a participant.
namespace party_colors {
inline constexpr Color kRed = Color::Rgb8(235, 64, 64);
inline constexpr Color kBlue = Color::Rgb8(52, 120, 235);
inline constexpr Color kGreen = Color::Rgb8(60, 190, 90);
inline constexpr Color kYellow = Color::Rgb8(245, 200, 40);
inline constexpr Color kBySlot[4] = {kRed, kBlue, kGreen, kYellow};
}  // namespace party_colors

}  // namespace sg
