#pragma once

namespace sg {

class GameObject;

// The opacity Tween::FadeTo works on: the object's UI graphic, else its sprite renderer, else its
// mesh renderer's material colour (the object's own material instance, so a shared material is
// never faded for everyone). An object with none of them reads as opaque and ignores writes.
float ObjectAlpha(GameObject& object);
void SetObjectAlpha(GameObject& object, float alpha);

}  // namespace sg
