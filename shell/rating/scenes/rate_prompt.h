#pragma once

namespace sg {

class GameObject;
class RateManager;
class RateScript;

// Adds the rating prompt to `canvas`: a modal panel, hidden until its RateScript fills it in, with
// both wordings and the "Later", "Rate now" and "No thanks" buttons. "Rate now" also opens the
// store page through `store` when one is given. The visits are counted by a CheckRate, which must
// start before the prompt (put it on an object created earlier, such as the main camera).
RateScript* AddRatePrompt(GameObject* canvas, RateManager* store);

}  // namespace sg
