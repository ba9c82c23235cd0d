/*
 * Mixes one burst of seeded noise into a buffer, adding to what is already there. The entry point
 * converts times to frames, lays out the envelope and fills a state object. The filter kind is
 * chosen once and passed on as a template argument, so the sample loop never tests it. The same
 * state is carried through all the envelope's ramps, so noise, filter, decay and tremolo run on
 * without a seam.
 */
#include "platform/audio/synth/noise_burst.h"

#include <cmath>

#include "platform/audio/synth/envelope.h"
#include "platform/audio/synth/filters.h"
#include "platform/audio/synth/noise.h"
#include "platform/audio/synth/waveform.h"

namespace sg::synth {

namespace {

// The cutoff is recomputed this often while it glides; finer steps are inaudible.
constexpr int kCutoffUpdateFrames = 32;

struct BurstState {
  Noise noise{1};
  StateVariableFilter filter;
  double cutoff = 0;
  double glide = 1;
  bool gliding = false;
  float resonance = 0.7f;
  int rate = 0;
  float decay = 1;
  float decayStep = 1;
  double tremoloPhase = 0;
  double tremoloStep = 0;
  float tremoloDepth = 0;
  // Tremolo is slow, so it is evaluated once per kControlFrames frames.
  int untilControl = 0;
  float wobble = 1;
};

template <NoiseBurst::Filter kFilter>
float Filtered(BurstState& s, int frame) {
  const float white = s.noise.Signed();
  if constexpr (kFilter == NoiseBurst::Filter::kNone) {
    return white;
  } else {
    // `frame` counts from the start of the burst, not of the ramp, so updates fall on 0, 32, 64
    // and so on wherever the ramps meet. The cutoff itself moves every frame, so each update picks
    // up the current value.
    if (s.gliding && frame % kCutoffUpdateFrames == 0) {
      s.filter.Set(static_cast<float>(s.cutoff), s.resonance, s.rate);
    }
    s.cutoff *= s.glide;
    const auto outputs = s.filter.Process(white);
    if constexpr (kFilter == NoiseBurst::Filter::kLowpass) {
      return outputs.low;
    } else if constexpr (kFilter == NoiseBurst::Filter::kBandpass) {
      return outputs.band;
    } else {
      return outputs.high;
    }
  }
}

template <NoiseBurst::Filter kFilter>
void RenderBurst(float* out, const EnvelopePlan& plan, float amplitude, BurstState& s) {
  for (const EnvelopePlan::Ramp& ramp : plan.ramps) {
    const float base = ramp.anchorLevel * amplitude;
    const float slope = ramp.slope * amplitude;
    for (int i = ramp.begin; i < ramp.end; ++i) {
      // From the index rather than summed, so a long release still lands exactly on zero.
      float gain = (base + slope * static_cast<float>(i - ramp.anchor)) * s.decay;
      if (s.tremoloDepth > 0) {
        // The counter starts at 0, so the very first frame computes a wobble; resetting it to 15
        // then makes each value last 16 frames.
        if (--s.untilControl < 0) {
          s.untilControl = kControlFrames - 1;
          // The sine is mapped to 0..1, so tremolo only ever lowers the level: a depth of 0.4
          // swings the gain between 0.6 and 1.
          s.wobble = 1.0f - s.tremoloDepth * (0.5f + 0.5f * SineCycles(s.tremoloPhase));
          s.tremoloPhase = Wrap(s.tremoloPhase + s.tremoloStep * kControlFrames);
        }
        gain *= s.wobble;
      }
      out[i] += gain * Filtered<kFilter>(s, i);
      s.decay *= s.decayStep;
    }
  }
}

}  // namespace

void AddNoiseBurst(SampleBuffer& buffer, const NoiseBurst& burst) {
  const int rate = buffer.SampleRate();
  const int first = buffer.FrameAt(burst.start);
  // Both ends are clamped to the buffer, so a burst that overruns it is shortened, and the
  // envelope is fitted to the shortened length.
  const int count = buffer.FrameAt(burst.start + burst.length) - first;
  if (count <= 0) {
    return;
  }
  const EnvelopePlan plan(burst.envelope, count, rate);
  const float endCutoff = burst.cutoffEnd > 0 ? burst.cutoffEnd : burst.cutoff;
  BurstState s;
  s.noise = Noise(burst.seed);
  s.cutoff = burst.cutoff;
  // The per-frame ratio whose `count`-th power spans the whole glide: 4000 to 1000 Hz over 2
  // frames gives 0.5. The start cutoff must not be zero.
  s.glide = std::pow(static_cast<double>(endCutoff) / burst.cutoff, 1.0 / count);
  s.gliding = endCutoff != burst.cutoff;
  s.resonance = burst.resonance;
  s.rate = rate;
  s.decayStep = plan.decayStep;
  s.tremoloStep = static_cast<double>(burst.envelope.tremoloHz) / rate;
  s.tremoloDepth = burst.envelope.tremoloDepth;
  s.filter.Set(burst.cutoff, burst.resonance, rate);

  float* out = buffer.Data() + first;
  switch (burst.filter) {
    case NoiseBurst::Filter::kNone:
      return RenderBurst<NoiseBurst::Filter::kNone>(out, plan, burst.amplitude, s);
    case NoiseBurst::Filter::kLowpass:
      return RenderBurst<NoiseBurst::Filter::kLowpass>(out, plan, burst.amplitude, s);
    case NoiseBurst::Filter::kBandpass:
      return RenderBurst<NoiseBurst::Filter::kBandpass>(out, plan, burst.amplitude, s);
    case NoiseBurst::Filter::kHighpass:
      return RenderBurst<NoiseBurst::Filter::kHighpass>(out, plan, burst.amplitude, s);
  }
}

}  // namespace sg::synth
