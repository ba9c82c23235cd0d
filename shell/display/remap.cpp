/*
 * Recomputes both results each frame; with the default ranges, current 0.25 gives Val 25 and
 * Percentage 75.
 */
#include "shell/display/remap.h"

#include "shell/display/extension_methods.h"

namespace sg {

void remap::Update() {
  Val = ExtensionMethods::Remap(current, range1.x, range1.y, range2.x, range2.y) * 100;
  Percentage = 100 - Val;
}

}  // namespace sg
