#pragma once

namespace sg::testing::slots {

// The four colour slots by name, in the party's fixed order.
inline constexpr int kRed = 0, kBlue = 1, kGreen = 2, kYellow = 3;

}  // namespace sg::testing::slots
