#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/game_object.h"

namespace sg {

// Calls `call` on every component `object` holds at this moment and that is not being
// destroyed: a component a handler adds does not hear this event, one a handler destroys is
// skipped. Most objects hold a handful, so the snapshot lives on the stack (physics events come
// many a step).
template <class Call>
void ForEachCurrentComponent(GameObject& object, Call&& call) {
  constexpr size_t kOnStack = 16;
  const auto& all = object.components();
  const size_t count = all.size();
  std::array<Component*, kOnStack> onStack;
  std::vector<Component*> spilled;
  Component** receivers = onStack.data();
  if (count > kOnStack) {
    spilled.resize(count);
    receivers = spilled.data();
  }
  for (size_t i = 0; i < count; ++i)
    receivers[i] = all[i].get();
  for (size_t i = 0; i < count; ++i) {
    Component* c = receivers[i];
    if (!c->isDestroyed() && !c->isDestroyPending())
      call(*c);
  }
}

}  // namespace sg
