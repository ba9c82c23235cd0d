/*
 * The shared palette and drawing order of the street scenes, which keep pieces built in separate
 * places stacked and coloured alike. The orders are starting values: builders add small offsets
 * for the layers within one figure.
 */
#pragma once

#include "common/sprite_piece.h"

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class SpriteRenderer;

namespace street_scene {

// Drawing order of the street scenes, bottom to top.
namespace order {
// A higher number is drawn on top. A figure with several pieces runs on past its base, as a walker
// does from 10 to 12, so check those offsets before moving a value.
inline constexpr int kGround = 0;
inline constexpr int kRoad = 1;
inline constexpr int kMarking = 2;
inline constexpr int kHome = 3;
inline constexpr int kFlock = 5;
inline constexpr int kPickUp = 6;
inline constexpr int kKnocked = 8;
inline constexpr int kWalkerShadow = 9;
inline constexpr int kWalker = 10;
inline constexpr int kCarried = 14;
// Above the walkers' 10 to 12, so a car passes over them in the picture.
inline constexpr int kCar = 16;
inline constexpr int kEffect = 22;
}  // namespace order

inline constexpr Color kInk = Color::Rgb8(40, 36, 52);
inline constexpr Color kBeak = Color::Rgb8(255, 146, 40);
inline constexpr Color kComb = Color::Rgb8(226, 70, 70);
inline constexpr Color kFeather = Color::Rgb8(252, 250, 244);
inline constexpr Color kFence = Color::Rgb8(250, 248, 240);
inline constexpr Color kHedge = Color::Rgb8(74, 140, 70);
inline constexpr Color kBag = Color::Rgb8(196, 150, 92);     // a money bag's cloth
inline constexpr Color kSaloon = Color::Rgb8(150, 96, 186);  // car paints no player wears
inline constexpr Color kLorry = Color::Rgb8(64, 66, 78);

}  // namespace street_scene
}  // namespace sg
