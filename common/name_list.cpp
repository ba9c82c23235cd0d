/*
 * Turns line-separated text, given directly or loaded as a resource, into a list of entries.
 */
#include "common/name_list.h"

#include "platform/resources/resources.h"

namespace sg {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      // The rest after the last line feed counts even when empty, so empty text gives one empty
      // entry.
      out.emplace_back(text.substr(start));
      return out;
    }
    out.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::vector<std::string> LoadNameList(std::string_view resource) {
  const auto text = Resources::LoadText(resource);
  return text ? SplitLines(*text) : std::vector<std::string>{};
}

}  // namespace sg
