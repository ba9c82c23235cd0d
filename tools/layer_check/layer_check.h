#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sg::tools {

// Checks that the engine folders include each other only down the stack declared in
// platform/CMakeLists.txt (each folder's DEPS, and what those build on in turn), that no two
// folders include each other in a circle, and that the engine never includes game code.
// Returns one line per problem, each starting with the file and line it is about
// ("platform/ui/button.cpp:7: ..."), in a fixed order; empty when the tree is sound.
std::vector<std::string> CheckLayers(const std::filesystem::path& root);

}  // namespace sg::tools
