#pragma once

#include "games/arena_brawler/w_character.h"
#include "platform/math/vec.h"

namespace sg {

class Joystick;
struct Collision;

// The player's character: walks with the stick, lifts a bot it bumps into on a roll of 2 or 3
// and throws it when the stick is let go (or the action button is pressed). Under --autopilot
// it walks the navigation mesh with the bots' steering and throws 3 to 6 s after a lift, as a
// bot does.
class WXGPlayerMovement : public WCharacter {
 public:
  Ref<Joystick> joystick;
  float Speed = 5;         // units per second
  Vec3 VelocityExpectY{};  // last horizontal velocity while steering: the facing
  int vulnerbale = 1;      // the dice for lifting a bot, rolled on every collision
  bool isShowAds = false;  // the end's advertisement has been asked for
  bool autopilot = false;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void Scale() override;

  // The stick as the player holds it: the on-screen stick, any keyboard set or a gamepad.
  Vec2 Stick() const;

 private:
  bool Steering() const;
  void FallOut();

  bool wasSteering_ = false;
};

}  // namespace sg
