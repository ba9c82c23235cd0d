#include <string>
#include <vector>

#include "app/build_list/build_list.h"
#include "platform/driver/app_runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return sg::RunApp(args, {sg::AppBuildList, sg::RegisterGames});
}
