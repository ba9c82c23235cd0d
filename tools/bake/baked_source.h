#pragma once

// What the build-time bakers (tools/nav_bake, tools/clip_bake) share: how they write a float so
// that the same bits come back, and how they write their generated source.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace sg::bake {

// A float in hexadecimal: the same bits come back.
inline std::string Hex(float v) {
  char text[64];
  std::snprintf(text, sizeof text, "%af", double(v));
  return text;
}

// Writes `text` to `path` only when it changed, so that an unchanged result rebuilds nothing.
// Returns the tool's exit code; `tool` names it in the error line.
inline int WriteIfChanged(const char* path, const std::string& text, const char* tool) {
  std::ifstream previous(path, std::ios::binary);
  std::ostringstream old;
  old << previous.rdbuf();
  if (previous && old.str() == text)
    return 0;
  previous.close();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file) {
    std::fprintf(stderr, "%s: cannot write %s\n", tool, path);
    return 1;
  }
  return 0;
}

}  // namespace sg::bake
