#pragma once

namespace sg {

// Surface properties shared by colliders. Contacts mix them as sqrt(frictionA * frictionB) and
// max(bouncinessA, bouncinessB). Held as shared_ptr<const ...>: a material in use never changes
// under its colliders; assign a new one to change a surface.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
};

}  // namespace sg
