/*
 * Draws 0 or 1 (the upper bound is exclusive), activates that object and deactivates the other;
 * unset entries are skipped.
 */
#include "shell/display/random_image.h"

#include "platform/random/random.h"

namespace sg {

void RandomImage::Start() {
  const int shown = Random::Range(0, 2);
  for (int i = 0; i < 2; ++i) {
    if (GameObject* go = Image[size_t(i)].get())
      go->SetActive(i == shown);
  }
}

}  // namespace sg
