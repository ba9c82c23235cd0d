/*
 * Turns script text into a time-ordered list of actions and carries out single actions on the
 * engine. ParseScript splits each line with ScriptLine, takes the time and the verb itself, and
 * lets an ActionReader fill the fields that verb uses. ApplyAction reads those fields back without
 * checking them again, so the two verb chains must agree on which field holds what. ActionReady is
 * the question to ask before applying, because ApplyAction reports an await whose button is absent
 * as an error.
 */
#include "platform/driver/script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/game_object.h"
#include "platform/driver/script_line.h"
#include "platform/driver/strict_number.h"
#include "platform/engine/engine.h"
#include "platform/render/key_names.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"

namespace sg {

namespace {

// A second half that must follow on the next frame (a key's release, a tap's lift).
constexpr double kFollowUp = 0.001;
constexpr int kMaxPointer = 63;
constexpr int kMaxScreenSide = 16384;

// Disabled and non-interactable buttons are passed over, so a later usable button with the same
// name can still match. Null means no match.
Button* FindButton(const std::string& name) {
  Button* found = nullptr;
  World::Current().ForEachObject(false, [&](GameObject& go) {
    for (Button* b : go.GetComponents<Button>()) {
      if (!b->isActiveAndEnabled() || !b->interactable)
        continue;
      if (go.name() == name || b->HasHandler(name)) {
        found = b;
        return true;
      }
    }
    return false;
  });
  return found;
}

bool IsTypeWord(const std::string& w) {
  return w == "int" || w == "float" || w == "string";
}

// Reads one line's action after its time. Returns an error text, empty on success.
class ActionReader {
 public:
  // Keeps references to both arguments, so it must not outlive them; ParseScript uses it as a
  // temporary within one statement.
  ActionReader(ScriptLine& line, ScriptAction& a) : line_(line), a_(a) {}

  // The chained conditions read words strictly left to right and stop at the first bad one.
  // Branches with a fixed number of words finish with End() to refuse leftovers; NeedText and
  // AnyText take the rest of the line themselves.
  std::string Read() {
    const std::string& v = a_.verb;
    if (v == "click" || v == "await")
      return NeedText(v + " needs a button name", a_.name);
    if (v == "key" || v == "keydown" || v == "keyup") {
      if (!Word(a_.name))
        return Fail(v + " needs a key name");
      if (!IsKeyName(a_.name))
        return Fail(v + ": unknown key " + a_.name);
      return End();
    }
    if (v == "type")
      return AnyText(a_.text, a_.hasText);
    if (v == "axis") {
      if (!Player() || !Number(a_.x) || !Number(a_.y))
        return Fail("axis needs PLAYER H V: a player 0-3 and two numbers");
      if (std::fabs(a_.x) > 1 || std::fabs(a_.y) > 1)
        return Fail("axis values are within -1..1");
      return End();
    }
    if (v == "action") {
      if (!Player() || !Word(a_.name) || (a_.name != "down" && a_.name != "up"))
        return Fail("action needs PLAYER down|up, a player 0-3");
      return End();
    }
    if (v == "tap") {
      if (!Number(a_.x) || !Number(a_.y))
        return Fail("tap needs X Y, two numbers");
      return End();
    }
    if (v == "touch") {
      std::string id;
      if (!Word(id) || !Int(id, 0, kMaxPointer, a_.id))
        return Fail("touch needs a pointer ID 0-" + std::to_string(kMaxPointer));
      if (!Word(a_.name) || (a_.name != "down" && a_.name != "move" && a_.name != "up"))
        return Fail("touch needs ID down|move|up X Y");
      if (!Number(a_.x) || !Number(a_.y))
        return Fail("touch needs ID down|move|up X Y, X and Y numbers");
      return End();
    }
    if (v == "screen") {
      std::string w, h;
      int height = 0;
      // The width travels in id and the height in y, which ApplyAction casts back to int; whole
      // numbers up to 16384 survive the trip through double exactly.
      if (!Word(w) || !Word(h) || !Int(w, 1, kMaxScreenSide, a_.id) ||
          !Int(h, 1, kMaxScreenSide, height)) {
        return Fail("screen needs W H in pixels");
      }
      a_.y = height;
      return End();
    }
    if (v == "host") {
      if (!Word(a_.name))
        return Fail("host needs a callback name");
      return AnyText(a_.text, a_.hasText);
    }
    if (v == "pref")
      return ReadPref();
    if (v == "quit")
      return End();
    if (v == "expect") {
      std::string what;
      if (!Word(what) || what != "scene")
        return Fail("expect scene NAME");
      return NeedText("expect scene NAME", a_.name);
    }
    return Fail("unknown action " + v);
  }

