#pragma once

#include <vector>

#include "platform/core/prefab.h"

namespace sg {

class AudioSource;

namespace bomber_scene {

// An explosion: a tile-sized flash with a trigger tagged "Box" that knocks out whoever it touches.
Prefab ExplosionPrefab();
// The ring left where a bomber of `slot` was knocked out.
Prefab OutEffectPrefab(int slot);
// One template per arena pattern: a group object with a marker per tile, each leaving an
// explosion; `source` plays the groups' warning and bang.
std::vector<Prefab> GroupPrefabs(AudioSource* source);

}  // namespace bomber_scene
}  // namespace sg
