#pragma once

namespace sg {

class EnemyBehaviour;

// Which podium place a falling bot takes, from the bots counted at the start and those already
// out: the one that leaves a single bot standing is third, the last one second (the player is
// first); earlier fallers take none (0).
int PodiumPlaceOfFall(int playersAmount, int killsBefore);

// Stores the falling bot's shown name and avatar under the keys of its place, if it takes one.
void RecordPodiumPlace(const EnemyBehaviour& bot, int playersAmount, int killsBefore);

}  // namespace sg
