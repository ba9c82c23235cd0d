#pragma once

#include "platform/math/quat.h"
#include "platform/math/vec.h"

namespace sg {

// The rotation that turns "up" (+y) onto `normal`: hit sparks fly out of the surface they hit.
Quat FromUpTo(Vec3 normal);

}  // namespace sg
