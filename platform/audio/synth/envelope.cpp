#include "platform/audio/synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace sg::synth {

EnvelopePlan::EnvelopePlan(const Envelope& envelope, int frames, int sampleRate) {
  frames = std::max(frames, 0);
  int attack = std::clamp(static_cast<int>(envelope.attack * sampleRate), 0, frames);
  int release = std::clamp(static_cast<int>(envelope.release * sampleRate), 0, frames);
  if (attack + release > frames) {
    // Too short for both: the attack gives way so the event still ends at zero.
    attack = frames - release;
  }
  const int releaseStart = frames - release;
  ramps[0] = {0, attack, 0, 0.0f, attack > 0 ? 1.0f / attack : 0.0f};
  ramps[1] = {attack, releaseStart, attack, 1.0f, 0.0f};
  // The last frame of the event is exactly zero.
  ramps[2] = {releaseStart, frames, frames - 1, 0.0f, release > 1 ? -1.0f / (release - 1) : 0.0f};
  decayStep = envelope.decay > 0 ? std::exp(-1.0f / (envelope.decay * sampleRate)) : 1.0f;
}

}  // namespace sg::synth
