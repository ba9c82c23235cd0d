#include "games/rugby/field/rugby_field.h"

namespace sg::rugby_field {

namespace {

SpawnPoint At(float x, float z, float yaw) {
  return {{x, 1.55f, z}, Quat::Euler(0, yaw, 0)};
}

}  // namespace

FieldLayout InGameField() {
  FieldLayout field;
  // The player starts at (-10, 0); the ball lies on the centre spot. Both sides stand mirrored
  // about the middle of the width, so no lane is favoured; the red side stands nearer the ball
  // (its runners are slower than the player).
  field.blue = {At(-6, -6, 90),  At(-6, 6, 90),   At(-13, -10, 90),
                At(-13, 10, 90), At(-20, -5, 90), At(-20, 5, 90)};
  field.red = {At(5, -4, 270),  At(5, 4, 270),   At(10, -10, 270),
               At(10, 10, 270), At(18, -5, 270), At(18, 5, 270)};
  return field;
}

}  // namespace sg::rugby_field
