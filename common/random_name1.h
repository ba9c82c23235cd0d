#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

// The random player-name list of a scene, read from the text resource "OurListOfNames1" when the
// scene starts. Screens hand names out of `nameLists` and remove them, so a name comes up once
// per visit of the scene.
class RandomName1 : public Component {
 public:
  static constexpr char kResource[] = "OurListOfNames1";
  static Ref<RandomName1> instance;

  std::vector<std::string> lines;
  std::vector<std::string> nameLists;  // the names not yet handed out

  void Start() override;
};

}  // namespace sg
