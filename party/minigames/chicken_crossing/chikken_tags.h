#pragma once

namespace sg::chikken_tags {

// Tags the crossing's objects carry and compare against; the bank game reuses them.
inline constexpr const char* kChikken = "Chikken";  // something to pick up (a chicken, a bag)
inline constexpr const char* kFinish = "Finish";    // a home pen (a bank)
inline constexpr const char* kCar = "car";
inline constexpr const char* kScene = "ChikkenGame";

// The layer of what can be picked up: the bots' target finders look only there.
inline constexpr int kPickUpLayerIndex = 22;
inline constexpr const char* kPickUpLayer = "PickUp";
// Carried items sit on "Ignore Raycast" so a bot's own load never hides a car from its feelers.
inline constexpr int kIgnoreRaycastLayer = 2;

// Registers the pick-up layer's name; returns its index.
int PickUpLayer();

}  // namespace sg::chikken_tags
