#pragma once

#include "platform/math/vec.h"

namespace sg::soccer {

// A step of at most `maxStep` from `from` towards `to`, landing on it when it is that close. The
// footballers' and the bots' one way of closing in, so that both round alike.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const Vec2 d = to - from;
  const float length = d.Length();
  if (length <= maxStep || length == 0)
    return to;
  return from + d * (maxStep / length);
}

}  // namespace sg::soccer
