// Euler is written out rather than built from three AngleAxis turns (it runs for every animated
// joint every frame); it must give exactly their product's bits, negative zeros included, since
// every transform built from Euler angles depends on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/math/quat.h"

namespace sg {
namespace {

TEST(QuatTest, EulerIsExactlyTheProductOfItsThreeTurns) {
  const float angles[] = {0,       -0.0f, 90,     -90, 180,    -180,  270,    360,    45.5f,
                          -12.25f, 1e-3f, -1e-6f, 359, 720.5f, -1e4f, 89.99f, 1e-30f, 33.333f};
  for (float x : angles) {
    for (float y : angles) {
      for (float z : {0.0f, -0.0f, 15.0f, -120.5f}) {
        const Quat direct = Quat::Euler(x, y, z);
        const Quat product = Quat::AngleAxis(y, {0, 1, 0}) * Quat::AngleAxis(x, {1, 0, 0}) *
                             Quat::AngleAxis(z, {0, 0, 1});
        const float a[4] = {direct.x, direct.y, direct.z, direct.w};
        const float b[4] = {product.x, product.y, product.z, product.w};
        for (int i = 0; i < 4; ++i) {
          EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof a[i]), 0)
              << "(" << x << ", " << y << ", " << z << ") part " << i << ": " << a[i] << " vs "
              << b[i] << " signbit " << std::signbit(a[i]) << std::signbit(b[i]);
        }
      }
    }
  }
}

}  // namespace
}  // namespace sg
