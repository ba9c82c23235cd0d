#include "devices/present/driver_shot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/present/present_options.h"
#include "support/driver_run.h"

namespace sg::testing {

PixelImage ShootRun(const std::string& tag, std::vector<std::string> args, double at,
                    const std::string& script) {
  namespace fs = std::filesystem;
  const std::string path =
      (fs::temp_directory_path() / ("sg-shot-" + std::to_string(getpid()) + "-" + tag + ".png"))
          .string();
  fs::remove(path);
  // Each shot starts from an empty store: one left by an earlier shot of the same tag in this
  // process (a repeated test, another test's tag) would change what the scene shows.
  const std::string dataDir = TempDataDir("shot-" + tag);
  fs::remove_all(dataDir);
  args.insert(args.end(), {"--data-dir", dataDir, "--seconds", std::to_string(at + 0.05),
                           "--screenshot", path, "--at", std::to_string(at)});
  const DriverRun run = RunDriver(args, script);
  // No window system at all is a reason to skip; a renderer that fails once it has a context is
  // a failure.
  if (run.exitCode == kScreenshotFailed && (run.errors.find("display") != std::string::npos ||
                                            run.errors.find("cannot create") != std::string::npos))
    return {};
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  PixelImage image = ReadPng(path);
  EXPECT_GT(image.width, 0) << "no picture at " << path;
  fs::remove(path);
  fs::remove_all(dataDir);
  return image;
}

}  // namespace sg::testing
