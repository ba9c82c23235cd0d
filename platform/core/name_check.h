#pragma once

#include <string_view>

namespace sg {

class Component;

// Operations reached by name (a button's handler, Invoke, InvokeRepeating) are checked when the
// call is bound or scheduled, not when it would run: a misspelt name is caught where it is
// written. In debug builds and in the tests a miss stops the program with a message naming the
// object, the component and the operation; in release builds it logs that line once and the
// call does nothing, as it always did.
class NameCheck {
 public:
  enum class Mode {
    kStop,     // print the message and abort (debug builds; test mains set it)
    kLogOnce,  // one log line per component type, route and name (release builds)
  };

  static void SetMode(Mode mode);
  static Mode mode();

  // `target` exposes no operation `operation`; `route` is how it was reached ("Invoke",
  // "InvokeRepeating", "button").
  static void Missing(const Component& target, std::string_view route, std::string_view operation);
  // Checks and reports; true when `target` exposes `operation`.
  static bool Resolve(const Component& target, std::string_view route, std::string_view operation);
};

}  // namespace sg
