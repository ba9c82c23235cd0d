/*
 * Picks one of the enemy looks at random, or returns an empty prefab when the list has none.
 */
#include "games/stairs_shooter/character_manager.h"

#include "platform/random/random.h"

namespace sg::stairs {

Ref<CharacterManager> CharacterManager::instance;

Prefab CharacterManager::GetRandomChar() const {
  if (CharactersGraphics.empty())
    return {};
  return CharactersGraphics[size_t(Random::Range(0, int(CharactersGraphics.size())))];
}

}  // namespace sg::stairs
