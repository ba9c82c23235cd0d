#include "platform/ui/event_system.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/modal_panel.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace sg {

namespace {

// Graphics in drawing order: canvases by sorting order (scene order among equals), then each
// canvas's graphics depth-first, so later entries are drawn on top.
std::vector<Graphic*> GraphicsInDrawOrder() {
  std::vector<Canvas*> canvases = GameObject::FindObjectsOfType<Canvas>();
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  std::vector<Graphic*> out;
  for (Canvas* canvas : canvases) {
    if (!canvas->isActiveAndEnabled())
      continue;
    for (Graphic* g : canvas->gameObject().GetComponentsInChildren<Graphic>()) {
      if (g->gameObject().GetComponentInParent<Canvas>() == canvas)
        out.push_back(g);
    }
  }
  return out;
}

// Every enabled handler on the object of `primary` gets the event, as several behaviours on one
// button may react to the same press (a click handler and a press-feedback scaler).
template <class Call>
void SendToObject(PointerHandler* primary, Call&& call) {
  if (primary == nullptr)
    return;
  for (PointerHandler* h : primary->gameObject().GetComponents<PointerHandler>()) {
    if (!h->isDestroyed() && h->isActiveAndEnabled())
      call(*h);
  }
}

}  // namespace

Graphic* EventSystem::Raycast(Vec2 point) {
  const std::vector<Graphic*> graphics = GraphicsInDrawOrder();
  for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
    Graphic* g = *it;
    if (!g->raycastTarget || !g->isActiveAndEnabled())
      continue;
    const auto* rt = g->gameObject().GetComponent<RectTransform>();
    if (rt != nullptr && rt->screenRect().Contains(point))
      return g;
  }
  return nullptr;
}

PointerHandler* EventSystem::HandlerAt(Vec2 point) {
  Graphic* g = Raycast(point);
  if (g == nullptr)
    return nullptr;
  for (Transform* t = &g->transform(); t != nullptr; t = t->parent()) {
    for (PointerHandler* h : t->gameObject().GetComponents<PointerHandler>()) {
      if (h->isActiveAndEnabled())
        return h;
    }
  }
  return nullptr;
}

void EventSystem::SetFocused(InputField* field) {
  InputField* old = focused_.get();
  focused_ = field;
  if (old != nullptr && old != field)
    old->EndEdit();
}

void EventSystem::BeforeSceneUnload() {
  pointers_.clear();
  // Leaving a screen (Escape with a name field focused) keeps what was typed.
  SetFocused(nullptr);
}

void EventSystem::BeforeUpdate() {
  using Kind = InputState::PointerEvent::Kind;
  const auto events = Input::state().pointerEventsThisFrame();
  for (const auto& e : events) {
    PointerState& state = pointers_[e.id];
    PointerEventData data{e.id, e.position, state.pressPosition, e.position - state.lastPosition};
    state.lastPosition = e.position;
    PointerHandler* under = HandlerAt(e.position);
    if (under != state.hovered.get()) {
      SendToObject(state.hovered.get(), [&](PointerHandler& h) { h.OnPointerExit(data); });
      state.hovered = under;
      SendToObject(under, [&](PointerHandler& h) { h.OnPointerEnter(data); });
    }
    switch (e.kind) {
      case Kind::kDown:
        state.pressPosition = data.pressPosition = e.position;
        data.delta = {};
        if (focused_ && under != focused_.get())
          SetFocused(nullptr);
        if (under != nullptr) {
          // A panel that has only just appeared under the pointer does not take the press.
          const ModalPanel* panel = under->gameObject().GetComponentInParent<ModalPanel>();
          if (panel != nullptr && panel->guarding())
            under = nullptr;
        }
        state.pressed = under;
        SendToObject(under, [&](PointerHandler& h) { h.OnPointerDown(data); });
        break;
      case Kind::kMove:
        SendToObject(state.pressed.get(), [&](PointerHandler& h) { h.OnDrag(data); });
        break;
      case Kind::kUp: {
        PointerHandler* pressed = state.pressed.get();
        state.pressed = nullptr;
        SendToObject(pressed, [&](PointerHandler& h) { h.OnPointerUp(data); });
        if (pressed != nullptr && pressed == under)
          SendToObject(pressed, [&](PointerHandler& h) { h.OnPointerClick(data); });
        if (e.id != 0) {
          SendToObject(state.hovered.get(), [&](PointerHandler& h) { h.OnPointerExit(data); });
          pointers_.erase(e.id);
        }
        break;
      }
    }
  }
}

}  // namespace sg
