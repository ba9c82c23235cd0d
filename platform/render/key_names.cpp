/*
 * Translates SDL's numeric codes for keys, controller axes and controller buttons into fixed
 * names. Key lookup first tries four contiguous scancode ranges, each indexing a table, and then a
 * switch for the rest; axes and buttons use a switch alone. Codes without a name come back as
 * "Unknown". IsKeyName goes the other way by running the key lookup over SDL's scancodes, so a key
 * added to the lookup is accepted there too. Nothing here keeps mutable state.
 */
#include "platform/render/key_names.h"

#include <SDL2/SDL.h>

namespace sg {

namespace {

// Indexed by distance from SDL_SCANCODE_A, so the entries must stay in SDL's order, which is
// alphabetical.
constexpr std::string_view kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                         "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                         "S", "T", "U", "V", "W", "X", "Y", "Z"};
// SDL orders the digit row 1..9 then 0, and the keypad the same way.
constexpr std::string_view kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
// The KP prefix keeps these apart from the digit row: "KP8" and "8" name different keys.
constexpr std::string_view kKeypadDigits[] = {"KP1", "KP2", "KP3", "KP4", "KP5",
                                              "KP6", "KP7", "KP8", "KP9", "KP0"};
constexpr std::string_view kFunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};

}  // namespace

// Scancodes stand for physical positions, so the result doesn't change with the user's keyboard
// layout. Values outside SDL's range, negative ones included, fall through to "Unknown".
std::string_view KeyNameForScancode(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return kLetters[scancode - SDL_SCANCODE_A];
  }
  // SDL_SCANCODE_0 is the upper bound because it follows 9: it lies 9 past SDL_SCANCODE_1 and
  // picks kDigits[9], "0".
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
    return kDigits[scancode - SDL_SCANCODE_1];
  }
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_0) {
    return kKeypadDigits[scancode - SDL_SCANCODE_KP_1];
  }
  // Stops at F12, the end of the table; SDL numbers F13 and up in a separate block, so they end as
  // "Unknown".
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
    return kFunctionKeys[scancode - SDL_SCANCODE_F1];
  }
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
      return "Return";
    case SDL_SCANCODE_ESCAPE:
      return "Escape";
    case SDL_SCANCODE_BACKSPACE:
      return "Backspace";
    case SDL_SCANCODE_TAB:
      return "Tab";
    case SDL_SCANCODE_SPACE:
      return "Space";
    case SDL_SCANCODE_MINUS:
      return "Minus";
    case SDL_SCANCODE_EQUALS:
      return "Equals";
    case SDL_SCANCODE_LEFTBRACKET:
      return "LeftBracket";
    case SDL_SCANCODE_RIGHTBRACKET:
      return "RightBracket";
    case SDL_SCANCODE_BACKSLASH:
      return "Backslash";
    case SDL_SCANCODE_SEMICOLON:
      return "Semicolon";
    case SDL_SCANCODE_APOSTROPHE:
      return "Quote";
    case SDL_SCANCODE_GRAVE:
      return "BackQuote";
    case SDL_SCANCODE_COMMA:
      return "Comma";
    case SDL_SCANCODE_PERIOD:
      return "Period";
    case SDL_SCANCODE_SLASH:
      return "Slash";
    case SDL_SCANCODE_CAPSLOCK:
      return "CapsLock";
    case SDL_SCANCODE_INSERT:
      return "Insert";
    case SDL_SCANCODE_HOME:
      return "Home";
    case SDL_SCANCODE_PAGEUP:
      return "PageUp";
    case SDL_SCANCODE_DELETE:
      return "Delete";
    case SDL_SCANCODE_END:
      return "End";
    case SDL_SCANCODE_PAGEDOWN:
      return "PageDown";
    case SDL_SCANCODE_RIGHT:
      return "Right";
    case SDL_SCANCODE_LEFT:
      return "Left";
    case SDL_SCANCODE_DOWN:
      return "Down";
    case SDL_SCANCODE_UP:
      return "Up";
    case SDL_SCANCODE_KP_DIVIDE:
      return "KPDivide";
    case SDL_SCANCODE_KP_MULTIPLY:
      return "KPMultiply";
    case SDL_SCANCODE_KP_MINUS:
      return "KPMinus";
    case SDL_SCANCODE_KP_PLUS:
      return "KPPlus";
    case SDL_SCANCODE_KP_ENTER:
      return "KPEnter";
    case SDL_SCANCODE_KP_PERIOD:
      return "KPPeriod";
    case SDL_SCANCODE_LCTRL:
      return "LeftCtrl";
    case SDL_SCANCODE_LSHIFT:
      return "LeftShift";
    case SDL_SCANCODE_LALT:
      return "LeftAlt";
    case SDL_SCANCODE_LGUI:
      return "LeftMeta";
    case SDL_SCANCODE_RCTRL:
      return "RightCtrl";
    case SDL_SCANCODE_RSHIFT:
      return "RightShift";
    case SDL_SCANCODE_RALT:
      return "RightAlt";
    case SDL_SCANCODE_RGUI:
      return "RightMeta";
    // Shares its name with the controller's back button, so the name alone doesn't tell which
    // device it came from.
    case SDL_SCANCODE_AC_BACK:
      return "Back";
    default:
      return "Unknown";
  }
}

std::string_view ControllerAxisName(int axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return "LeftX";
    case SDL_CONTROLLER_AXIS_LEFTY:
      return "LeftY";
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return "RightX";
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return "RightY";
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return "LeftTrigger";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return "RightTrigger";
    default:
      return "Unknown";
  }
}

// Expects SDL_GameControllerButton values; A, B, X and Y come out the same as the letter keys'
// names.
std::string_view ControllerButtonName(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "A";
    case SDL_CONTROLLER_BUTTON_B:
      return "B";
    case SDL_CONTROLLER_BUTTON_X:
      return "X";
    case SDL_CONTROLLER_BUTTON_Y:
      return "Y";
    case SDL_CONTROLLER_BUTTON_BACK:
      return "Back";
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return "Guide";
    case SDL_CONTROLLER_BUTTON_START:
      return "Start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return "LeftStick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return "RightStick";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return "LeftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return "RightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "DpadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "DpadDown";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return "DpadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return "DpadRight";
    default:
      return "Unknown";
  }
}

// Matches exactly, case included: "Escape" passes and "escape" doesn't. Controller names pass only
// where a key shares them, as "Back" does and "DpadUp" doesn't.
bool IsKeyName(std::string_view name) {
  // "Unknown" has to be refused before the scan, since scancodes without a name return it and
  // would match.
  if (name.empty() || name == "Unknown")
    return false;
  // A linear scan with one lookup per scancode; a name that matches nothing costs all
  // SDL_NUM_SCANCODES passes.
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    if (KeyNameForScancode(scancode) == name)
      return true;
  }
  return false;
}

}  // namespace sg
