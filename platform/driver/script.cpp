#include "platform/driver/script.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"

namespace sg {

namespace {

// A second half that must follow on the next frame (a key's release, a tap's lift).
constexpr double kFollowUp = 0.001;

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;)
    out.push_back(w);
  return out;
}

std::string AfterWords(const std::string& s, size_t n) {
  size_t i = 0;
  for (size_t k = 0; k < n; ++k) {
    while (i < s.size() && s[i] == ' ')
      ++i;
    while (i < s.size() && s[i] != ' ')
      ++i;
  }
  while (i < s.size() && s[i] == ' ')
    ++i;
  std::string out = s.substr(i);
  while (!out.empty() && (out.back() == ' ' || out.back() == '\r'))
    out.pop_back();
  return out;
}

bool ToNumber(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size();
}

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

}  // namespace

ParsedScript ParseScript(const std::string& text) {
  ParsedScript out;
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (const size_t hash = line.find('#'); hash != std::string::npos)
      line.erase(hash);
    const std::vector<std::string> words = Words(line);
    if (words.empty())
      continue;
    auto fail = [&](const std::string& why) {
      out.error = "script line " + std::to_string(lineNo) + ": " + why;
      return out;
    };
    ScriptAction a;
    a.line = lineNo;
    if (!ToNumber(words[0], a.time) || a.time < 0)
      return fail("expected a time in seconds");
    if (words.size() < 2)
      return fail("expected an action after the time");
    a.verb = words[1];
    a.words.assign(words.begin() + 2, words.end());
    a.rest = AfterWords(line, 2);
    const size_t n = a.words.size();
    const std::string& v = a.verb;
    if ((v == "click" || v == "key" || v == "keydown" || v == "keyup" || v == "host") && n < 1) {
      return fail(v + " needs an argument");
    }
    if (v == "axis" && n != 3)
      return fail("axis needs PLAYER H V");
    if (v == "tap" && n != 2)
      return fail("tap needs X Y");
    if (v == "touch" && n != 4)
      return fail("touch needs ID down|move|up X Y");
    if (v == "expect" && (n < 2 || a.words[0] != "scene"))
      return fail("expect scene NAME");
    if (v == "pref") {
      const bool set = n >= 4 && a.words[0] == "set";
      const bool del = n >= 2 && a.words[0] == "del";
      if (!set && !del)
        return fail("pref set KEY int|float|string VALUE, or pref del KEY");
    }
    static const char* kVerbs[] = {"click", "key",   "keydown", "keyup", "type",  "axis",
                                   "tap",   "touch", "host",    "pref",  "expect"};
    if (std::none_of(std::begin(kVerbs), std::end(kVerbs), [&](const char* k) { return v == k; })) {
      return fail("unknown action " + v);
    }
    if (v == "key" || v == "tap") {
      ScriptAction down = a, up = a;
      down.verb = v == "key" ? "keydown" : "touch";
      up.verb = v == "key" ? "keyup" : "touch";
      if (v == "tap") {
        down.words = {"0", "down", a.words[0], a.words[1]};
        up.words = {"0", "up", a.words[0], a.words[1]};
      }
      up.time += kFollowUp;
      out.actions.push_back(down);
      out.actions.push_back(up);
      continue;
    }
    out.actions.push_back(a);
  }
  std::stable_sort(out.actions.begin(), out.actions.end(),
                   [](const ScriptAction& x, const ScriptAction& y) { return x.time < y.time; });
  return out;
}

std::string ApplyAction(Engine& engine, const ScriptAction& a) {
  const auto& w = a.words;
  InputState& input = engine.input();
  if (a.verb == "click") {
    Button* b = FindButton(a.rest);
    if (b == nullptr)
      return "no active button named " + a.rest;
    b->Press();
  } else if (a.verb == "keydown") {
    input.KeyDown(w[0]);
  } else if (a.verb == "keyup") {
    input.KeyUp(w[0]);
  } else if (a.verb == "type") {
    if (InputField* field = engine.System<EventSystem>().focusedField()) {
      field->Type(a.rest);
    } else {
      input.TypeText(a.rest);
    }
  } else if (a.verb == "axis") {
    double p = 0, h = 0, v = 0;
    if (!ToNumber(w[0], p) || !ToNumber(w[1], h) || !ToNumber(w[2], v))
      return "axis needs numbers";
    input.SetScriptedAxes(int(p), {float(h), float(v)});
  } else if (a.verb == "touch") {
    double id = 0, x = 0, y = 0;
    if (!ToNumber(w[0], id) || !ToNumber(w[2], x) || !ToNumber(w[3], y)) {
      return "touch needs numbers";
    }
    const Vec2 p{float(x), float(y)};
    if (w[1] == "down") {
      input.PointerDown(int(id), p);
    } else if (w[1] == "move") {
      input.PointerMove(int(id), p);
    } else if (w[1] == "up") {
      input.PointerUp(int(id), p);
    } else {
      return "touch phase is down, move or up";
    }
  } else if (a.verb == "host") {
    const std::string text = AfterWords(a.rest, 1);
    engine.host().Post({w[0], w.size() > 1 ? std::optional<std::string>(text) : std::nullopt});
  } else if (a.verb == "pref") {
    PrefStore& prefs = engine.prefs();
    if (w[0] == "del") {
      prefs.DeleteKey(AfterWords(a.rest, 1));
      return {};
    }
    // The key may contain spaces: it runs up to the type word.
    size_t typeAt = 0;
    for (size_t i = 1; i < w.size(); ++i) {
      if (w[i] == "int" || w[i] == "float" || w[i] == "string") {
        typeAt = i;
        break;
      }
    }
    if (typeAt < 2)
      return "pref set needs KEY int|float|string VALUE";
    std::string key = w[1];
    for (size_t i = 2; i < typeAt; ++i)
      key += " " + w[i];
    const std::string value = AfterWords(a.rest, typeAt + 1);
    double number = 0;
    if (w[typeAt] == "string") {
      prefs.SetString(key, value);
    } else if (!ToNumber(value, number)) {
      return "pref value is not a number";
    } else if (w[typeAt] == "int") {
      prefs.SetInt(key, int(number));
    } else {
      prefs.SetFloat(key, float(number));
    }
  } else if (a.verb == "expect") {
    const std::string name = AfterWords(a.rest, 1);
    if (engine.activeSceneName() != name) {
      return "expected scene " + name + " but " + engine.activeSceneName() + " is active";
    }
  }
  return {};
}

}  // namespace sg
