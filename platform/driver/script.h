#pragma once

#include <string>
#include <vector>

namespace sg {

class Engine;

// A timed action of a driver script: "TIME ACTION ARGS", TIME in (virtual) real seconds since
// launch. Actions:
//   click NAME                    press the first active button whose object name or handler is
//   NAME key KEY | keydown KEY | keyup KEY type TEXT                     text typed into the
//   focused input field axis PLAYER H V               fix player PLAYER's stick (0..3) at (H, V);
//   "0 0" releases it tap X Y                       press and release the primary pointer at a
//   screen point touch ID down|move|up X Y     pointer ID (0 is the primary pointer) host CALLBACK
//   [TEXT]          deliver a host callback before the next frame pref set KEY int|float|string
//   VALUE | pref del KEY expect scene NAME             fail unless NAME is the active scene
// Screen points are in pixels, origin at the bottom-left. "#" starts a comment.
struct ScriptAction {
  double time = 0;
  int line = 0;
  std::string verb;
  std::vector<std::string> words;  // the arguments, split at spaces
  std::string rest;                // everything after the verb (for texts with spaces)
};

struct ParsedScript {
  std::vector<ScriptAction> actions;  // in time order, file order among equal times
  std::string error;
};

ParsedScript ParseScript(const std::string& text);

// Applies one action to the running engine. Returns an error text, empty on success.
std::string ApplyAction(Engine& engine, const ScriptAction& action);

}  // namespace sg
