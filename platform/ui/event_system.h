#pragma once

#include <map>

#include "platform/core/engine_system.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Graphic;
class PointerHandler;
class InputField;

// Routes the frame's pointer events to user-interface handlers: each pointer reaches the topmost
// active raycast-target graphic under it (canvases by sorting order, then later siblings on top)
// and the nearest object at or above that graphic that carries a PointerHandler; every enabled
// handler on that object gets the event. Created on first use by any canvas.
class EventSystem final : public EngineSystem {
 public:
  void BeforeUpdate() override;
  void BeforeSceneUnload() override;

  // The topmost raycast-target graphic under a screen point, or null.
  static Graphic* Raycast(Vec2 screenPoint);
  static PointerHandler* HandlerAt(Vec2 screenPoint);

  InputField* focusedField() const { return focused_.get(); }
  void SetFocused(InputField* field);

 private:
  struct PointerState {
    Ref<PointerHandler> pressed;
    Ref<PointerHandler> hovered;
    Vec2 pressPosition;
    Vec2 lastPosition;
  };
  std::map<int, PointerState> pointers_;
  Ref<InputField> focused_;
};

}  // namespace sg
