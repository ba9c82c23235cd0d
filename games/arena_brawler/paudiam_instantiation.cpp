/*
 * Fills the podium from the stored results. Start turns each avatar name into a figure, places it
 * and starts its clip, once per scene. Update rewrites the name labels every frame, independently
 * of whether a figure could be placed.
 */
#include "games/arena_brawler/paudiam_instantiation.h"

#include <string>

#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/characters/character_looks.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/text.h"

namespace sg {

const Prefab* PaudiamInstantiation::FigureOf(const std::string& avatar) const {
  const arena_characters::CharacterLook* look = arena_characters::LookOfAvatar(avatar);
  if (look == nullptr)
    return nullptr;
  // The figures are ordered by character number, so "Chr_v003Avatar", number 3, uses figures[2].
  // An unset slot gives null, just as an unknown name does.
  const Prefab& figure = figures[size_t(look->number - 1)];
  return figure ? &figure : nullptr;
}

void PaudiamInstantiation::Place(const std::string& avatar, Vec3 at, float yaw, const char* clip) {
  const Prefab* figure = FigureOf(avatar);
  // Without a figure the place stays empty, and the other places are still filled.
  if (figure == nullptr)
    return;
  GameObject* clone = figure->Instantiate(at, Quat::Euler({0, yaw, 0}));
  // The clip is skipped when the copy has no animator; the figure still stands in its place.
  if (auto* animator = clone->GetComponentInChildren<Animator>())
    animator->Play(clip);
}

void PaudiamInstantiation::Start() {
  Place(PlayerPrefs::GetString(arena_keys::kOurPlayerAvatar), firstPlace, 180, "Win");
  Place(PlayerPrefs::GetString(arena_keys::kSecondPlaceAvatar), kSecondPlace, 180, "Dance1");
  Place(PlayerPrefs::GetString(arena_keys::kThirdPlaceAvatar), kThirdPlace, 180, "Dance3");
}

void PaudiamInstantiation::Update() {
  // First place shows the player's own stored name, while the other two labels read the names kept
  // under the podium keys.
  if (first)
    first->text = "1. " + PlayerPrefs::GetString(arena_keys::kName, arena_keys::kDefaultName);
  if (second)
    second->text = "2. " + PlayerPrefs::GetString(arena_keys::kSecondPlace);
  if (third)
    third->text = "3. " + PlayerPrefs::GetString(arena_keys::kThirdPlace);
}

}  // namespace sg
