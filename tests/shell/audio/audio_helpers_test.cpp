/*
 * Drives the music, sound switch and countdown components frame by frame and reads the results
 * from the audio sources and the audio device. The fixture registers two scenes, one that builds a
 * music object and one that builds nothing, so that tests can load them and see what survives. The
 * fade tests sample the volume after each frame and compare it with hand-worked steps at 60 frames
 * per second. BackgroundMusic::instance and SoundButtonManager::isSoundOpen are static state that
 * outlasts a single object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "shell/audio/background_music.h"
#include "shell/audio/c_audio_manager.h"
#include "shell/audio/coun_sounds.h"
#include "shell/audio/sound_button_manager.h"
#include "shell/audio/sound_manager.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

// The source gets its clip and volume before BackgroundMusic is added, so the component finds them
// in place. The fade test relies on this when it expects currentVolume to equal the volume given
// here.
GameObject* MusicObject(const char* name, float volume) {
  GameObject* go = GameObject::Create(name);
  auto* source = go->AddComponent<AudioSource>();
  source->clip = GameClips::Get(clip_names::kMusicMenu);
  source->SetVolume(volume);
  go->AddComponent<BackgroundMusic>();
  return go;
}

void MusicScene() {
  GameObject* go = MusicObject("AudioManager", 0.8f);
  go->AddComponent<CAudioManager>();
}

void EmptyScene() {}

class AudioHelpersTest : public testing::EngineFixture {
 protected:
  // Each scene is a name with the function that builds it. Load() turns the name into its build
  // index, so the order of this list does not matter to the tests.
  AudioHelpersTest() : EngineFixture({{"Music", MusicScene}, {"Empty", EmptyScene}}) {}
  void Load(const char* scene) {
    engine().LoadSceneNow(engine().BuildIndexOf(scene));
    Frame();
  }
  // The source's volume after each of `frames` frames.
  std::vector<float> VolumesOver(AudioSource& source, int frames) {
    // The frame runs before the reading, so element i holds the volume after i + 1 frames.
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      Frame();
      out.push_back(source.volume());
    }
    return out;
  }
};

TEST_F(AudioHelpersTest, MusicFadesOverHalfASecondOneStepPerFrame) {
  Load("Music");
  BackgroundMusic* music = BackgroundMusic::instance.get();
  ASSERT_NE(music, nullptr);
  AudioSource& source = *music->bgMusicAudiosource;
  EXPECT_FLOAT_EQ(music->currentVolume, 0.8f);
  EXPECT_TRUE(source.loop);

  // At 60 frames per second a step is 1/30 of the way: 30 frames from one end to the other.
  music->FadeMusic(false);
  const std::vector<float> out = VolumesOver(source, 32);
  // Element 0 is one step down: 0.8 * 29/30 = 0.773. Element 14 is 15 steps, half way, at 0.4.
  // Element 28 has one step left, 0.027, and element 29 is the thirtieth step, which may miss zero
  // by a rounding error. The exact zero is checked two frames later.
  EXPECT_NEAR(out[0], 0.8f * (1 - 1 / 30.0f), 1e-4);
  EXPECT_NEAR(out[14], 0.8f * 0.5f, 1e-4);
  EXPECT_NEAR(out[28], 0.8f / 30.0f, 1e-3);
  EXPECT_NEAR(out[29], 0, 1e-5);
  EXPECT_FLOAT_EQ(out[31], 0);
  for (size_t i = 1; i < out.size(); ++i)
    EXPECT_LE(out[i], out[i - 1]);

  music->FadeMusic(true);
  const std::vector<float> in = VolumesOver(source, 31);
  EXPECT_NEAR(in[0], 0.8f / 30.0f, 1e-4);
  EXPECT_NEAR(in[14], 0.4f, 1e-4);
  EXPECT_NEAR(in[29], 0.8f, 1e-5);
  EXPECT_FLOAT_EQ(in[30], 0.8f);
}

TEST_F(AudioHelpersTest, ANewFadeReplacesARunningOne) {
  Load("Music");
  BackgroundMusic* music = BackgroundMusic::instance.get();
  AudioSource& source = *music->bgMusicAudiosource;
  music->FadeMusic(false);
  // Ten of the thirty steps, so the fade out is still running when the fade in is asked for. If
  // both kept running, the volume would be pulled both ways and fall on some frame. The loop
  // compares the samples of the fade in with one another, not with the volume before it.
  Frames(10);
  music->FadeMusic(true);
  const std::vector<float> in = VolumesOver(source, 30);
  for (size_t i = 1; i < in.size(); ++i)
    EXPECT_GE(in[i], in[i - 1]) << "the fade out is still fighting the fade in at frame " << i;
  EXPECT_FLOAT_EQ(in.back(), 0.8f);
}

TEST_F(AudioHelpersTest, FadesFollowGameTime) {
  Load("Music");
  BackgroundMusic* music = BackgroundMusic::instance.get();
  Time::SetTimeScale(0.5f);
  music->FadeMusic(false);
  // At half speed a frame covers 1/60 of the fade. After 58 frames 2/60 of 0.8 is left, about
  // 0.027, well above 0.005; a fade on real time would have ended after 30 frames. After 60 frames
  // it is done.
  const std::vector<float> out = VolumesOver(*music->bgMusicAudiosource, 60);
  EXPECT_GT(out[57], 0.005f);
  EXPECT_NEAR(out[59], 0, 1e-5);
}

TEST_F(AudioHelpersTest, PlayMusicStartsOnceAndTheKeptMusicObjectIsNeverDoubled) {
  Load("Music");
  BackgroundMusic* music = BackgroundMusic::instance.get();
  AudioSource& source = *music->bgMusicAudiosource;
  music->PlayMusic();
  Frames(30);
  const double position = source.time();
  // 30 frames are 0.5 s of playback; the lower bound leaves some slack for the start.
  EXPECT_GT(position, 0.4);
  music->PlayMusic();  // already playing: it does not restart
  EXPECT_DOUBLE_EQ(source.time(), position);

  // The music object survives a load, and a scene bringing its own copy keeps the first.
  Load("Empty");
  // The reference to the source was taken before the load and is valid only while the object
  // lives, so this must hold before the source is read again.
  ASSERT_NE(GameObject::Find("AudioManager"), nullptr);
  EXPECT_TRUE(source.isPlaying());
  Load("Music");
  // Load() has already run one frame; one more gives the scene's own copy time to go before the
  // count.
  Frame();
  EXPECT_EQ(GameObject::FindObjectsOfType<BackgroundMusic>().size(), 1u);
  EXPECT_EQ(BackgroundMusic::instance.get(), music);
}

TEST_F(AudioHelpersTest, SoundManagerLoopsItsBackgroundClip) {
  GameObject* go = GameObject::Create("bed");
  auto* manager = go->AddComponent<SoundManager>();
  // Source and clip are assigned after the component is added but before the first frame, and by
  // the end of that frame the clip must be playing.
  manager->audioSource = go->AddComponent<AudioSource>();
  manager->bg = GameClips::Get(clip_names::kMusicRace);
  Frame();
  EXPECT_TRUE(manager->audioSource->isPlaying());
  EXPECT_TRUE(manager->audioSource->loop);
  EXPECT_EQ(manager->audioSource->clip, manager->bg);
}

TEST_F(AudioHelpersTest, TheMusicSwitchLastsForTheRunAndIsNotStored) {
  // The switch is static, so the test sets its starting value instead of relying on what ran
  // before.
  SoundButtonManager::isSoundOpen = true;
  // Builds a complete switch with its own source and its own pair of on and off objects, so two of
  // them share nothing but the static flag.
  auto build = [] {
    GameObject* go = GameObject::Create("switch");
    auto* sw = go->AddComponent<SoundButtonManager>();
    auto* source = go->AddComponent<AudioSource>();
    source->clip = GameClips::Get(clip_names::kMusicMenu);
    source->loop = true;
    sw->audiosource = source;
    sw->soundOn = GameObject::Create("on");
    sw->soundOff = GameObject::Create("off");
    return sw;
  };
  SoundButtonManager* sw = build();
  Frame();
  EXPECT_TRUE(sw->audiosource->isPlaying());
  EXPECT_TRUE(sw->soundOn->activeSelf());
  EXPECT_FALSE(sw->soundOff->activeSelf());

  sw->SoundOnBtnClick();  // the "on" button turns the music off
  EXPECT_FALSE(SoundButtonManager::isSoundOpen);
  EXPECT_FALSE(sw->audiosource->isPlaying());
  EXPECT_FALSE(sw->soundOn->activeSelf());
  EXPECT_TRUE(sw->soundOff->activeSelf());
  EXPECT_TRUE(PlayerPrefs::store().entries().empty());

  // The next switch of the run starts silent.
  SoundButtonManager* next = build();
  Frame();
  EXPECT_FALSE(next->audiosource->isPlaying());
  EXPECT_TRUE(next->soundOff->activeSelf());
  next->SoundOffBtnClick();
  EXPECT_TRUE(SoundButtonManager::isSoundOpen);
  EXPECT_TRUE(next->audiosource->isPlaying());
}

TEST_F(AudioHelpersTest, CountdownVoicesSayGoOnlyAfterThree) {
  GameObject* go = GameObject::Create("countdown");
  auto* voices = go->AddComponent<CounSounds>();
  voices->audioSource = go->AddComponent<AudioSource>();
  voices->ready = Clips::Get(clip_names::kCountdownReady);
  voices->go = Clips::Get(clip_names::kCountdownGo);
  Frame();
  AudioDevice& device = AudioSystem::Get().device();
  // The two clips differ in length; a voice still playing after the shorter one tells which.
  const double readyLength = voices->ready->Length(), goLength = voices->go->Length();
  // With equal lengths both voices would end together and the check below could not tell them
  // apart.
  ASSERT_NE(readyLength, goLength);
  const ClipPtr& longer = readyLength > goLength ? voices->ready : voices->go;
  // Long enough for the shorter clip to end: a clip of 1 s gives 60 + 2 = 62 frames, the two extra
  // covering the rounding down.
  const int shortFrames = int(std::min(readyLength, goLength) * 60) + 2;
  for (int id : {1, 2, 3, 4, 5}) {
    voices->PlaySound(id);
    Frames(shortFrames);
    // True when the id should play the longer clip. If "go" is the longer one, id 4 gives true ==
    // true, so a voice is still playing, and id 2 gives false == true, so none is.
    const bool expectLonger = (id > 3) == (longer == voices->go);
    EXPECT_EQ(device.PlayingCount() == 1, expectLonger) << id;
    // A longer voice may still be running; it would be counted in the next round.
    device.StopAll();
    Frame();
  }
}

}  // namespace
}  // namespace sg
