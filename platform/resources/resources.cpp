/*
 * Finds the assets folder and reads whole text files from its "text" subfolder. A folder given to
 * SetAssetDir wins over the search, which otherwise runs at the first request and keeps its answer
 * until the process ends. LoadText asks for the folder on every call and reads the file anew,
 * caching no contents.
 */
#include "platform/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/log/log.h"

namespace sg {

namespace {
namespace fs = std::filesystem;

std::string& AssetDirSetting() {
  static std::string dir;
  return dir;
}

// The error_code overload turns a missing or unreadable path into false instead of an exception,
// so the search just moves on.
bool HoldsAssets(const fs::path& dir) {
  std::error_code ec;
  return fs::is_directory(dir / "text", ec);
}

std::string FindAssetDir() {
  if (const char* env = std::getenv("SG_ASSET_DIR"); env != nullptr && *env != '\0')
    return env;
  // Beside the binary: an installed tree (PREFIX/bin and PREFIX/share/sevengames/assets), or a
  // build folder somewhere under the source tree's "assets".
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (HoldsAssets(dir / "share" / "sevengames" / "assets"))
        return (dir / "share" / "sevengames" / "assets").string();
      if (HoldsAssets(dir / "assets"))
        return (dir / "assets").string();
      // The parent of "/" is "/" itself, so without this break the walk would never end.
      if (dir == dir.root_path())
        break;
    }
  }
  // Then the XDG data folders.
  std::vector<fs::path> data;
  if (const char* home = std::getenv("XDG_DATA_HOME"); home != nullptr && *home != '\0')
    data.emplace_back(home);
  else if (const char* user = std::getenv("HOME"); user != nullptr && *user != '\0')
    data.push_back(fs::path(user) / ".local" / "share");
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dirs != nullptr && *dirs != '\0' ? dirs : "/usr/local/share:/usr/share";
  // Empty entries are skipped: "/a::/b" gives "/a" (0 to 2), nothing (3 to 3), then "/b" (4 to 6),
  // and start = 7 ends the loop.
  for (size_t start = 0; start <= list.size();) {
    const size_t end = std::min(list.find(':', start), list.size());
    if (end > start)
      data.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  for (const fs::path& d : data) {
    if (HoldsAssets(d / "sevengames" / "assets"))
      return (d / "sevengames" / "assets").string();
  }
  Log::Info("no assets folder found beside the binary or in the XDG data folders");
  return {};
}
}  // namespace

// The override is checked before the stored search result, so SetAssetDir also works after a
// search, and setting an empty string goes back to the found folder. An empty search result is
// kept too.
std::string Resources::assetDir() {
  if (!AssetDirSetting().empty())
    return AssetDirSetting();
  static const std::string found = FindAssetDir();
  return found;
}

void Resources::SetAssetDir(std::string dir) {
  AssetDirSetting() = std::move(dir);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  // Names come from game code only, but keep them inside the asset folder regardless.
  if (name.empty() || name.find("..") != std::string_view::npos ||
      name.find('/') != std::string_view::npos) {
    Log::Info("resource name rejected: " + std::string(name));
    return std::nullopt;
  }
  const std::filesystem::path path =
      std::filesystem::path(assetDir()) / "text" / (std::string(name) + ".txt");
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Info("missing text resource: " + path.string());
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file inserts nothing and gives an empty string, which callers can tell from the
  // nullopt of a missing one.
  text << in.rdbuf();
  return text.str();
}

}  // namespace sg
