#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sg {

// Read-only app resources under the assets folder. Text resources are the name lists, one entry
// per line ("OurListOfNames1" is assets/text/OurListOfNames1.txt).
class Resources {
 public:
  // The resource's text, or nothing (with one log line) when it is missing.
  static std::optional<std::string> LoadText(std::string_view name);
  // SG_ASSET_DIR when set; else the first of PREFIX/share/sevengames/assets or DIR/assets in
  // the binary's folder or one above it; else sevengames/assets in $XDG_DATA_HOME and
  // $XDG_DATA_DIRS. Looked up once.
  static std::string assetDir();
  static void SetAssetDir(std::string dir);
};

}  // namespace sg
