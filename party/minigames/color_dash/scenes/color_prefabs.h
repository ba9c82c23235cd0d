#pragma once

#include "platform/core/prefab.h"

namespace sg {

struct ColorFloor;

namespace color_scene {

// The templates of the game's objects, named as their clones are ("ColorBox(Clone)", ...).
Prefab ColorBoxPrefab(const ColorFloor& floor);   // tag "Finish", solid, with its lifetime
Prefab RocketBoxPrefab(const ColorFloor& floor);  // tag "Rocket", solid, with its lifetime
// Four rockets around the taker, one along each axis, starting clear of its body.
Prefab RocketLaunchPrefab();
Prefab SparkPrefab();     // where a box was taken
Prefab StarPuffPrefab();  // where a box expired
Prefab SmallExplosionPrefab();
Prefab DizzyStarsPrefab();          // circles a stunned player for the length of the stun
Prefab CountPopUpPrefab(int slot);  // "+N" in the colour of `slot`

}  // namespace color_scene
}  // namespace sg
