#pragma once

#include "platform/audio/synth/sample_buffer.h"

// One function per interface clip, each deterministic: the same samples on every call. Loops
// (marked so in the clip library's table) come back already seamless.
namespace sg::clip_recipes {

using synth::SampleBuffer;

// interface_clips.cpp
SampleBuffer ButtonClick();
SampleBuffer BackClick();
SampleBuffer PanelOpen();
SampleBuffer Lock();
SampleBuffer Unlock();
SampleBuffer Coin();
SampleBuffer CountdownReady();
SampleBuffer CountdownGo();
SampleBuffer TimerWarning();
SampleBuffer CaseScroll();
SampleBuffer CaseOpen();

}  // namespace sg::clip_recipes
