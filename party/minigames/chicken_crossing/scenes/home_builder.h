#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;

namespace street_scene {

// A home of `slot` centred at `centre`: a trigger tagged "Finish" of `size`, its floor in
// `floor`, fenced in the colour with the gap towards the road. The game adds its scoring
// component.
GameObject* BuildHome(GameObject* parent, const std::string& name, int slot, Vec2 centre, Vec2 size,
                      Color floor);

}  // namespace street_scene
}  // namespace sg
