#include "games/crowd/random_name.h"

#include <string_view>

#include "platform/random/random.h"
#include "platform/resources/resources.h"

namespace sg {

std::vector<std::string> RandomName::names;
int RandomName::index = 0;
bool RandomName::hasGenerator = false;

void RandomName::LoadPlayerNameText() {
  names.clear();
  index = 0;
  hasGenerator = false;
  const std::optional<std::string> text = Resources::LoadText(kResource);
  if (!text)
    return;
  // Lines end in "\r\n" in the resource; a lone "\n" is accepted too, and empty lines dropped.
  std::string_view rest = *text;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (!line.empty())
      names.emplace_back(line);
    if (end == std::string_view::npos)
      break;
    rest.remove_prefix(end + 1);
  }
  hasGenerator = !names.empty();
}

std::string RandomName::getRandomName() {
  if (hasGenerator && !names.empty())
    index = Random::Range(0, int(names.size()));
  // An empty list has no entry to give, whatever the index says.
  if (index < 0 || index >= int(names.size()))
    return {};
  return names[size_t(index)];
}

}  // namespace sg