 private:
  // Words are joined with single spaces until a type word appears: `pref set high score int 5`
  // gives key "high score", type int, value 5. A key with doubled spaces, or with a type word
  // after its first word, must therefore be quoted.
  std::string ReadPref() {
    std::string op;
    if (!Word(op) || (op != "set" && op != "del"))
      return Fail("pref set KEY int|float|string VALUE, or pref del KEY");
    if (op == "del") {
      a_.remove = true;
      return NeedText("pref del needs a key", a_.name);
    }
    // The key is one quoted word, or the words up to the type word (so it may hold spaces and
    // be named "int" itself).
    std::string word;
    if (!Word(word))
      return Fail("pref set KEY int|float|string VALUE");
    std::string key = word, type;
    while (Word(word)) {
      if (IsTypeWord(word)) {
        type = word;
        break;
      }
      key += " " + word;
    }
    // The loop also ends on a malformed quote, which must be told apart from a line that just ran
    // out.
    if (!error_.empty())
      return error_;
    if (type.empty())
      return Fail("pref set KEY int|float|string VALUE");
    a_.name = key;
    std::string value;
    bool present = false;
    // A missing value arrives as empty text: string stores it, while int and float refuse it in
    // their parsers.
    if (!line_.Text(value, present, error_))
      return error_;
    if (type == "string") {
      a_.value = PrefValue{PrefType::kString, 0, 0, value};
    } else if (type == "int") {
      const auto n = ParseInt32(value);
      if (!n)
        return Fail("pref int value is not a whole number within 32 bits: " + value);
      a_.value = PrefValue{PrefType::kInt, *n, 0, {}};
    } else {
      const auto f = ParseFiniteFloat(value);
      if (!f)
        return Fail("pref float value is not a finite number within float range: " + value);
      a_.value = PrefValue{PrefType::kFloat, 0, *f, {}};
    }
    return {};
  }

  // NextWord clears error_ on entry, so an error must be returned before another word is read.
  bool Word(std::string& out) { return line_.NextWord(out, error_); }
  bool Number(double& out) {
    std::string w;
    if (!Word(w))
      return false;
    const auto d = ParseFiniteNumber(w);
    if (d)
      out = *d;
    return d.has_value();
  }
  static bool Int(const std::string& w, int lo, int hi, int& out) {
    const auto n = ParseInt32(w);
    if (!n || *n < lo || *n > hi)
      return false;
    out = *n;
    return true;
  }
  bool Player() {
    std::string w;
    return Word(w) && Int(w, 0, kMaxPlayers - 1, a_.id);
  }
  // A quoted "" counts as present, so only a line with nothing left gives `why`.
  std::string NeedText(const std::string& why, std::string& out) {
    bool present = false;
    if (!line_.Text(out, present, error_))
      return error_;
    return present ? std::string() : why;
  }
  std::string AnyText(std::string& out, bool& present) {
    if (!line_.Text(out, present, error_))
      return error_;
    return {};
  }
  std::string End() {
    if (!error_.empty())
      return error_;
    return line_.AtEnd() ? std::string() : a_.verb + ": unexpected words at the end";
  }
  // A quoting error explains the line better than the verb's usage text, so it wins.
  std::string Fail(const std::string& why) { return error_.empty() ? why : error_; }

