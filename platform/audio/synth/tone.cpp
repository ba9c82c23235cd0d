#include "platform/audio/synth/tone.h"

#include <algorithm>
#include <cmath>

namespace sg::synth {

EnvelopeCursor::EnvelopeCursor(const Envelope& envelope, int frames, int sampleRate)
    : frames_(frames),
      attackFrames_(static_cast<int>(envelope.attack * sampleRate)),
      releaseFrames_(static_cast<int>(envelope.release * sampleRate)),
      attackScale_(attackFrames_ > 0 ? 1.0f / attackFrames_ : 0.0f),
      releaseScale_(releaseFrames_ > 0 ? 1.0f / releaseFrames_ : 0.0f),
      decayStep_(envelope.decay > 0 ? std::exp(-1.0f / (envelope.decay * sampleRate)) : 1.0f),
      tremoloStep_(static_cast<double>(envelope.tremoloHz) / sampleRate),
      tremoloDepth_(envelope.tremoloDepth) {}

namespace {

template <Waveform kShape>
void RenderTone(float* out, int count, int rate, const Tone& tone) {
  const float endFrequency = tone.frequencyEnd > 0 ? tone.frequencyEnd : tone.frequency;
  const double glide = std::pow(static_cast<double>(endFrequency) / tone.frequency, 1.0 / count);
  const double vibratoStep = static_cast<double>(tone.vibratoHz) / rate;
  const double vibratoOctaves = tone.vibratoSemitones / 12.0;
  EnvelopeCursor envelope(tone.envelope, count, rate);
  double increment = tone.frequency / rate;
  double phase = 0;
  double vibratoPhase = 0;
  for (int i = 0; i < count; ++i) {
    double step = increment;
    if (vibratoOctaves > 0) {
      step *= SmallExp2(vibratoOctaves * SineCycles(vibratoPhase));
      vibratoPhase = Wrap(vibratoPhase + vibratoStep);
    }
    out[i] += tone.amplitude * envelope.Next() * WaveformSample<kShape>(phase, step, tone.duty);
    phase += step;
    if (phase >= 1.0) {
      phase -= 1.0;
    }
    increment *= glide;
  }
}

}  // namespace

void AddTone(SampleBuffer& buffer, const Tone& tone) {
  const int rate = buffer.SampleRate();
  const int first = buffer.FrameAt(tone.start);
  const int count = buffer.FrameAt(tone.start + tone.length) - first;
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
