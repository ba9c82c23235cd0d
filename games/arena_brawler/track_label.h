#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg {

class Camera;
class Text;

// A name over a character's head, on the HUD: it stands at the screen point of the character's
// "NameHandler" plus `Offset`, and goes when its character is out. A bot's label draws its name
// from the bots' name list and hands it to the bot (the podium stores it from there); the
// player's label ("OurPlayerName") finds the player's handler by its tag.
class TrackLabel : public Component {
 public:
  static constexpr char kPlayerLabel[] = "OurPlayerName";

  Ref<GameObject> TrackObject;
  Vec2 Offset{0, 40};  // reference units
  Ref<Camera> camera;
  Ref<Text> label;

  // A name from the list, or empty when the list is empty.
  static std::string DrawName(const std::vector<std::string>& names);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  Routine FindPlayer();
  Routine HandNameOver();
};

}  // namespace sg