  ScriptLine& line_;
  ScriptAction& a_;
  std::string error_;
};

}  // namespace

ParsedScript ParseScript(const std::string& text) {
  ParsedScript out;
  if (text.size() > kMaxScriptBytes) {
    out.error = "the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
    return out;
  }
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++lineNo;
    // Actions gathered from earlier lines are dropped, so a failed parse never hands over half a
    // script.
    auto fail = [&](const std::string& why) {
      out.error = "script line " + std::to_string(lineNo) + ": " + why;
      out.actions.clear();
      return out;
    };
    ScriptLine line(raw);
    std::string timeWord, error;
    if (!line.NextWord(timeWord, error)) {
      if (!error.empty())
        return fail(error);
      continue;  // blank or comment
    }
    ScriptAction a;
    a.line = lineNo;
    const auto time = ParseFiniteNumber(timeWord);
    if (!time || *time < 0)
      return fail("expected a time in seconds, not " + timeWord);
    a.time = *time;
    if (!line.NextWord(a.verb, error))
      return fail(error.empty() ? "expected an action after the time" : error);
    if (const std::string why = ActionReader(line, a).Read(); !why.empty())
      return fail(why);
    // ApplyAction knows only the halves, so these verbs are split here. `2 tap 10 20` becomes
    // pointer 0 down at 2 and up at 2.001, both at (10, 20) and both carrying the same script
    // line.
    if (a.verb == "key" || a.verb == "tap") {
      ScriptAction down = a, up = a;
      if (a.verb == "key") {
        down.verb = "keydown";
        up.verb = "keyup";
      } else {
        down.verb = up.verb = "touch";
        down.id = up.id = 0;
        down.name = "down";
        up.name = "up";
      }
      up.time += kFollowUp;
      out.actions.push_back(down);
      out.actions.push_back(up);
      continue;
    }
    out.actions.push_back(a);
  }
  // Needed even for a file in time order, since a release half may belong after the lines that
  // follow it: a key line at 1 before a type line at 1 yields press, text, release. Stability
  // keeps file order among equal times, which recordings rely on for the many events of one frame.
  std::stable_sort(out.actions.begin(), out.actions.end(),
                   [](const ScriptAction& x, const ScriptAction& y) { return x.time < y.time; });
  return out;
}

// Only await can be held back; a click without its button counts as ready and then fails in
// ApplyAction.
bool ActionReady(const ScriptAction& a) {
  return a.verb != "await" || FindButton(a.name) != nullptr;
}

std::string ApplyAction(Engine& engine, const ScriptAction& a) {
  InputState& input = engine.input();
  const Vec2 point{float(a.x), float(a.y)};
  if (a.verb == "click" || a.verb == "await") {
    // Looked up afresh, as no pointer is kept from ActionReady.
    Button* b = FindButton(a.name);
    if (b == nullptr)
      return "no active button named " + a.name;
    b->Press();
  } else if (a.verb == "keydown") {
    input.KeyDown(a.name);
  } else if (a.verb == "keyup") {
    input.KeyUp(a.name);
  } else if (a.verb == "type") {
    if (InputField* field = engine.System<EventSystem>().focusedField()) {
      field->Type(a.text);
    } else {
      input.TypeText(a.text);
    }
  } else if (a.verb == "axis") {
    input.SetScriptedAxes(a.id, point);
  } else if (a.verb == "action") {
    input.SetGamepadAction(a.id, a.name == "down");
  } else if (a.verb == "touch") {
    if (a.name == "down")
      input.PointerDown(a.id, point);
    else if (a.name == "move")
      input.PointerMove(a.id, point);
    else
      input.PointerUp(a.id, point);
  } else if (a.verb == "quit") {
    engine.quitRequested = true;
  } else if (a.verb == "screen") {
    engine.screen().width = a.id;
    engine.screen().height = int(a.y);
  } else if (a.verb == "host") {
    // An absent argument stays distinct from an empty one: `host X` posts nullopt, `host X ""`
    // posts an empty string.
    engine.host().Post({a.name, a.hasText ? std::optional<std::string>(a.text) : std::nullopt});
  } else if (a.verb == "pref") {
    PrefStore& prefs = engine.prefs();
    if (a.remove)
      prefs.DeleteKey(a.name);
    else if (a.value.type == PrefType::kInt)
      prefs.SetInt(a.name, a.value.intValue);
    else if (a.value.type == PrefType::kFloat)
      prefs.SetFloat(a.name, a.value.floatValue);
    else
      prefs.SetString(a.name, a.value.stringValue);
  } else if (a.verb == "expect") {
    if (engine.activeSceneName() != a.name) {
      return "expected scene " + a.name + " but " + engine.activeSceneName() + " is active";
    }
  }
  return {};
}

}  // namespace sg
