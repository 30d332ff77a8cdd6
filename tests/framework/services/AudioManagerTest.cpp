/*
 * Checks the audio manager against a real mixer and generated tones: two music channels that fade
 * into each other, a pool of fifty effect sources, and the band levels that reactive objects
 * follow. A request picks a channel or source and returns it; the tests then step the clock and
 * read the result back from the source and from the mixer's exposed volumes, where -80 dB stands
 * for silence. The band tests at the end follow the other path, from spectrum samples through the
 * analyser and the manager's smoothed values to an object's transform. Fades and stinger returns
 * need stepped time, so checks made right after a call see the state before any fade has moved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/Frames.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"
#include "framework/services/AudioManager.h"
#include "framework/services/EffectAmplitude.h"
#include "framework/services/GetAverageAmplitude.h"
#include "framework/services/MainSystem.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using Tolvan::AudioManager;
using Tolvan::Sfx;

class AudioManagerTest : public ::testing::Test {
 protected:
  // The manager is added to an inactive object and gets its mixer before activation, because
  // initialisation runs on activation and writes the channel volumes to that mixer. The volumes
  // are exposed at 0 dB so that a later -80 must have come from the manager.
  void SetUp() override {
    auto& assets = engine::AssetDatabase::Get();
    auto m = std::make_unique<engine::AudioMixer>();
    for (const char* g : {"Master", "Music0", "Music1", "Sfx"}) m->AddGroup(g);
    m->ExposeParameter("MasterPitch", 1.0f);
    m->ExposeParameter("SfxVolume", 0.0f);
    m->ExposeParameter("MusicVolume", 0.0f);
    m->ExposeParameter("Music0Volume", 0.0f);
    m->ExposeParameter("Music1Volume", 0.0f);
    mixer = static_cast<engine::AudioMixer*>(assets.Add("audio/TestMixer.json", std::move(m)));
    songA = Clip("audio/SongA.json", 20.0f);
    songB = Clip("audio/SongB.json", 20.0f);
    songC = Clip("audio/SongC.json", 20.0f);
    stinger = Clip("audio/Stinger.json", 1.0f);
    pop = Clip("audio/Pop.json", 1.0f);
    auto* object = engine::SceneObject::Create("AudioManager");
    object->SetActive(false);
    audio = object->AddComponent<AudioManager>();
    audio->_mixer = mixer;
    object->SetActive(true);
  }

  static AudioClip* Clip(const std::string& path, float seconds) {
    return static_cast<AudioClip*>(
        engine::AssetDatabase::Get().Add(path, AudioClip::Tone("", 440.0f, seconds, 8000)));
  }
  // A parameter that the mixer does not expose fails the test under its name but does not stop it;
  // the 0 returned then would otherwise read as full volume.
  float Exposed(const char* name) const {
    float v = 0.0f;
    EXPECT_TRUE(mixer->GetFloat(name, v)) << name;
    return v;
  }
  // Seconds on the stepped clock (30 frames a second).
  void RunSeconds(float seconds) { testsupport::RunSeconds(engine, seconds); }

  // Declared first, so it is destroyed last, after the plain pointers below have gone out of use.
  engine::Engine engine;
  engine::AudioMixer* mixer = nullptr;
  AudioClip* songA = nullptr;
  AudioClip* songB = nullptr;
  AudioClip* songC = nullptr;
  AudioClip* stinger = nullptr;
  AudioClip* pop = nullptr;
  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, InitBuildsSilentMusicChannelsAndFiftyEffectSources) {
  ASSERT_TRUE(audio->IsInitialized());
  EXPECT_FLOAT_EQ(Exposed("Music0Volume"), -80.0f);
  EXPECT_FLOAT_EQ(Exposed("Music1Volume"), -80.0f);
  EXPECT_EQ(audio->musicChannel(0)->sceneObject()->name(), "MusicChannel 0");
  EXPECT_EQ(audio->musicChannel(1)->outputAudioMixerGroup(), mixer->group("Music1"));
  EXPECT_TRUE(audio->musicChannel(0)->loop);
  for (int i = 0; i < AudioManager::_kNumSfxChannels; ++i) {
    ASSERT_NE(audio->sfxChannel(i), nullptr) << i;
    EXPECT_EQ(audio->sfxChannel(i)->outputAudioMixerGroup(), mixer->group("Sfx"));
    EXPECT_FALSE(audio->sfxChannel(i)->isPlaying());
  }
}

// A missing parameter does not stop initialisation: it costs one log line for that channel, and
// the manager still counts as initialised.
TEST_F(AudioManagerTest, AMixerWithoutTheChannelVolumeLogsTheSetUpError) {
  auto m = std::make_unique<engine::AudioMixer>();
  for (const char* g : {"Master", "Music0", "Music1", "Sfx"}) m->AddGroup(g);
  // Only channel 0 gets its volume parameter, so exactly one of the two channels can complain.
  m->ExposeParameter("Music0Volume", 0.0f);
  auto* bare = static_cast<engine::AudioMixer*>(engine::AssetDatabase::Get().Add("audio/Bare.json", std::move(m)));
  engine::LogCapture log;
  auto* object = engine::SceneObject::Create("Other");
  object->SetActive(false);
  auto* other = object->AddComponent<AudioManager>();
  other->_mixer = bare;
  object->SetActive(true);
  EXPECT_TRUE(other->IsInitialized());
  EXPECT_EQ(log.Count("Error setting volume on exposed param Music1Volume"), 1);
  EXPECT_EQ(log.Count("Error setting volume on exposed param Music0Volume"), 0);
}

TEST_F(AudioManagerTest, MusicSwitchesChannelsFadesAndResumes) {
  AudioSource* first = audio->PlayMusic(songA, 0.5f, true, 0.0f, false);
  EXPECT_EQ(first, audio->musicChannel(0)) << "channel 0 is silent, so it counts as the new one";
  RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(Exposed("Music0Volume"), 0.0f);
  // Taken about 1 s into song A, just before the switch to song B; the resume further down is
  // measured against it.
  const float positionA = first->time();

  // Fade, loop and offset all differ from the first call, yet the running clip keeps its position
  // and its looping.
  EXPECT_EQ(audio->PlayMusic(songA, 3.0f, false, 5.0f, false), first) << "the same clip changes nothing";
  EXPECT_FLOAT_EQ(first->time(), positionA);
  EXPECT_TRUE(first->loop);

  AudioSource* second = audio->PlayMusic(songB, 0.5f, false, 2.0f, false);
  EXPECT_EQ(second, audio->musicChannel(1));
  EXPECT_FLOAT_EQ(second->time(), 2.0f) << "started at the offset";
  // Right after the call no time has passed for the fade, so the new clip is not reported as
  // playing until the channels have crossed over.
  EXPECT_FALSE(audio->IsPlayingMusicClip(songB)) << "channel 0 counts as current while it fades out";
  RunSeconds(1.0f);
  EXPECT_TRUE(audio->IsPlayingMusicClip(songB));
  EXPECT_FALSE(first->isPlaying()) << "the old channel fades out and stops";
  EXPECT_FLOAT_EQ(Exposed("Music0Volume"), -80.0f);
  EXPECT_FLOAT_EQ(Exposed("Music1Volume"), 0.0f);

  AudioSource* third = audio->PlayMusic(songC, -1.0f, true, 0.0f, true);
  EXPECT_EQ(third, audio->musicChannel(0));
  // Song A ran on for the length of its 0.5 s fade-out, but the resume position is the one at the
  // moment of the switch, so it is `positionA` and not half a second more. It applies although
  // song C is a different clip.
  EXPECT_NEAR(third->time(), positionA, 1e-3f) << "resumes where the music stood at the last switch";
  engine.Step();
  EXPECT_FLOAT_EQ(Exposed("Music0Volume"), 0.0f) << "a negative fade time ends at the first step";
  EXPECT_FALSE(second->isPlaying());
  // Three entries for four requests: the repeated one for song A is not counted.
  EXPECT_EQ(audio->musicPlayed().size(), 3u);
}

TEST_F(AudioManagerTest, StopPauseAndResumeMusic) {
  // Shortened so that a stop over the default time can be watched at 0.25 s and again at 0.75 s.
  audio->_defaultFadeTime = 0.5f;
  audio->PlayMusic(songA, 0.0f, true, 0.0f, false);
  RunSeconds(1.0f);
  EXPECT_TRUE(audio->AnyMusicIsBeingPlayed());
  EXPECT_NEAR(audio->GetMusicCurrentTime(), 1.0f, 0.05f);
  // Pausing only fades the channel to -80 dB. The source keeps running, so the music counts as
  // being played and its position moves on.
  audio->PauseMusic();
  RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(Exposed("Music0Volume"), -80.0f);
  EXPECT_TRUE(audio->AnyMusicIsBeingPlayed()) << "paused music runs on silent";
  audio->ResumeMusic();
  RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(Exposed("Music0Volume"), 0.0f);
  // Here a negative time means the default fade time, unlike in PlayMusic, where it ends the fade
  // at the first step.
  audio->StopMusic(-1.0f);
  RunSeconds(0.25f);
  EXPECT_TRUE(audio->AnyMusicIsBeingPlayed()) << "still fading over the default time";
  RunSeconds(0.5f);
  EXPECT_FALSE(audio->AnyMusicIsBeingPlayed());
  EXPECT_FLOAT_EQ(audio->GetMusicCurrentTime(), 0.0f);
}

// What plays once a one-second stinger is over, after `before`.
enum class Before { NoMusicEver, MusicThenStop, Music };

// Runs the same stinger over three histories, because what has to come back afterwards depends on
// what the music channels held before it.
class StingerTest : public AudioManagerTest, public ::testing::WithParamInterface<Before> {};

// The stinger lasts 1 s and the test runs 1.5 s, so whatever returns has played for about 0.5 s
// when it is checked. With running music that gives 2.0 + 0.5 = 2.5 s; the stinger's own second is
// not added. After a stop it gives 0 + 0.5 = 0.5 s.
TEST_P(StingerTest, GivesThePreviousMusicBack) {
  const Before before = GetParam();
  if (before != Before::NoMusicEver) {
    audio->PlayMusic(songA, 0.0f, true, 0.0f, false);
    RunSeconds(2.0f);
  }
  if (before == Before::MusicThenStop) {
    audio->StopMusic(0.0f);
    RunSeconds(0.5f);
  }
  AudioSource* channel = audio->PlayStinger(stinger, 0.0f, 0.0f, false);
  EXPECT_TRUE(audio->IsPlayingMusicClip(stinger));
  EXPECT_FALSE(channel->loop);
  RunSeconds(1.5f);
  switch (before) {
    // With nothing to give back, the channels simply fall silent.
    case Before::NoMusicEver: EXPECT_FALSE(audio->AnyMusicIsBeingPlayed()); break;
    case Before::MusicThenStop:
      // The stopped channel stood at its start when the stinger took over.
      EXPECT_TRUE(audio->IsPlayingMusicClip(songA));
      EXPECT_NEAR(audio->musicPlaying()->time(), 0.5f, 0.1f);
      break;
    case Before::Music:
      EXPECT_TRUE(audio->IsPlayingMusicClip(songA));
      EXPECT_TRUE(audio->musicPlaying()->loop);
      EXPECT_NEAR(audio->musicPlaying()->time(), 2.5f, 0.1f) << "back where it stood";
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StingerTest,
                         ::testing::Values(Before::NoMusicEver, Before::MusicThenStop, Before::Music));

TEST_F(AudioManagerTest, AnotherMusicRequestCancelsTheStingerReturn) {
  audio->PlayMusic(songA, 0.0f, true, 0.0f, false);
  RunSeconds(0.5f);
  audio->PlayStinger(stinger, 0.0f, 0.0f, false);
  RunSeconds(0.3f);
  // Comes 0.3 s into the stinger, while its return to song A is still due in 0.7 s. The 2 s that
  // follow go past that point, so a return that was not cancelled would replace song B.
  audio->PlayMusic(songB, 0.0f, true, 0.0f, false);
  RunSeconds(2.0f);
  EXPECT_TRUE(audio->IsPlayingMusicClip(songB));
}

// A full pool gives nullptr and one log line. No playing effect is cut off to make room, and the
// refused request is not counted in sfxPlayed().
TEST_F(AudioManagerTest, TheFiftyFirstEffectIsRefused) {
  // No step happens in this loop, so not one of the 1 s clips can end and free its source early.
  for (int i = 0; i < AudioManager::_kNumSfxChannels; ++i) ASSERT_NE(audio->PlaySfx(pop, false), nullptr) << i;
  engine::LogCapture log;
  EXPECT_EQ(audio->PlaySfx(songA, false), nullptr);
  EXPECT_EQ(log.Count("PlaySfx: not enough sfx channels"), 1);
  for (int i = 0; i < AudioManager::_kNumSfxChannels; ++i) EXPECT_EQ(audio->sfxChannel(i)->clip(), pop);
  EXPECT_EQ(audio->sfxPlayed(), AudioManager::_kNumSfxChannels);
  audio->StopAllSfx();
  EXPECT_FALSE(audio->IsPlayingSfx(pop));
  // Stopping everything makes the sources available again at once, without a step in between.
  EXPECT_NE(audio->PlaySfx(songA, true), nullptr);
}

// A refusal by this check differs from a full pool: the caller gets a source that is not playing,
// not nullptr, so testing the pointer alone does not tell whether the sound started.
TEST_F(AudioManagerTest, TheConsecutiveSfxWindow) {
  Sfx sfx;
  sfx._audioClip = pop;
  sfx._props._checkConsecutiveSfx = true;
  EXPECT_TRUE(audio->PlayCustomSfx(&sfx, nullptr, nullptr)->isPlaying());
  EXPECT_TRUE(audio->PlayCustomSfx(&sfx, nullptr, nullptr)->isPlaying());
  AudioSource* third = audio->PlayCustomSfx(&sfx, nullptr, nullptr);
  ASSERT_NE(third, nullptr);
  EXPECT_FALSE(third->isPlaying()) << "two copies under 0.2 s refuse a third";
  // Props passed to the call replace the effect's own, so the check that `sfx` asks for does not
  // apply here.
  Sfx::SfxProps unchecked;
  EXPECT_TRUE(audio->PlayCustomSfx(&sfx, &unchecked, nullptr)->isPlaying()) << "custom props without the check";
  // The clips last 1 s and are still sounding after 0.25 s. It is their age, now over 0.2 s, and
  // not their end that lets the next copy play.
  RunSeconds(0.25f);
  EXPECT_TRUE(audio->PlayCustomSfx(&sfx, nullptr, nullptr)->isPlaying()) << "the copies are past the window";
}

TEST_F(AudioManagerTest, CustomPropsLoopPitchAndVolume) {
  Sfx sfx;
  sfx._audioClip = pop;
  Sfx::SfxProps props;
  props._loop = true;
  props._randomPitched = true;
  // Equal bounds leave the random pitch a single possible value, which makes it testable.
  props._minPitch = 1.5f;
  props._maxPitch = 1.5f;
  props._maxVolume = 0.25f;
  AudioSource* source = audio->PlayCustomSfx(&sfx, &props, nullptr);
  EXPECT_TRUE(source->loop);
  EXPECT_FLOAT_EQ(source->pitch, 1.5f);
  EXPECT_FLOAT_EQ(source->volume, 0.25f);
  props._maxVolume = 0.0f;
  // Again a source comes back that is not playing, as with a refused consecutive copy.
  EXPECT_FALSE(audio->PlayCustomSfx(&sfx, &props, nullptr)->isPlaying()) << "a silent volume does not play";
  audio->ModifyPitchSfx(pop, 0.5f, source);
  audio->ModifyVolumeSfx(pop, 0.75f, source);
  EXPECT_FLOAT_EQ(source->pitch, 0.5f);
  EXPECT_FLOAT_EQ(source->volume, 0.75f);
  // The source is passed along, but the change only applies while it holds the given clip.
  audio->ModifyPitchSfx(songA, 2.0f, source);
  EXPECT_FLOAT_EQ(source->pitch, 0.5f) << "another clip leaves the source alone";
}

// A stop with a fade returns the source and lets it sound until the fade ends, though IsPlayingSfx
// stops counting it at once. Half-way through the 0.5 s fade the volume has gone from 1 to about
// 0.5.
TEST_F(AudioManagerTest, StopSfxFadesOutOrStopsAtOnce) {
  AudioSource* source = audio->PlaySfx(songA, false);
  EXPECT_TRUE(audio->IsPlayingSfx(songA));
  EXPECT_EQ(audio->StopSfx(songA, 0.5f, nullptr), source);
  EXPECT_FALSE(audio->IsPlayingSfx(songA)) << "a fading copy does not count";
  EXPECT_TRUE(source->isPlaying());
  RunSeconds(0.25f);
  EXPECT_NEAR(source->volume, 0.5f, 0.05f);
  RunSeconds(0.3f);
  EXPECT_FALSE(source->isPlaying());
  // -1 says that no copy is playing, which keeps it apart from a copy standing at 0 s.
  EXPECT_FLOAT_EQ(audio->GetSfxTime(songA), -1.0f);

  audio->PlaySfx(songB, true);
  RunSeconds(0.5f);
  EXPECT_NEAR(audio->GetSfxTime(songB), 0.5f, 0.05f);
  EXPECT_NE(audio->StopSfx(songB, -1.0f, nullptr), nullptr);
  EXPECT_FALSE(audio->IsPlayingSfx(songB)) << "a negative time stops at once";
  // Nothing is left to stop, so there is no source to return.
  EXPECT_EQ(audio->StopSfx(songB, -1.0f, nullptr), nullptr);
}

// The conversion is 20 × log10 of the volume, so 0.5 gives -6.02 dB, with the input capped at 1.
// At 0.001 and below it drops straight to -80: 0.0011 still gives -59.17, but 0.001 does not give
// the -60 of the formula.
TEST_F(AudioManagerTest, DecibelConversions) {
  struct Case {
    float linear;
    float decibels;
  };
  for (const Case& c : {Case{1.0f, 0.0f}, Case{0.5f, -6.0206f}, Case{0.1f, -20.0f}, Case{0.0011f, -59.17f},
                        Case{0.001f, -80.0f}, Case{0.0f, -80.0f}, Case{-1.0f, -80.0f}, Case{2.0f, 0.0f}}) {
    EXPECT_NEAR(AudioManager::LinearToDecibels(c.linear), c.decibels, 0.01f) << c.linear;
    // Only values above 0.001 and up to 1 survive the round trip; the others were clamped on the
    // way in.
    if (c.linear > 0.001f && c.linear <= 1.0f) {
      EXPECT_NEAR(AudioManager::DecibelsToLinear(AudioManager::LinearToDecibels(c.linear)), c.linear, 1e-5f);
    }
  }
  audio->SetGlobalFXVolume(0.5f);
  EXPECT_NEAR(Exposed("SfxVolume"), -6.0206f, 1e-3f);
  EXPECT_NEAR(audio->GetGlobalFXVolume(), 0.5f, 1e-5f);
  audio->SetGlobalMusicVolume(0.0f);
  EXPECT_FLOAT_EQ(Exposed("MusicVolume"), -80.0f);
  // A volume set to 0 does not read back as 0: it is stored as -80 dB, and 10^(-80/20) is 0.0001.
  // Code that asks whether the music is muted must not compare with zero.
  EXPECT_NEAR(audio->GetGlobalMusicVolume(), 0.0001f, 1e-6f);
  audio->SetGeneralPitch(2.0f);
  EXPECT_FLOAT_EQ(Exposed("MasterPitch"), 2.0f);
}

TEST_F(AudioManagerTest, RandomSfxPicksAmongItsClips) {
  Tolvan::RandomSfx random;
  random._audioClips = {pop, songA};
  // The pick is random, so the loop checks what holds for every draw: it comes from the list, and
  // lastClip records it.
  for (int i = 0; i < 20; ++i) {
    AudioClip* picked = random.Pick();
    EXPECT_TRUE(picked == pop || picked == songA);
    EXPECT_EQ(random.lastClip.get(), picked);
  }
  AudioSource* source = audio->PlayRandomSfx(&random, nullptr);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->clip(), random.lastClip.get());
}

TEST(AudioClipAsset, AClipAssetIsAToneOrAFile) {
  engine::Engine engine;
  std::string error;
  // The clip takes its name from the path, without folder and extension.
  auto tone = AudioClip::Load("audio/Beep.json", nlohmann::json::parse(R"({"kind": "AudioClip", "tone": {"hertz": 440, "seconds": 0.5}})"), error);
  ASSERT_NE(tone, nullptr) << error;
  EXPECT_EQ(tone->name(), "Beep");
  EXPECT_NEAR(static_cast<AudioClip*>(tone.get())->length(), 0.5f, 1e-3f);
  for (const char* bad : {R"({"kind": "AudioClip"})", R"({"kind": "AudioClip", "tone": {"hertz": -1, "seconds": 1}})",
                          R"({"kind": "AudioClip", "file": "audio/none.wav"})", R"({"kind": "AudioClip", "volume": 1})"}) {
    // Cleared on each round so that every rejected asset has to bring its own message.
    error.clear();
    EXPECT_EQ(AudioClip::Load("audio/Bad.json", nlohmann::json::parse(bad), error), nullptr) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// Follows the analyser from raw samples to levels between 0 and 1. Each band is divided by its
// loudest value so far, so the order of the Analyse() calls matters: every call can raise a
// maximum that later ones are measured against.
TEST(MusicBands, TheBandMathsOnASyntheticSpectrum) {
  engine::Engine engine;
  auto* analyser = engine::SceneObject::Create("Analyser")->AddComponent<GetAverageAmplitude>();
  // All maxima are still zero here, so a plain division would be 0/0. NaN equals nothing, itself
  // included, so the comparison below would catch it.
  analyser->Analyse();
  for (float v : analyser->_audioBand) EXPECT_EQ(v, 0.0f) << "silence since the start reads 0, not NaN";
  EXPECT_EQ(analyser->_AmplitudeL, 0.0f);

  std::vector<float> bands;
  std::vector<float> flat(512, 1.0f);
  GetAverageAmplitude::FrequencyBands(flat, flat, bands);
  // Band 0 sums 2 × (1 + 2) over 2 samples.
  EXPECT_FLOAT_EQ(bands[0], 10.0f * 6.0f / 2.0f);
  // Band 7 starts after the 254 samples of the lower bands, so its weights run from 255 to 512.
  // The divisor is 512, the count of samples up to the end of the band, and not the band's own
  // 258.
  EXPECT_FLOAT_EQ(bands[7], 10.0f * 2.0f * float((255 + 512) * 258 / 2) / 512.0f) << "band 7 takes 258 samples";

  analyser->_samplesLeft.assign(512, 0.0f);
  analyser->_samplesRight.assign(512, 0.0f);
  analyser->_samplesLeft[0] = analyser->_samplesLeft[1] = 1.0f;
  analyser->_samplesLeft[100] = 1.0f;  // band 5 (62..125)
  analyser->Analyse();
  // On the first sound a band is its own maximum, so it reads 1 whatever its strength. The
  // numbered fields count from 1: _Amplitude1 is band 0 and _Amplitude6 is band 5.
  EXPECT_FLOAT_EQ(analyser->_Amplitude1, 1.0f);
  EXPECT_FLOAT_EQ(analyser->_AmplitudeL, 1.0f);
  analyser->_samplesLeft[100] = 0.0f;
  analyser->Analyse();
  EXPECT_FLOAT_EQ(analyser->_Amplitude6, 0.0f) << "band 5 is silent once its maximum is positive";
  EXPECT_GT(analyser->_amplitudeBuffer6, 0.0f) << "the slow level falls step by step";
  // One falling call has made the step 0.005 × 1.2 = 0.006.
  EXPECT_FLOAT_EQ(analyser->_bufferDecrease[5], 0.005f * 1.2f);
  EXPECT_FLOAT_EQ(analyser->_AmplitudeH, 0.0f);

  analyser->_samplesLeft[0] = analyser->_samplesLeft[1] = 0.5f;
  analyser->Analyse();
  // The maximum of band 0 stays from the louder call, so half the input gives 0.5 and not 1 again.
  EXPECT_FLOAT_EQ(analyser->_Amplitude1, 0.5f) << "relative to the loudest level so far";
  EXPECT_LT(analyser->_AmplitudeL, 1.0f);
}

// Calls UpdateBands directly and never steps the engine, so levels written into the analyser by
// hand stay as they are.
TEST_F(AudioManagerTest, BandValuesAreSmoothedWithinTheirRange) {
  audio->UpdateBands(1.0f / 30.0f);
  EXPECT_EQ(audio->valueL, 0.0f) << "no music started: the values stay";
  audio->PlayMusic(songA, 0.0f, true, 0.0f, false);
  auto* analyser = audio->musicPlaying()->sceneObject()->GetComponent<GetAverageAmplitude>();
  ASSERT_NE(analyser, nullptr);
  audio->UpdateBands(1.0f / 30.0f);
  // One call of 1/30 s covers a third of the way to the target: from 0 towards the minimum of 0.1
  // that is 0.0333.
  EXPECT_NEAR(audio->valueL, 0.1f / 3.0f, 1e-6f) << "silence reads the minimum, smoothed";
  for (int i = 0; i < 200; ++i) audio->UpdateBands(1.0f / 30.0f);
  EXPECT_NEAR(audio->valueL, audio->valueMin, 1e-5f);
  EXPECT_NEAR(audio->valueT, 0.1f, 1e-5f);

  analyser->_amplitudeBufferL = 1.0f;
  analyser->_amplitudeBuffer3 = 1.0f;
  for (int i = 0; i < 3; ++i) audio->UpdateBands(1.0f / 30.0f);
  // Share of the range from 0.1 to 1 covered in three calls. Each leaves two thirds of the
  // distance, so 1 - 8/27 is about 0.70.
  const float covered = (audio->valueL - 0.1f) / 0.9f;
  EXPECT_NEAR(covered, 1.0f - std::pow(2.0f / 3.0f, 3.0f), 1e-4f) << "about 70 percent after 0.1 s";
  EXPECT_FLOAT_EQ(audio->value3, audio->valueL);
  // The total weighs the three groups 0.6, 0.3 and 0.1; the other two still rest at the minimum of
  // 0.1.
  EXPECT_NEAR(audio->valueT, audio->valueL * 0.6f + 0.1f * 0.3f + 0.1f * 0.1f, 1e-5f);
  // The buffered level is left at 1, so a fall to the minimum shows that the direct level is being
  // read.
  audio->bBuffer = false;
  analyser->_AmplitudeL = 0.0f;
  for (int i = 0; i < 200; ++i) audio->UpdateBands(1.0f / 30.0f);
  EXPECT_NEAR(audio->valueL, 0.1f, 1e-5f) << "the direct value when not buffered";
}

TEST_F(AudioManagerTest, ReactiveObjects) {
  using Tolvan::EffectAmplitude;
  using Tolvan::EffectAmplitudeBand;
  using Tolvan::EffectAmplitudeType;
  // Reactive objects find their levels through the root service object, so it has to hold the
  // manager before the first step.
  engine::SceneObject::Create("MainSystem")->AddComponent<Tolvan::MainSystem>()->_audioManager = audio;
  // No music has started, so stepping the engine leaves these hand-set values alone.
  audio->valueT = 0.25f;
  audio->valueH = 0.5f;
  audio->value8 = 0.75f;
  struct BandCase {
    int band;
    float expected;
  };
  // Value 11 reads the eighth band, while 12 and -1 read the total, just as 0 does.
  for (const BandCase& c : {BandCase{0, 0.25f}, BandCase{1, 0.5f}, BandCase{11, 0.75f}, BandCase{12, 0.25f},
                            BandCase{-1, 0.25f}})
    EXPECT_FLOAT_EQ(EffectAmplitude::BandValue(*audio, EffectAmplitudeBand(c.band)), c.expected) << c.band;

  struct Case {
    EffectAmplitudeType type;
    engine::Vector3 position;
    engine::Vector3 scale;
  };
  // A level of 0.5 times 5 gives 2.5. posY adds it to 2 for 4.5, scaleX grows by 2.5 × 2 to 7, and
  // Scale multiplies all axes by 3.5, also to 7. These numbers are exact in binary, so plain
  // equality works.
  const engine::Vector3 p(1, 2, 3), sc(2, 2, 2);
  for (const Case& c : {Case{EffectAmplitudeType::posY, {1, 2 + 0.5f * 5, 3}, sc},
                        Case{EffectAmplitudeType::scaleX, p, {2 + 0.5f * 5 * 2, 2, 2}},
                        Case{EffectAmplitudeType::Scale, p, sc * (1 + 0.5f * 5)}}) {
    auto* object = engine::SceneObject::Create("Reactive");
    object->transform()->SetLocalPosition(p);
    object->transform()->SetLocalScale(sc);
    auto* reactive = object->AddComponent<EffectAmplitude>();
    reactive->effect = c.type;
    reactive->effectBand = EffectAmplitudeBand::bandH;
    engine.Step();
    EXPECT_EQ(object->transform()->localPosition(), c.position) << int(c.type);
    EXPECT_EQ(object->transform()->localScale(), c.scale) << int(c.type);
  }

  auto* bar = engine::SceneObject::Create("Bar");
  for (int i = 0; i < 10; ++i) engine::SceneObject::Create("Cube", bar->transform());
  auto* cubes = bar->AddComponent<EffectAmplitude>();
  cubes->effect = EffectAmplitudeType::BarCubes;
  engine.Step();
  cubes->Apply(0.55f);
  // The bar fills from the last child backwards: 0.55 covers five whole tenths, which switches on
  // children 5 to 9 and leaves 0 to 4 off.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bar->transform()->GetChild(i)->sceneObject()->activeSelf(), i >= 5) << i;
}

}  // namespace
