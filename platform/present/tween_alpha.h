#pragma once

namespace sg {

// Lets Tween::FadeTo reach the opacity of an object: its UI graphic, else its sprite renderer,
// else its mesh renderer's material colour (the object's own material instance, so a shared
// material is never faded for everyone). Installed by every engine when it starts.
void InstallTweenAlphaAccess();

}  // namespace sg
