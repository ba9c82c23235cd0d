#pragma once

#include <string_view>

namespace sg::race_tags {

// The tags and layer that tell the car race's track pieces and cars apart. The track builder
// sets them and the cars' components compare against them, so they are written here once.
inline constexpr std::string_view kTrack1 = "Track1";  // checkpoints, in lap order
inline constexpr std::string_view kTrack2 = "Track2";
inline constexpr std::string_view kTrack3 = "Track3";
inline constexpr std::string_view kFinish = "Finish";    // the finish line
inline constexpr std::string_view kSpeedUp = "SpeedUp";  // a boost pad
inline constexpr std::string_view kWheels = "Wheels";    // every car's body, as other cars see it
// The layer of the track's effectors, which the bots' feelers look through.
inline constexpr std::string_view kEffectorLayer = "Effector";

}  // namespace sg::race_tags
