#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace sg {

// Measurements that stand in for listening: what the clip tools and tests check.
struct ClipStats {
  float peak = 0;  // largest magnitude
  float rms = 0;
  float dcOffset = 0;   // mean sample
  float maxStep = 0;    // largest jump between neighbouring samples
  float stepRms = 0;    // typical jump between neighbouring samples
  float loopStep = 0;   // jump from the last sample back to the first
  float edgeLevel = 0;  // larger magnitude of the first and the last sample
  int nonFinite = 0;    // NaN or infinite samples
};

ClipStats MeasureClip(const AudioClip& clip);

// Thresholds beyond which a jump is heard as a click: a loop's wrap may not jump further than
// a few typical steps, and a one-shot must start and end at (near) silence.
inline constexpr float kLoopStepPerStepRms = 4.0f;
inline constexpr float kMinLoopStepAllowance = 1e-3f;
inline constexpr float kMaxEdgeLevel = 1e-3f;

// Empty when the clip looks sound; otherwise a short list of what is wrong with it, such as
// "nan", "clipping", "silent", "dc", "loop click", "edge click".
std::string DescribeProblems(const AudioClip& clip, const ClipStats& stats);

}  // namespace sg
