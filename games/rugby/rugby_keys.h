#pragma once

// The tags and object names the rugby match shares between its components and its scene.
namespace sg::rugby_keys {

inline constexpr char kPlayerTag[] = "Player";
inline constexpr char kBallTag[] = "Ball";
inline constexpr char kBallName[] = "Ball(Clone)";
inline constexpr char kBlueTag[] = "BlueOpponent";
inline constexpr char kRedTag[] = "RedOpponent";
inline constexpr char kBlueEnd[] = "BlueEnd";
inline constexpr char kRedEnd[] = "RedEnd";
inline constexpr char kGameManager[] = "GameManager";
inline constexpr char kJoystick[] = "Fixed Joystick";

// The match runs faster than real time; a try shows the scorer at a third of that.
inline constexpr float kMatchTimeScale = 1.5f;
inline constexpr float kTryTimeScale = 0.5f;
// Every runner's origin is held at this height over the field.
inline constexpr float kRunnerHeight = 1.55f;

inline constexpr int kVideoRequest = 1;

}  // namespace sg::rugby_keys
