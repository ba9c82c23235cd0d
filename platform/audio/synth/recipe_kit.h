#pragma once

#include "platform/audio/synth/noise_burst.h"
#include "platform/audio/synth/sample_buffer.h"
#include "platform/audio/synth/tone.h"
#include "platform/audio/synth/waveform.h"

// Shorthands shared by the clip recipes, the engine's and the games'.
namespace sg::clip_recipes {

using synth::AddNoiseBurst;
using synth::AddTone;
using synth::Envelope;
using synth::NoiseBurst;
using synth::Tone;
using synth::Waveform;
using Filter = synth::NoiseBurst::Filter;

// The last step of every one-shot: scale to `peak` and fade the very ends to exact zero, so the
// clip neither clicks on start nor on its last frame.
inline SampleBuffer Finished(SampleBuffer buffer, float peak) {
  buffer.Normalize(peak);
  buffer.FadeIn(0.0005);
  buffer.FadeOut(0.004);
  return buffer;
}

using Crossfade = SampleBuffer::Crossfade;

// The last step of every loop made of sustained sound: render `extraSeconds` beyond the loop,
// then blend that overhang over the loop's start.
inline SampleBuffer FinishedLoop(SampleBuffer buffer, double loopSeconds, double extraSeconds,
                                 float peak, Crossfade shape = Crossfade::kEqualPower) {
  const int loopFrames = buffer.FrameAt(loopSeconds);
  buffer.CrossfadeIntoLoop(loopFrames, buffer.FrameAt(extraSeconds), shape);
  buffer.Normalize(peak);
  return buffer;
}

}  // namespace sg::clip_recipes
