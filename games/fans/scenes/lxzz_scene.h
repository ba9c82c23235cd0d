#pragma once

#include "games/fans/field/field_layout.h"

namespace sg {

// The fans match, "LXZZ": the field, the eight characters, `fanCount` fans and the screens.
void BuildLXZZScene(int fanCount = fans_field::kDefaultFans);

}  // namespace sg
