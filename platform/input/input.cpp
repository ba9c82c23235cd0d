/*
 * Turns raw events into input that game code can read frame by frame. Pointer events and typed
 * text are queued until BeginFrame applies them, whereas keys change the held and edge sets on
 * arrival and EndFrame clears the edges. Game code therefore has to run between BeginFrame and
 * EndFrame. The static Input functions read the InputState that was last bound.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/log/check.h"

namespace sg {

void InputState::KeyDown(std::string_view key) {
  // The record holds a view of the caller's text, so an observer must copy whatever it keeps.
  if (onEvent)
    onEvent({InputRecord::kKeyDown, key});
  std::string k(key);
  // A repeated down event for a held key inserts nothing and so makes no new edge. A key tapped
  // between frames ends up in both down_ and up_ but not in held_.
  if (held_.insert(k).second)
    down_.insert(k);
}

void InputState::KeyUp(std::string_view key) {
  if (onEvent)
    onEvent({InputRecord::kKeyUp, key});
  std::string k(key);
  if (held_.erase(k) > 0)
    up_.insert(k);
}

void InputState::PointerDown(int id, Vec2 p) {
  if (onEvent)
    onEvent({InputRecord::kPointerDown, {}, id, p});
  pointerEvents_.push_back({id, p, PointerEvent::kDown});
}
void InputState::PointerMove(int id, Vec2 p) {
  if (onEvent)
    onEvent({InputRecord::kPointerMove, {}, id, p});
  pointerEvents_.push_back({id, p, PointerEvent::kMove});
}
void InputState::PointerUp(int id, Vec2 p) {
  if (onEvent)
    onEvent({InputRecord::kPointerUp, {}, id, p});
  pointerEvents_.push_back({id, p, PointerEvent::kUp});
}

void InputState::SetScriptedAxes(int player, Vec2 axes) {
  if (player >= 0 && player < kMaxPlayers)
    scripted_[size_t(player)] = axes;
}
void InputState::SetGamepadAxes(int player, Vec2 axes) {
  if (onEvent)
    onEvent({InputRecord::kAxes, {}, player, axes});
  if (player >= 0 && player < kMaxPlayers)
    gamepad_[size_t(player)] = axes;
}
void InputState::TypeText(std::string_view utf8) {
  if (onEvent)
    onEvent({InputRecord::kText, utf8});
  typed_ += utf8;
}

void InputState::SetGamepadAction(int player, bool down) {
  if (onEvent)
    onEvent({InputRecord::kAction, {}, player, {}, down});
  if (player >= 0 && player < kMaxPlayers)
    gamepadAction_[size_t(player)] = down;
}

void InputState::BeginFrame() {
  // Ended touches lasted one frame; the rest become stationary until they move.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::kEnded; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::kStationary;
    t.deltaPosition = {};
  }
  primaryDown_ = primaryUp_ = false;
  for (const PointerEvent& e : pointerEvents_) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == e.id; });
    if (e.kind == PointerEvent::kDown) {
      if (it == touches_.end()) {
        touches_.push_back({e.id, e.position, {}, TouchPhase::kBegan});
      } else {
        // A finger that is already tracked starts again in place, so each id has at most one touch
        // in the list.
        it->position = e.position;
        it->phase = TouchPhase::kBegan;
      }
      // Pointer 0 makes a primary press each time it goes down; another finger does so only when
      // nothing is held.
      if (e.id == 0 || !primaryHeld_) {
        primaryHeld_ = primaryDown_ = true;
      }
    } else if (it != touches_.end()) {
      // Moves within a frame add up: from x 100 to 103 to 110 gives a delta of 3 + 7 = 10.
      it->deltaPosition += e.position - it->position;
      it->position = e.position;
      // A touch that began in this frame keeps kBegan even if it also moved, so game code does not
      // miss its start.
      if (e.kind == PointerEvent::kMove && it->phase != TouchPhase::kBegan)
        it->phase = TouchPhase::kMoved;
      if (e.kind == PointerEvent::kUp) {
        it->phase = TouchPhase::kEnded;
        const bool anyOther = std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) {
          return t.phase != TouchPhase::kEnded;
        });
        // The primary button is released only with the last finger. A tap that fits in one frame
        // leaves primaryDown_ and primaryUp_ both true and primaryHeld_ false.
        if (!anyOther) {
          primaryHeld_ = false;
          primaryUp_ = true;
        }
      }
    }
    // Runs for untracked pointers too, so a move without a press still updates the position.
    pointerPosition_ = e.position;
  }
  typedFrame_ = std::move(typed_);
  // A moved-from string has an unspecified value, so it is cleared before more text is added.
  typed_.clear();
  frameEvents_ = std::move(pointerEvents_);
  pointerEvents_.clear();
  for (int p = 0; p < kMaxPlayers; ++p) {
    const bool now = PlayerAction(p);
    // The edge compares this frame's sample with the last one. Both action keys and the gamepad
    // count as one button, so pressing a second while the first is held gives no new edge.
    actionDown_[size_t(p)] = now && !actionPrev_[size_t(p)];
    actionPrev_[size_t(p)] = now;
  }
}

void InputState::EndFrame() {
  // Only key edges are cleared here; BeginFrame works out the pointer and action edges afresh.
  down_.clear();
  up_.clear();
}

Vec2 InputState::PlayerAxes(int player) const {
  if (player < 0 || player >= kMaxPlayers)
    return {};
  const KeyboardSet& keys = kKeyboardSets[player];
  Vec2 v = scripted_[size_t(player)] + gamepad_[size_t(player)];
  // Opposite keys cancel out, and the sources are summed before clamping: a stick at 0.6 plus a
  // key gives 1.6, returned as 1. Each axis is clamped alone, so a diagonal can be longer than 1.
  v.x += (GetKey(keys.right) ? 1.0f : 0.0f) - (GetKey(keys.left) ? 1.0f : 0.0f);
  v.y += (GetKey(keys.up) ? 1.0f : 0.0f) - (GetKey(keys.down) ? 1.0f : 0.0f);
  return {std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f)};
}

bool InputState::PlayerAction(int player) const {
  if (player < 0 || player >= kMaxPlayers)
    return false;
  const KeyboardSet& keys = kKeyboardSets[player];
  return GetKey(keys.action1) || GetKey(keys.action2) || gamepadAction_[size_t(player)];
}

bool InputState::PlayerActionDown(int player) const {
  return player >= 0 && player < kMaxPlayers && actionDown_[size_t(player)];
}

namespace {
InputState* g_state = nullptr;
}

void Input::Bind(InputState* state) {
  // The pointer is not owned: the state must outlive its binding, and after binding null, state()
  // fails its check.
  g_state = state;
}
InputState& Input::state() {
  SG_CHECK(g_state != nullptr, "no engine is running");
  return *g_state;
}
bool Input::GetKey(std::string_view k) {
  return state().GetKey(k);
}
bool Input::GetKeyDown(std::string_view k) {
  return state().GetKeyDown(k);
}
bool Input::GetKeyUp(std::string_view k) {
  return state().GetKeyUp(k);
}
bool Input::anyKeyDown() {
  return state().anyKeyDown();
}
bool Input::GetMouseButton(int b) {
  return b == 0 && state().primaryHeld();
}
bool Input::GetMouseButtonDown(int b) {
  return b == 0 && state().primaryDown();
}
bool Input::GetMouseButtonUp(int b) {
  return b == 0 && state().primaryUp();
}
Vec2 Input::mousePosition() {
  return state().pointerPosition();
}
int Input::touchCount() {
  return int(state().touches().size());
}
Touch Input::GetTouch(int index) {
  const auto& t = state().touches();
  // A bad index gives a default Touch, which reads as finger 0 in phase kBegan, so callers need to
  // check touchCount first.
  return index >= 0 && index < int(t.size()) ? t[size_t(index)] : Touch{};
}
Vec2 Input::PlayerAxes(int player) {
  return state().PlayerAxes(player);
}
bool Input::PlayerAction(int player) {
  return state().PlayerAction(player);
}
bool Input::PlayerActionDown(int player) {
  return state().PlayerActionDown(player);
}

}  // namespace sg
