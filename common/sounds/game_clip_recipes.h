#pragma once

#include "platform/audio/synth/sample_buffer.h"

// One function per clip of the games, each deterministic: the same samples on every call. Loops
// (marked so in the table of game_clips.cpp) come back already seamless.
namespace sg::clip_recipes {

using synth::SampleBuffer;

// event_clips.cpp
SampleBuffer WinJingle();
SampleBuffer LoseSting();
SampleBuffer ConfettiPop();
SampleBuffer PowerUp();
SampleBuffer Jump();
SampleBuffer LandSoft();
SampleBuffer LandHeavy();
SampleBuffer LandLight();
SampleBuffer Splash();
SampleBuffer Whistle();
SampleBuffer LapDing();
SampleBuffer BombFuse();

// crowd_clips.cpp
SampleBuffer Cheer();
SampleBuffer CrowdLoop();

// impact_clips.cpp
SampleBuffer Explosion();
SampleBuffer Punch();
SampleBuffer Hit();
SampleBuffer CannonShot();
SampleBuffer TankShot();
SampleBuffer GunShot();

// vehicle_clips.cpp
SampleBuffer CarEngine();
SampleBuffer CarHorn1();
SampleBuffer CarHorn2();
SampleBuffer CarHorn3();
SampleBuffer Skid();
SampleBuffer WheelBump1();
SampleBuffer WheelBump2();

// music_clips.cpp
SampleBuffer MusicMenu();
SampleBuffer MusicRace();
SampleBuffer MusicParty();
SampleBuffer MusicTension();

}  // namespace sg::clip_recipes
