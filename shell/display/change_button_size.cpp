#include "shell/display/change_button_size.h"

#include "platform/core/transform.h"

namespace sg {

void ChangeButtonSize::Start() {
  index = transform().localScale().x;
}

void ChangeButtonSize::Update() {
  const float x = transform().localScale().x;
  if (x <= 0.9f)
    num = 1;
  if (x >= 1)
    num = -1;
  index += float(num) * 0.01f;
  transform().SetLocalScale({index, index, index});
}

}  // namespace sg
