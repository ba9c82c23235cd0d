#include "shell/display/change_button_size.h"

#include "platform/core/transform.h"
#include "platform/time/time.h"

namespace sg {

void ChangeButtonSize::Start() {
  index = transform().localScale().x;
}

void ChangeButtonSize::Update() {
  // One step per frame (tuned to 60 fps); a frame in which no time passed (a redraw) takes none.
  if (Time::unscaledDeltaTime() <= 0)
    return;
  const float x = transform().localScale().x;
  if (x <= 0.9f)
    num = 1;
  if (x >= 1)
    num = -1;
  index += float(num) * 0.01f;
  transform().SetLocalScale({index, index, index});
}

}  // namespace sg
