/*
 * Installs the baked navigation meshes and hips' heights before the app runs, so that they are in
 * place when scenes and clips are built.
 */
#include <string>
#include <vector>

#include "app/baked_hips_table.h"
#include "app/baked_nav_meshes.h"
#include "app/build_list/build_list.h"
#include "platform/driver/app_runner.h"
#include "platform/nav/nav_system.h"
#include "platform/present/window_loop.h"
#include "shell/settings/options_intro.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  sg::OptionsIntro::rumble = sg::RumbleGamepads;
  sg::NavSystem::UseBakedMeshes(sg::AppBakedNavMeshes());
  sg::figure::UseBakedHips(sg::AppBakedHips());
  // Passed uncalled: the runner itself asks for the scenes and registrations.
  return sg::RunApp(args, {sg::AppBuildList, sg::RegisterGames});
}
