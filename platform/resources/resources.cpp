#include "platform/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log/log.h"

namespace sg {

namespace {
std::string& AssetDirSetting() {
  static std::string dir;
  return dir;
}
}  // namespace

std::string Resources::assetDir() {
  if (!AssetDirSetting().empty())
    return AssetDirSetting();
  if (const char* env = std::getenv("SG_ASSET_DIR"); env != nullptr && *env != '\0')
    return env;
  return SG_ASSET_DIR;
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
  text << in.rdbuf();
  return text.str();
}

}  // namespace sg
