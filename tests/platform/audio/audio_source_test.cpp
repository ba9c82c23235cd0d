/*
 * Plays clips through an AudioSource on a game object and steps the engine at 60 frames a second
 * to see when they start, advance and end. The source holds one clip of its own, started by Play,
 * while PlayOneShot adds a separate voice on the device. The tests therefore look at the source
 * and, where both kinds sound, also at the device's count of playing voices.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"
#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class AudioSourceTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    Frame();
  }
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AOneShotClipPlaysForItsLengthScaledByPitch) {
  source->clip = Clips::Get(clip_names::kCountdownGo);
  ASSERT_TRUE(source->clip);
  const double length = source->clip->Length();
  source->SetPitch(2);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // At pitch 2 the clip lasts half its length. A 0.5 s clip would take 15 frames: it must still
  // play after 13 and be over after 16.
  const int halfFrames = int(std::ceil(length / 2 * 60));
  Frames(halfFrames - 2);
  EXPECT_TRUE(source->isPlaying());
  Frames(3);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopsRunUntilDisabledWhileOneShotsPlayOut) {
  source->clip = Clips::Get(clip_names::kCaseScroll);
  source->loop = true;
  source->Play();
  Frames(600);
  EXPECT_TRUE(source->isPlaying());
  source->PlayOneShot(Clips::Get(clip_names::kCountdownReady));
  EXPECT_EQ(AudioSystem::Get().device().PlayingCount(), 2);
  // Deactivating the object ends the source's looping voice at once, with no frame in between.
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(AudioSystem::Get().device().PlayingCount(), 1);  // the one-shot plays on
  // The cast drops a part of a frame, so two more frames make sure the one-shot has run out.
  Frames(int(Clips::Get(clip_names::kCountdownReady)->Length() * 60) + 2);
  EXPECT_EQ(AudioSystem::Get().device().PlayingCount(), 0);
}

// Pitch set while playing reaches the voice, also when set again to the same value or back.
TEST_F(AudioSourceTest, PitchChangesWhilePlayingReachTheVoice) {
  source->clip = Clips::Get(clip_names::kCaseScroll);
  source->loop = true;
  source->Play();
  const double frame = 1.0 / 60;
  const double length = source->clip->Length();
  const auto advancedBy = [&](int frames) {
    const double before = source->time();
    Frames(frames);
    // The playhead may wrap between the two readings, which would make the difference negative. In
    // a 1 s loop, going from 0.98 to 0.03 gives -0.95, and adding the length turns it into 0.05.
    return std::fmod(source->time() - before + length, length);
  };
  EXPECT_NEAR(advancedBy(3), 3 * frame, 1e-6);
  source->SetPitch(2);
  source->SetPitch(2);
  EXPECT_NEAR(advancedBy(3), 6 * frame, 1e-6);
  source->SetPitch(0.5f);
  EXPECT_NEAR(advancedBy(3), 1.5 * frame, 1e-6);
  source->SetPitch(2);
  source->SetPitch(0.5f);
  EXPECT_NEAR(advancedBy(3), 1.5 * frame, 1e-6);
  EXPECT_EQ(source->pitch(), 0.5f);
  source->SetVolume(0.25f);
  source->SetVolume(0.25f);
  EXPECT_EQ(source->volume(), 0.25f);
}

TEST_F(AudioSourceTest, UnknownClipsAndTheListenerVolumeAreHarmless) {
  EXPECT_EQ(Clips::Get("no such clip"), nullptr);
  source->clip = nullptr;
  // Playing without a clip must leave the source stopped.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  AudioListener::SetVolume(0);
  EXPECT_EQ(AudioListener::volume(), 0);
  // The listener volume is set through static calls, not on this source, so the test puts it back
  // to 1 itself.
  AudioListener::SetVolume(1);
}

}  // namespace
}  // namespace sg
