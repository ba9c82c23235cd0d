/*
 * Steps an index through the groups on Q or E before the match and dresses the player's figure in
 * that group's leader material, copying material and colour into group 0. Start loads the stored
 * index, and Update can apply it without a key press because lastIndex begins at -1.
 */
#include "games/crowd/skin_selector.h"

#include "games/crowd/crowd_keys.h"
#include "games/crowd/crowd_manager.h"
#include "games/crowd/skinned_meshes.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/prefs/pref_store.h"

namespace sg {

int SkinSelector::Wrap(int index, int count) {
  if (index > count - 1)
    return 1;
  if (index <= 0)
    return count - 1;
  return index;
}

void SkinSelector::Start() {
  if (CrowdManager::instance)
    groups = CrowdManager::instance->groups;
  index = PlayerPrefs::GetInt(crowd_keys::kSkin, 0);
}

void SkinSelector::Update() {
  // The skin is the player's choice before the match: once it runs, a change would dress the
  // player like a rival.
  if (CrowdManager::matchStarted || CrowdManager::matchEnded)
    return;
  const int count = int(groups.size());
  // With fewer than two groups Wrap could return 0 or an index past the end.
  if (count < 2 || !groups[0])
    return;
  if (Input::GetKeyDown("Q"))
    --index;
  if (Input::GetKeyDown("E"))
    ++index;
  // With four groups, E on 3 gives 4, which wraps to 1; Q on 1 gives 0, which wraps to 3. A stored
  // 0 also becomes 3.
  index = Wrap(index, count);
  if (index == lastIndex || !groups[size_t(index)])
    return;
  const MaterialPtr skin = groups[size_t(index)]->leaderMaterial;
  SkinnedMeshes::Wear(gameObject(), skin);
  groups[0]->leaderMaterial = skin;
  if (skin)
    groups[0]->groupColor = skin->color();
  lastIndex = index;
  PlayerPrefs::SetInt(crowd_keys::kSkin, index);
}

}  // namespace sg
