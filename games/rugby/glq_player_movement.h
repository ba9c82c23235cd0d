#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class CharacterAnimations;
class GLQPlayerController;
class Joystick;
class Rigidbody;

// The player's steering: while the screen is held (or a key or pad stick pushed) the runner
// faces the way the stick points and runs; with the stick centred it runs towards +z. Under
// --autopilot the runner follows the bots' logic instead: the ball, then the blue end zone.
class GLQPlayerMovement : public Component {
 public:
  static inline Ref<GLQPlayerMovement> instance;

  float speed = 6;  // units/s
  Ref<GLQPlayerController> playerConScript;
  Ref<CharacterAnimations> charAnimScript;
  Ref<Joystick> joystick;
  Ref<Rigidbody> rb;
  Ref<GameObject> speedBubble;
  bool autopilot = false;
  // The field's running area: the runner never leaves it.
  Vec2 areaMin{-1e9f, -1e9f};
  Vec2 areaMax{1e9f, 1e9f};

  // The yaw (degrees) the stick (h, v) turns the runner to: left 0, up 90, right 180, down 270;
  // a centred stick gives 0.
  static float YawFromStick(float h, float v);
  // The stick that turns the runner towards a world direction (the inverse of YawFromStick).
  static Vec2 StickTowards(Vec3 direction);

  void Awake() override { instance = this; }
  void Start() override;
  void LateUpdate() override;

 private:
  bool Held() const;
  Vec2 Stick();
  Vec2 AutopilotStick();
  void ShowBubble(bool shown);
  Ref<GameObject> ball_;  // the autopilot's goals
  Ref<GameObject> endZone_;
};

}  // namespace sg
