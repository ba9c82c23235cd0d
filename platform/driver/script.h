#pragma once

#include <string>
#include <vector>

#include "platform/prefs/pref_store.h"

namespace sg {

class Engine;

// A timed action of a driver script: "TIME ACTION ARGS", TIME in (virtual) real seconds since
// launch. Actions (words and texts split as script_line.h says):
//   click NAME                    press the first active button whose object name or handler is
//                                 NAME
//   await NAME                    the same as soon as such a button is active (from TIME on,
//                                 and a frame after the action before it); the actions after it
//                                 wait for it, and a run that ends before the button shows fails
//   key KEY | keydown KEY | keyup KEY   a key press (released on the next frame), or one half
//   type TEXT                     text typed into the focused input field
//   axis PLAYER H V               fix player PLAYER's stick (0..3) at (H, V) in -1..1; "0 0"
//                                 releases it
//   action PLAYER down|up         player PLAYER's action button (a gamepad's A)
//   tap X Y                       press and release the primary pointer at a screen point
//   touch ID down|move|up X Y     pointer ID (0 is the primary pointer, up to 63)
//   screen W H                    the screen (window) size in pixels
//   host CALLBACK [TEXT]          deliver a host callback before the next frame
//   pref set KEY int|float|string VALUE | pref del KEY
//   expect scene NAME             fail unless NAME is the active scene
//   quit                          end the run after this frame
// Screen points are in pixels, origin at the bottom-left. Everything is checked when the script
// is read (numbers, key names, players, phases), so a bad line never starts a run.
struct ScriptAction {
  double time = 0;
  int line = 0;
  std::string verb;
  std::string name;  // button, key, callback, pref key, scene; "down"/"move"/"up" for touch
  std::string text;  // typed text, host argument
  bool hasText = false;
  int id = 0;  // player, pointer, width
  double x = 0, y = 0;
  PrefValue value;      // pref set
  bool remove = false;  // pref del
};

struct ParsedScript {
  std::vector<ScriptAction> actions;  // in time order, file order among equal times
  std::string error;
};

// Scripts larger than this are refused: a script is typed or recorded, never that long.
inline constexpr size_t kMaxScriptBytes = 16u << 20;

ParsedScript ParseScript(const std::string& text);

// Applies one action to the running engine. Returns an error text, empty on success.
std::string ApplyAction(Engine& engine, const ScriptAction& action);
// Whether an action can be applied now: an `await` only once its button is active.
bool ActionReady(const ScriptAction& action);

}  // namespace sg
