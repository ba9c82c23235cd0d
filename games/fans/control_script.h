#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/material.h"
#include "platform/math/vec.h"

namespace sg {

class Joystick;
class Rigidbody;

// Every character of the fans match: its fan count, the formation its fans stand in, and, for
// the player's character, walking by the stick.
class ControlScript : public Component {
 public:
  Ref<Joystick> joystick;  // the player's only
  Ref<Rigidbody> rb;
  std::vector<Vec2> PlayerOffsetList;  // formation offsets (x, z) by slot number
  int NextSlot = 0;                    // fans collected so far: the next free slot
  float Speed = 6;
  Ref<GameObject> go;  // the stick's object

  // The character's colour, which its fans take: fans and eaters compare it by identity.
  MaterialPtr mainTexture;
  // The part fans and rivals touch (it carries the body's colliders and grows).
  Ref<GameObject> touchingPart;
  // Set by --autopilot on the player's character: the bots' logic walks it instead of the stick.
  bool autopilot = false;

  // The last slot of the formation a fan keeps; later fans join briefly and leave.
  static constexpr int kLastKeptSlot = 201;
  // Counts at which a character grows.
  static bool IsGrowthCount(int count);

  struct Slot {
    Vec2 offset;
    bool leavesSoon = false;  // past the formation: the fan is destroyed a second later
  };
  // Gives the next fan its place and counts it; the character grows when the new count is a
  // growth count. `part` is what grows: the part that touched.
  Slot TakeSlot(GameObject& part);
  // Scale the growths ordered so far lead to (a growth during another's tween still counts).
  Vec3 grownScale() const { return grownScale_; }
  bool isPlayer() const;
  // Where the player steers: the on-screen stick (with the first keyboard set and pad), else
  // any other keyboard set or pad.
  Vec2 Stick() const;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void Grow(GameObject& part);
  Vec3 grownScale_{1, 1, 1};
  bool scaleKnown_ = false;
};

}  // namespace sg
