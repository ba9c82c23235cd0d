#pragma once

#include "platform/math/vec.h"

namespace sg {

class BoxGameController;
class Boxplayer;
class GameObject;
struct BoxStage;
struct BoxStation;

namespace box_scene {

// The character of `slot`, built inactive under `parent`: the shared figure in the colour,
// turned towards the box, with "HandAnimation" (the figure's punch) and the fist's trigger under
// its right hand; the kinematic body that carries the trigger is on the character's object, so
// its Boxplayer hears the fist reach the button.
Boxplayer* BuildCharacter(GameObject& parent, int slot, const BoxStage& stage,
                          BoxGameController& controller);

// Where the character's fist is at the moment the punch reaches furthest (world units), read
// from the figure's own clip so that the button stands where this figure's fist arrives.
Vec3 FistReach(Boxplayer& character);

}  // namespace box_scene
}  // namespace sg
