#pragma once

namespace sg {

class GameObject;

// Adds the scene's settings object, a root named "OptionsIntro". In every scene after the first
// that has one, the copy destroys itself and the surviving object keeps its values.
GameObject* AddSettingsObject();

}  // namespace sg
