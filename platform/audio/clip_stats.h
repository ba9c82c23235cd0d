#pragma once

#include <span>
#include <string>

namespace sg {

class AudioClip;

// Measurements that stand in for listening: what the clip tools and tests check. A clip takes
// them from its samples as they were made, before they are stored as 16-bit PCM, so that a
// clip that clipped or held a NaN still says so.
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

ClipStats MeasureSamples(std::span<const float> samples);
// The clip's stats, taken when it was made.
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
