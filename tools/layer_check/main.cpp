#include <cstdio>

#include "tools/layer_check/layer_check.h"

// Usage: check_layers <source root>. Exit code 1 when any include runs against the stack.
int main(int argc, char** argv) {
  const std::filesystem::path root = argc > 1 ? argv[1] : ".";
  const std::vector<std::string> problems = sg::tools::CheckLayers(root);
  for (const std::string& p : problems)
    std::printf("%s\n", p.c_str());
  if (!problems.empty())
    return 1;
  std::printf("ok: the engine folders include each other only down the declared stack\n");
  return 0;
}
