#pragma once

#include "platform/core/component.h"

namespace sg {

// A marker the figure scenes carry; it has no behaviour.
class ChangeCharacter : public Component {};

}  // namespace sg
