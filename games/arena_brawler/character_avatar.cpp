#include "games/arena_brawler/character_avatar.h"

#include "games/arena_brawler/arena_keys.h"
#include "platform/core/game_object.h"

namespace sg {

// The avatar is looked for on the model child, so a missing child and a child without the
// component both give null.
const CharacterAvatar* CharacterAvatar::Of(const GameObject& character) {
  Transform* model = character.transform().Find(arena_keys::kModelChild);
  return model != nullptr ? model->gameObject().GetComponent<CharacterAvatar>() : nullptr;
}

}  // namespace sg
