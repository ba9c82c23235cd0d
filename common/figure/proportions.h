#pragma once

#include "common/figure/figure_look.h"

namespace sg::figure {

enum class Accessory : uint8_t { kNone, kBackpack, kHat, kHeadband, kCap };

// Sizes of a figure about one unit tall, in its own units (FigureLook::height scales them all).
struct Proportions {
  float thigh, shin, legThickness, hipWidth;
  float torsoLength, torsoWidth, torsoDepth;
  float head;
  float upperArm, forearm, armThickness;
  float foot;
  Accessory accessory;

  // Height of the hip joints above the soles when the legs are straight.
  float HipHeight() const { return thigh + shin + legThickness * 0.3f; }
  float TotalHeight() const { return HipHeight() + torsoLength + head * 0.95f; }
};

const Proportions& ProportionsOf(Silhouette s);

}  // namespace sg::figure
