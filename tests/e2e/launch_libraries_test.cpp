#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace sg {
namespace {

// The shared libraries the dynamic loader maps when the app starts, as `ldd` lists them.
std::string LibrariesLoadedAtStart() {
  const std::string command =
      "LD_TRACE_LOADED_OBJECTS=1 '" + std::string(SG_TEST_BINARY_DIR) + "/app/sevengames' 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// SDL, GL and what they pull in (sound servers, X11, Wayland) are opened with the first window or
// sound device: a headless launch does without them, and loading them was most of its time.
TEST(LaunchLibrariesTest, AHeadlessLaunchLoadsNoDisplayOrSoundLibrary) {
  const std::string loaded = LibrariesLoadedAtStart();
  ASSERT_NE(loaded.find("libc.so"), std::string::npos) << loaded;
  for (const char* library : {"libSDL2", "libOpenGL", "libGL", "libX11", "libpulse", "libasound"})
    EXPECT_EQ(loaded.find(library), std::string::npos) << library << " in\n" << loaded;
}

}  // namespace
}  // namespace sg
