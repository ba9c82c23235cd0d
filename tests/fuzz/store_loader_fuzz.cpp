// The store's loader over a damaged file: never crashes; a file it sets aside is kept byte for
// byte, and the store it starts is usable.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/sqlite_pref_backend.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dir =
      fs::temp_directory_path() / ("sg-fuzz-store-" + std::to_string(getpid()));
  sg::Log::SetStderr(false);
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string file = sg::PrefFilePath(dir.string());
  std::ofstream(file, std::ios::binary) << bytes;
  {
    sg::PrefStore store(sg::SqlitePrefBackend::Open(dir.string()));
    for (const auto& [key, value] : store.entries())
      (void)store.GetString(key);
    store.SetInt("after", 1);
    store.Commit();
    if (store.GetInt("after") != 1)
      std::abort();
  }
  if (fs::exists(file + ".corrupt")) {
    std::ifstream in(file + ".corrupt", std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(in), {}) != bytes)
      std::abort();
  }
  return 0;
}
