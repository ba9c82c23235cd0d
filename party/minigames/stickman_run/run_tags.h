#pragma once

#include <string_view>

namespace sg::run_tags {

// The tags that tell the stickman run's course pieces apart. The course builder sets them and
// the runners compare against them, so they are written here once.
inline constexpr std::string_view kGround = "Ground";    // floor and ceiling
inline constexpr std::string_view kGround2 = "Ground2";  // a surface a bot runs onto
inline constexpr std::string_view kGround3 = "Ground3";  // a ledge the bots' probes overlook
inline constexpr std::string_view kBox = "Box";          // a block: stood on, run into
inline constexpr std::string_view kPlayer = "Player";    // another runner
inline constexpr std::string_view kFinish = "Finish";    // deadly: saw blades
inline constexpr std::string_view kTrack1 = "Track1";    // deadly: spikes
inline constexpr std::string_view kHazard = "Hazard";    // what a bot's forward ray looks past
inline constexpr std::string_view kSpeedUp = "SpeedUp";  // a speed pad (trigger)
inline constexpr std::string_view kFinishLine = "FinishLine";  // the finish line (trigger)

// The runners' animations.
inline constexpr std::string_view kStayAnim = "StayAnim";
inline constexpr std::string_view kRunAnimation = "RunAnimation";

// The layer the bots' rays look through: the course's trigger zones (pads, finish line) sit on
// it, so a bot reacts to the walls and hazards ahead and not to a pad under its feet.
inline constexpr std::string_view kRayIgnoredLayer = "Ignore Raycast";
// The runners' own layer, which their rays leave out, so a bot's rays see the course and not the
// runners around it. The name is shared with the tank games' tanks (same index).
inline constexpr std::string_view kTankLayer = "Tank";
inline constexpr int kTankLayerIndex = 12;
// The runners' layer, registered on first use.
int RunnerLayer();

}  // namespace sg::run_tags
