#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace sg::test {

// A clip holding one level throughout, so a mix of it reads back as volume x level.
inline std::shared_ptr<const AudioClip> ConstantClip(int frames, float level = 0.5f,
                                                     int rate = kClipSampleRate) {
  return std::make_shared<const AudioClip>("constant", std::vector<float>(frames, level), rate);
}

// A sine of `cycles` periods over `frames` frames.
inline std::vector<float> SineSamples(int frames, double cycles, float amplitude = 1) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) {
    samples[i] =
        amplitude * static_cast<float>(std::sin(2 * 3.14159265358979 * cycles * i / frames));
  }
  return samples;
}

inline std::shared_ptr<const AudioClip> SineClip(int frames, double cycles, float amplitude = 1,
                                                 bool loopable = false) {
  return std::make_shared<const AudioClip>("sine", SineSamples(frames, cycles, amplitude),
                                           kClipSampleRate, loopable);
}

}  // namespace sg::test
