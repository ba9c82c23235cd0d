#pragma once

#include <string>
#include <vector>

#include "platform/render/image.h"

namespace sg::testing {

// What the player sees at `at` seconds of a headless run of the real binary with `args` (and
// `script`), through its --screenshot, on an empty data folder of its own named after `tag`. An
// empty picture (width 0) means that no OpenGL context could be had at all: the caller skips. A run
// that fails otherwise is a test failure.
PixelImage ShootRun(const std::string& tag, std::vector<std::string> args, double at,
                    const std::string& script = {});

}  // namespace sg::testing
