#pragma once

#include <string_view>

namespace sg::soccer_tags {

// Tags the pitch builder sets and the footballers and the ball compare against.
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kRedTeam = "RedTeam";    // the red team's goal mouth
inline constexpr std::string_view kBlueTeam = "BlueTeam";  // the blue team's goal mouth
inline constexpr std::string_view kFinish = "Finish";      // what a bot with the ball runs for
inline constexpr std::string_view kField = "Field";        // a zone the zone bot has entered

// The ball's own layer, so that a bot's sensor sees the ball and nothing else.
inline constexpr std::string_view kBallLayer = "SoccerBall";
inline constexpr int kBallLayerIndex = 14;

// The ball's layer index, naming it on first use.
int BallLayer();

}  // namespace sg::soccer_tags
