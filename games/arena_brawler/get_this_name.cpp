#include "games/arena_brawler/get_this_name.h"

#include "games/arena_brawler/arena_keys.h"
#include "platform/core/game_object.h"

namespace sg {

// The name is read from the label child; if the child or its component is missing the result is
// empty, not the component's default text.
std::string GetThisName::Of(const GameObject& character) {
  Transform* holder = character.transform().Find(arena_keys::kNameHandler);
  if (holder == nullptr)
    return {};
  const auto* name = holder->gameObject().GetComponent<GetThisName>();
  return name != nullptr ? name->ThisName : std::string();
}

}  // namespace sg
