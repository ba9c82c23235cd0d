/*
 * Mixes one pitched tone into a buffer by advancing a phase and sampling the waveform at it. The
 * entry point converts times to frames and selects the waveform once. The envelope's ramps are
 * then rendered in order with one shared state, so phase, glide and decay continue unbroken from
 * attack to release. Waveform and modulation are template arguments, which keeps their selection
 * out of the sample loop.
 */
#include "platform/audio/synth/tone.h"

#include <cmath>

namespace sg::synth {

namespace {

// Everything that moves from one frame to the next while a tone renders.
struct ToneState {
  // Measured in cycles, not radians, and carried from one ramp to the next; restarting it at a
  // ramp's start would cause a click.
  double phase = 0;
  double increment = 0;  // cycles per frame
  double glide = 1;      // multiplies the increment every frame
  double vibratoPhase = 0;
  double vibratoStep = 0;
  double vibratoOctaves = 0;
  double tremoloPhase = 0;
  double tremoloStep = 0;
  float tremoloDepth = 0;
  float decay = 1;
  float decayStep = 1;
  float duty = 0.25f;
  // Vibrato and tremolo are slow, so they are evaluated once per kControlFrames frames.
  int untilControl = 0;
  double bend = 1;
  float wobble = 1;
};

template <Waveform kShape, bool kModulated>
void RenderRamp(float* out, const EnvelopePlan::Ramp& ramp, float amplitude, ToneState& s) {
  const float base = ramp.anchorLevel * amplitude;
  const float slope = ramp.slope * amplitude;
  for (int i = ramp.begin; i < ramp.end; ++i) {
    // Vibrato bends this copy only, so the glide in `s.increment` keeps its own course and the
    // bends do not accumulate.
    double step = s.increment;
    // From the index rather than summed, so a long release still lands exactly on zero.
    float gain = (base + slope * static_cast<float>(i - ramp.anchor)) * s.decay;
    if constexpr (kModulated) {
      if (--s.untilControl < 0) {
        s.untilControl = kControlFrames - 1;
        s.bend = SmallExp2(s.vibratoOctaves * SineCycles(s.vibratoPhase));
        s.wobble = 1.0f - s.tremoloDepth * (0.5f + 0.5f * SineCycles(s.tremoloPhase));
        s.vibratoPhase = Wrap(s.vibratoPhase + s.vibratoStep * kControlFrames);
        s.tremoloPhase = Wrap(s.tremoloPhase + s.tremoloStep * kControlFrames);
      }
      step *= s.bend;
      gain *= s.wobble;
    }
    out[i] += gain * WaveformSample<kShape>(s.phase, step, s.duty);
    s.phase += step;
    // One subtraction is enough as long as a step is below one cycle, that is, while the frequency
    // stays under the sample rate.
    if (s.phase >= 1.0) {
      s.phase -= 1.0;
    }
    s.increment *= s.glide;
    s.decay *= s.decayStep;
  }
}

template <Waveform kShape>
void RenderTone(float* out, int count, int rate, const Tone& tone) {
  const EnvelopePlan plan(tone.envelope, count, rate);
  const float endFrequency = tone.frequencyEnd > 0 ? tone.frequencyEnd : tone.frequency;
  ToneState s;
  s.increment = static_cast<double>(tone.frequency) / rate;
  // Equal ratios per frame make the pitch move evenly in musical intervals: 400 to 100 Hz over 2
  // frames multiplies by 0.5 each time. Without an end frequency the ratio is 1.
  s.glide = std::pow(static_cast<double>(endFrequency) / tone.frequency, 1.0 / count);
  s.vibratoStep = static_cast<double>(tone.vibratoHz) / rate;
  s.vibratoOctaves = tone.vibratoSemitones / 12.0;
  s.tremoloStep = static_cast<double>(tone.envelope.tremoloHz) / rate;
  s.tremoloDepth = tone.envelope.tremoloDepth;
  s.decayStep = plan.decayStep;
  s.duty = tone.duty;
  // A vibrato rate alone does not count: chip parts always set 5.5 Hz, but with a depth of 0
  // semitones they take the plain loop.
  const bool modulated = s.vibratoOctaves > 0 || s.tremoloDepth > 0;
  for (const EnvelopePlan::Ramp& ramp : plan.ramps) {
    if (modulated) {
      RenderRamp<kShape, true>(out, ramp, tone.amplitude, s);
    } else {
      RenderRamp<kShape, false>(out, ramp, tone.amplitude, s);
    }
  }
}

}  // namespace

void AddTone(SampleBuffer& buffer, const Tone& tone) {
  const int rate = buffer.SampleRate();
  const int first = buffer.FrameAt(tone.start);
  const int count = buffer.FrameAt(tone.start + tone.length) - first;
  // A tone starting at or after the buffer's end has no frames left. A zero frequency must also
  // stop here, since the glide ratio divides by it.
  if (count <= 0 || tone.frequency <= 0) {
    return;
  }
  float* out = buffer.Data() + first;
  switch (tone.shape) {
    case Waveform::kSine:
      return RenderTone<Waveform::kSine>(out, count, rate, tone);
    case Waveform::kTriangle:
      return RenderTone<Waveform::kTriangle>(out, count, rate, tone);
    case Waveform::kSquare:
      return RenderTone<Waveform::kSquare>(out, count, rate, tone);
    case Waveform::kPulse:
      return RenderTone<Waveform::kPulse>(out, count, rate, tone);
    case Waveform::kSaw:
      return RenderTone<Waveform::kSaw>(out, count, rate, tone);
  }
}

}  // namespace sg::synth
