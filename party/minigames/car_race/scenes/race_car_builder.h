#pragma once

#include "party/minigames/car_race/tracks/track_data.h"
#include "platform/core/prefab.h"
#include "platform/math/vec.h"

namespace sg {

class AIcarScript;
class GameObject;
class RaceCar;
class RaceGameController;

namespace race_scene {

// Where a car waits for the start: its position and the direction it faces.
struct CarSpot {
  Vec2 position;
  Vec2 heading{1, 0};
};

// Car size (world units): the feelers start just ahead of the front bumper.
inline constexpr Vec2 kCarSize{0.44f, 0.76f};

// A car object of colour `slot`, named and tagged for the match, built inactive: the body on the
// root, the solid collider on the child "Wheels" (tag "Wheels"), the paint under "Body", the
// white flash overlay "WhiteBody", the engine and skid sound sources. Human cars face along their
// local up, bot cars along their local right, as their steering assumes.
RaceCar* BuildHumanCar(GameObject* parent, int slot, const CarSpot& spot,
                       const CarBodyTuning& tuning, RaceGameController& controller);
AIcarScript* BuildBotCar(GameObject* parent, int slot, const CarSpot& spot,
                         const CarBodyTuning& tuning, RaceGameController& controller,
                         GameObject* path);
// The explosion an eliminated car leaves: a swelling flame with a bang.
Prefab ExplosionPrefab();

}  // namespace race_scene
}  // namespace sg
