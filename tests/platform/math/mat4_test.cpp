// TRS is written out rather than built from three matrices; it must give exactly the products'
// bits, since cached world matrices and everything derived from them depend on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/math/mat4.h"

namespace sg {
namespace {

TEST(Mat4Test, TrsIsExactlyTheProductOfItsParts) {
  struct Case {
    Vec3 t;
    Vec3 eulerDeg;
    Vec3 s;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{-0.0f, 0, -0.0f}, {0, 180, 0}, {1, 1, 1}},  // negative zeros in and out
      {{1.5f, -2.25f, 3}, {30, 45, 60}, {2, 0.5f, 3}},
      {{100, 0.1f, -7}, {-90, 10, 0}, {-1, 1, 1}},  // mirrored
      {{0.3f, 0.7f, 0.1f}, {12.5f, -170, 89}, {0, 1, 1e-6f}},
      {{1e6f, -1e-6f, 0}, {359, 1, 0.001f}, {1e3f, -2, 0.25f}},
  };
  for (const Case& c : cases) {
    const Quat q = Quat::Euler(c.eulerDeg);
    const Mat4 direct = Mat4::TRS(c.t, q, c.s);
    const Mat4 product = Mat4::Translate(c.t) * Mat4::Rotate(q) * Mat4::Scale(c.s);
    for (int col = 0; col < 4; ++col) {
      for (int row = 0; row < 4; ++row) {
        const float a = direct.m[col][row], b = product.m[col][row];
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0)
            << "[" << col << "][" << row << "] " << a << " vs " << b << " signbit "
            << std::signbit(a) << std::signbit(b);
      }
    }
  }
}

}  // namespace
}  // namespace sg
