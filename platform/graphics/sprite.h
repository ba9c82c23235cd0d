#pragma once

#include <string>

namespace sg {

// Shapes the renderer draws in code (signed distance fields), for UI images and world sprites.
// There are no bitmap assets: every picture of the app is one of these, tinted.
enum class SpriteShape {
  kRect,
  kRoundedRect,
  kCircle,
  kRing,
  kTriangle,
  kArrow,
  kStar,
  kIcon,  // a named pictogram, see `icon`
};

struct Sprite {
  SpriteShape shape = SpriteShape::kRect;
  float cornerRadius = 0.2f;  // rounded rectangle: fraction of the shorter side
  float thickness = 0.15f;    // ring: fraction of the radius
  std::string icon;           // kIcon: "play", "back", "gear", "lock", "speaker", "mute",
                              // "trophy", "person", "star", "car", "tank", "ball",
                              // "soccer", "flag", "runner", "city", "rugby"...
  bool operator==(const Sprite&) const = default;

  static Sprite Rect() { return {}; }
  static Sprite Rounded(float radius = 0.2f) { return {SpriteShape::kRoundedRect, radius, 0, {}}; }
  static Sprite Circle() { return {SpriteShape::kCircle, 0, 0, {}}; }
  static Sprite Ring(float thickness = 0.15f) { return {SpriteShape::kRing, 0, thickness, {}}; }
  static Sprite Triangle() { return {SpriteShape::kTriangle, 0, 0, {}}; }
  static Sprite Arrow() { return {SpriteShape::kArrow, 0, 0, {}}; }
  static Sprite Star() { return {SpriteShape::kStar, 0, 0, {}}; }
  static Sprite Icon(std::string name) { return {SpriteShape::kIcon, 0, 0, std::move(name)}; }
};

}  // namespace sg
