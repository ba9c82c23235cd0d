/*
 * Reduces a run of float samples to a few loudness and click measures, then turns those into a
 * list of named faults. MeasureSamples does the arithmetic in one pass, MeasureClip hands back
 * stats the clip already holds, and DescribeProblems compares stats with thresholds, using the
 * clip only for its length and whether it loops.
 */
#include "platform/audio/clip_stats.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"

namespace sg {

ClipStats MeasureClip(const AudioClip& clip) {
  return clip.Stats();
}

ClipStats MeasureSamples(std::span<const float> s) {
  ClipStats stats;
  if (s.empty()) {
    return stats;
  }
  double sum = 0, sumSquares = 0, stepSquares = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const float x = s[i];
    if (!std::isfinite(x)) {
      ++stats.nonFinite;
      continue;
    }
    stats.peak = std::max(stats.peak, std::fabs(x));
    sum += x;
    sumSquares += static_cast<double>(x) * x;
    // A jump needs two finite neighbours, so one NaN drops both jumps that touch it.
    if (i > 0 && std::isfinite(s[i - 1])) {
      const float step = std::fabs(x - s[i - 1]);
      stats.maxStep = std::max(stats.maxStep, step);
      stepSquares += static_cast<double>(step) * step;
    }
  }
  const double n = static_cast<double>(s.size());
  stats.rms = static_cast<float>(std::sqrt(sumSquares / n));
  stats.dcOffset = static_cast<float>(sum / n);
  // There is one jump fewer than samples; a single sample has none and would divide by zero.
  stats.stepRms = s.size() > 1 ? static_cast<float>(std::sqrt(stepSquares / (n - 1))) : 0.0f;
  stats.loopStep = std::fabs(s.back() - s.front());
  stats.edgeLevel = std::max(std::fabs(s.front()), std::fabs(s.back()));
  return stats;
}

std::string DescribeProblems(const AudioClip& clip, const ClipStats& stats) {
  std::string problems;
  auto add = [&problems](const char* what) {
    problems += problems.empty() ? "" : ", ";
    problems += what;
  };
  if (clip.FrameCount() == 0) {
    add("empty");
    return problems;
  }
  if (stats.nonFinite > 0) {
    add("nan");
  }
  if (stats.peak > 1.0f) {
    add("clipping");
  }
  if (stats.peak < 0.05f) {
    add("silent");
  }
  if (std::fabs(stats.dcOffset) > 0.02f) {
    add("dc");
  }
  if (clip.Loopable()) {
    // A typical step of 0.01 allows a wrap of 0.04; at 0.0001 the product is only 0.0004, so the
    // floor of 0.001 applies.
    const float allowed = std::max(kLoopStepPerStepRms * stats.stepRms, kMinLoopStepAllowance);
    if (stats.loopStep > allowed) {
      add("loop click");
    }
  } else if (stats.edgeLevel > kMaxEdgeLevel) {
    add("edge click");
  }
  return problems;
}

}  // namespace sg
