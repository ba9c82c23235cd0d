/*
 * Sets one factor on all three axes, replacing the previous local scale.
 */
#include "shell/display/button_kongzhi.h"

#include "platform/core/transform.h"

namespace sg {

void ButtonKongzhi::SetScale(float s) {
  transform().SetLocalScale({s, s, s});
}

}  // namespace sg
