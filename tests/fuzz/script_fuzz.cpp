// The script parser over any text: never crashes, and what it accepts holds only checked values.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/driver/script.h"
#include "platform/driver/script_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const sg::ParsedScript parsed = sg::ParseScript(text);
  for (const sg::ScriptAction& a : parsed.actions) {
    // A parsed action only ever holds finite numbers: nothing undefined reaches the engine.
    if (!std::isfinite(a.time) || a.time < 0 || !std::isfinite(a.x) || !std::isfinite(a.y))
      std::abort();
    // Quoting any text and reading it back gives the same text.
    const sg::ParsedScript again = sg::ParseScript("0 type " + sg::ScriptLine::Quote(a.text));
    if (again.actions.size() != 1 || again.actions[0].text != a.text)
      std::abort();
  }
  return 0;
}
