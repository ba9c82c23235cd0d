#pragma once

#include <cstdint>
#include <memory>

namespace sg {

class Engine;

// An engine over the app's build list with the desktop host and the games registered, as a
// headless launch makes it, for the tools, benchmarks and tests that open the app's scenes in
// process. No scene is loaded yet.
std::unique_ptr<Engine> MakeAppEngine(uint64_t seed = 1);

}  // namespace sg
