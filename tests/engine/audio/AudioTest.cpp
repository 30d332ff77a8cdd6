/*
 * Steps an engine's clock with RunFrames and compares what audio sources, clips and mixers report
 * with values worked out in the test. A frame is 1/30 s, so after n frames a playing clip has
 * moved on by n / 30 seconds times its pitch, and multiplying by the clip's frequency gives the
 * sample position. Each test, or each case of a table, builds its own Engine before it creates
 * sources, so playback starts from time zero every time. Clips made in a test are owned by it,
 * while sources only receive raw pointers.
 */
#include <gtest/gtest.h>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "tests/support/Frames.h"
#include "tests/support/TempFolder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"

namespace {

using namespace engine;

using testsupport::RunFrames;

// Puts a source on a new scene object in the active scene. A null clip is allowed and leaves a
// source that can still play one-shots.
AudioSource* SourceWith(AudioClip* clip) {
  auto* source = SceneObject::Create("Source")->AddComponent<AudioSource>();
  source->SetClip(clip);
  return source;
}

TEST(AudioSpectrum, APureTonePeaksInItsBand) {
  struct Case {
    float hertz;
    FFTWindow window;
  };
  // With bins of about 43.07 Hz the peaks are expected near 10.2, 23.2, 116.1 and 2.8, so the
  // table covers the low end as well as the middle of the spectrum.
  const Case cases[] = {{440.0f, FFTWindow::Blackman},
                        {1000.0f, FFTWindow::Hanning},
                        {5000.0f, FFTWindow::Rectangular},
                        {120.0f, FFTWindow::BlackmanHarris}};
  for (const Case& c : cases) {
    Engine engine;
    auto tone = AudioClip::Tone("tone", c.hertz, 2.0f, 44100, 2);
    AudioSource* source = SourceWith(tone.get());
    source->Play();
    // 15 frames are 0.5 s, well inside the two-second tone, so the source is still playing when
    // the spectrum is taken.
    RunFrames(engine, 15);
    for (int channel : {0, 1}) {
      std::vector<float> spectrum(512);
      source->GetSpectrumData(spectrum, channel, c.window);
      const auto peak = std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin();
      // 512 bins over 0 .. 22050 Hz.
      const float binHz = 44100.0f / 2.0f / 512.0f;
      // The tolerance of 1.5 bins is needed because a tone rarely falls on a bin's centre: 440 Hz
      // lies at 10.2, but the peak index is a whole number.
      EXPECT_NEAR(float(peak), c.hertz / binHz, 1.5f) << c.hertz << " Hz, channel " << channel;
      // Compares the peak with a bin 40 places higher, held to the last index 511, to show that
      // the energy is concentrated and not merely largest there.
      EXPECT_GT(spectrum[size_t(peak)], 10.0f * spectrum[size_t(std::min<long>(511, peak + 40))]) << c.hertz << " Hz";
    }
  }
}

TEST(AudioSpectrum, SilenceAndBadSizes) {
  Engine engine;
  auto tone = AudioClip::Tone("tone", 440.0f, 1.0f);
  AudioSource* source = SourceWith(tone.get());
  // Filled with 7 so that a call that writes nothing cannot pass for silence.
  std::vector<float> spectrum(256, 7.0f);
  source->GetSpectrumData(spectrum, 0, FFTWindow::Blackman);
  EXPECT_EQ(*std::max_element(spectrum.begin(), spectrum.end()), 0.0f) << "a stopped source gives silence";
  LogCapture log;
  std::vector<float> odd(100, 7.0f);
  // 100 is not a power of two: the call logs the reason and leaves the buffer as it was, which the
  // 7 still in place shows.
  source->GetSpectrumData(odd, 0, FFTWindow::Blackman);
  EXPECT_TRUE(log.Contains("power of two"));
  EXPECT_EQ(odd[0], 7.0f);
}

// A clip whose two channels differ: a rising ramp on the left, a falling one on the right.
std::unique_ptr<AudioClip> StereoRamps(int frames) {
  std::vector<float> interleaved;
  // The ramps repeat after 100 and 37 frames, so the channels do not fall into step. Frame 250
  // gives 0.5 on the left and -28/37 on the right.
  for (int i = 0; i < frames; ++i) {
    interleaved.push_back(float(i % 100) / 100.0f);
    interleaved.push_back(-float(i % 37) / 37.0f);
  }
  return std::make_unique<AudioClip>("ramps", 2, 8000, std::move(interleaved));
}

// Asking for both channels at once gives, to the bit, what asking for each gives: a source whose
// clips all have one channel has its spectrum taken once, any other channel by channel.
TEST(AudioSpectrum, BothChannelsAtOnceAreEachChannelsOwn) {
  struct Case {
    const char* name;
    bool stereoClip;
    bool stereoShot;
    bool mute;
    size_t leftSize, rightSize;
  };
  const Case cases[] = {{"mono clip", false, false, false, 512, 512},
                        {"stereo clip", true, false, false, 512, 512},
                        {"mono clip, stereo one-shot", false, true, false, 512, 512},
                        {"muted", true, false, true, 512, 512},
                        {"sizes apart", false, false, false, 512, 256},
                        {"a bad size", false, false, false, 100, 100}};
  for (const Case& c : cases) {
    Engine engine;
    auto mono = AudioClip::Tone("tone", 440.0f, 2.0f, 8000);
    auto stereo = StereoRamps(16000);
    AudioSource* source = SourceWith(c.stereoClip ? stereo.get() : mono.get());
    source->loop = true;
    source->mute = c.mute;
    source->Play();
    RunFrames(engine, 10);
    // The one-shot starts after the clip has run for 10 frames and lasts 2 s, so it is still
    // sounding 5 frames later. It makes a source with a mono clip need both channels.
    if (c.stereoShot) source->PlayOneShot(stereo.get(), 0.5f);
    RunFrames(engine, 5);
    // All four buffers start with the same 7, so in the case of size 100 the pairs are equal only
    // if both forms of the call treat a refused size alike.
    std::vector<float> left(c.leftSize, 7.0f), right(c.rightSize, 7.0f);
    std::vector<float> left1(c.leftSize, 7.0f), right1(c.rightSize, 7.0f);
    source->GetSpectrumData(left, right, FFTWindow::Blackman);
    source->GetSpectrumData(left1, 0, FFTWindow::Blackman);
    source->GetSpectrumData(right1, 1, FFTWindow::Blackman);
    EXPECT_EQ(left, left1) << c.name;
    EXPECT_EQ(right, right1) << c.name;
    // Guards against both forms returning the same channel twice, which the comparisons above
    // would not notice. A muted source is left out, since its two channels are equally silent.
    if (c.stereoClip && !c.mute) {
      EXPECT_NE(left, right) << c.name << ": the channels differ";
    }
  }
}

// Each sample of the output is the clip's at the volume plus each one-shot's at the volume times
// its scale, from the clip's own channel; a muted source gives zeros.
TEST(AudioSource, TheOutputMixesTheClipAndItsOneShots) {
  Engine engine;
  auto stereo = StereoRamps(8000);
  auto blip = AudioClip::Tone("blip", 880.0f, 1.0f, 8000);
  AudioSource* source = SourceWith(stereo.get());
  source->volume = 0.8f;
  source->Play();
  RunFrames(engine, 3);
  source->PlayOneShot(blip.get(), 0.5f);
  RunFrames(engine, 6);
  const double position = source->timeSamples();
  // The one-shot began 3 frames after the clip, so it has its own position: 6 frames at 8000 Hz
  // make 1600 samples, while the clip stands near 2400.
  const double shotPosition = 6.0 / 30.0 * 8000.0;
  for (int channel : {0, 1}) {
    std::vector<float> out(512);
    source->GetOutputData(out, channel);
    for (int i = 0; i < int(out.size()); ++i) {
      // The buffer holds the samples that lead up to the play position, oldest first. With 512
      // values and a position of 2400, index 0 is frame 1888 and index 511 is frame 2399.
      const int frame = int(std::floor(position - double(int(out.size()) - i)));
      const int shotFrame = int(std::floor(shotPosition - double(int(out.size()) - i)));
      const float expected = 0.0f + stereo->Sample(frame, channel) * 0.8f + blip->Sample(shotFrame, 0) * 0.8f * 0.5f;
      ASSERT_NEAR(out[size_t(i)], expected, 1e-6f) << "channel " << channel << ", sample " << i;
    }
  }
  source->mute = true;
  std::vector<float> out(512, 7.0f);
  source->GetOutputData(out, 0);
  // Largest and smallest both zero means that every one of the prefilled values was overwritten.
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
  EXPECT_EQ(*std::min_element(out.begin(), out.end()), 0.0f);
}

// The window before the play position of a looped tone, once it has wrapped round the clip's end,
// holds the clip's last samples and then its first, each the tone's value at its frame.
TEST(AudioSource, TheOutputOfALoopedToneWrapsRoundItsEnd) {
  Engine engine;
  const int frequency = 8000;
  auto tone = AudioClip::Tone("tone", 440.0f, 1.0f, frequency);
  AudioSource* source = SourceWith(tone.get());
  source->loop = true;
  source->Play();
  // 31 frames are 8266.67 samples, which the loop brings back to about 266.67. The window of 2048
  // therefore starts near frame 6218, runs to 7999 and goes on from 0 to 265.
  RunFrames(engine, 31);
  const double position = source->timeSamples();
  ASSERT_LT(position, 1024.0) << "the loop has started again";
  std::vector<float> out(2048);
  source->GetOutputData(out, 0);
  for (int i = 0; i < int(out.size()); ++i) {
    // fmod keeps the sign of its first argument, so one clip length is added first to keep frames
    // before the wrap from coming out negative.
    const double frame = std::fmod(position - double(int(out.size()) - i) + frequency, double(frequency));
    const int at = int(std::floor(frame));
    const float expected = 0.5f * float(std::sin(2.0 * 3.14159265358979323846 * 440.0 * at / frequency));
    // The comparison is exact, so the expected value must be built with the same steps: sine in
    // double, then narrowed to float, then halved.
    ASSERT_EQ(out[size_t(i)], expected) << "sample " << i << ", frame " << at;
  }
}

TEST(AudioSource, AOneShotEndsAndALoopGoesOnOverTheSteppedClock) {
  Engine engine;
  auto shortClip = AudioClip::Tone("blip", 880.0f, 0.5f);
  auto longClip = AudioClip::Tone("song", 220.0f, 1.0f, 22050);
  AudioSource* sfx = SourceWith(nullptr);
  sfx->PlayOneShot(shortClip.get(), 0.5f);
  AudioSource* music = SourceWith(longClip.get());
  music->loop = true;
  music->Play();
  EXPECT_TRUE(sfx->isPlaying());
  RunFrames(engine, 12);  // 0.4 s
  EXPECT_TRUE(sfx->isPlaying());
  // The position is kept in the clip's own rate: 0.4 s at 22050 Hz is sample 8820.
  EXPECT_NEAR(music->time(), 0.4f, 1e-3f);
  EXPECT_NEAR(music->timeSamples(), 0.4 * 22050, 1.0);
  RunFrames(engine, 6);  // 0.6 s
  EXPECT_FALSE(sfx->isPlaying()) << "the half-second one-shot is over";
  RunFrames(engine, 15);  // 1.1 s
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.1f, 1e-3f) << "the loop started again";
  music->pitch = 2.0f;
  RunFrames(engine, 3);
  // Three frames are 0.1 s of real time; at pitch 2 the clip moves 0.2 s, from 0.1 to 0.3.
  EXPECT_NEAR(music->time(), 0.3f, 1e-3f) << "twice the pitch, twice the pace";
  music->Pause();
  RunFrames(engine, 10);
  EXPECT_FALSE(music->isPlaying());
  // Pausing keeps the position, unlike Stop below, which takes it back to zero.
  EXPECT_NEAR(music->time(), 0.3f, 1e-3f);
  music->UnPause();
  EXPECT_TRUE(music->isPlaying());
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->time(), 0.0f);
  music->loop = false;
  music->pitch = 1.0f;
  music->Play();
  RunFrames(engine, 31);
  EXPECT_FALSE(music->isPlaying()) << "without looping it ends with the clip";
}

TEST(AudioSource, APlayDelayedWaitsAndTimeFollowsTheRealClock) {
  Engine engine;
  auto clip = AudioClip::Tone("song", 220.0f, 2.0f);
  AudioSource* source = SourceWith(clip.get());
  source->PlayDelayed(0.5f);
  Time::SetTimeScale(0.0f);
  RunFrames(engine, 9);  // 0.3 s
  // A source counts as playing while it waits out its delay, though its time stays at zero. At 0.6
  // s the delay of 0.5 s is over and 0.1 s has been heard.
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  RunFrames(engine, 9);  // 0.6 s
  EXPECT_NEAR(source->time(), 0.1f, 1e-3f) << "sound runs on while the game is paused";
}

TEST(AudioSource, AClipAtAPointPlaysOnceAndIsRemoved) {
  Engine engine;
  auto clip = AudioClip::Tone("bang", 100.0f, 0.3f);
  auto* listener = SceneObject::Create("Ears");
  listener->AddComponent<AudioListener>();
  AudioSource::PlayClipAtPoint(clip.get(), {0, 0, 10}, 0.8f);
  Scene* scene = SceneManager::GetActiveScene();
  SceneObject* shot = scene->Find("One shot audio");
  ASSERT_NE(shot, nullptr);
  AudioSource* source = shot->GetComponent<AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->spatialBlend, 1.0f);
  EXPECT_NEAR(source->audibleVolume(), 0.8f * 1.0f / 10.0f, 1e-4f) << "heard at a tenth from 10 away";
  AudioListener::SetVolume(0.5f);
  // Listener volume multiplies the result for the source: 0.08 times 0.5 is 0.04.
  EXPECT_NEAR(source->audibleVolume(), 0.04f, 1e-4f);
  // 12 frames are 0.4 s, longer than the clip's 0.3 s. The object is removed by then, so shot and
  // source must not be used after this.
  RunFrames(engine, 12);
  EXPECT_EQ(scene->Find("One shot audio"), nullptr);
}

TEST(AudioMixer, ExposedParametersAndGroupVolumes) {
  Engine engine;
  const std::string file = R"({"kind": "AudioMixer", "groups": ["Master", "Music", "Sfx"],
                               "exposed": {"MusicVolume": -6.0206, "SfxVolume": 0, "MasterPitch": 1}})";
  std::string error;
  auto asset = AudioMixer::Load("mixers/main.json", nlohmann::json::parse(file), error);
  ASSERT_NE(asset, nullptr) << error;
  auto* mixer = dynamic_cast<AudioMixer*>(asset.get());
  float v = 0;
  ASSERT_TRUE(mixer->GetFloat("MusicVolume", v));
  EXPECT_NEAR(v, -6.0206f, 1e-4f);
  // Gain is 10 to the power of dB / 20, so -6.0206 gives 0.5 and the -80 set below gives 0.0001.
  EXPECT_NEAR(mixer->GroupGain(mixer->group("Music")), 0.5f, 1e-4f) << "-6 dB is half";
  EXPECT_TRUE(mixer->SetFloat("SfxVolume", -80.0f));
  EXPECT_NEAR(mixer->GroupGain(mixer->group("Sfx")), 1e-4f, 1e-6f);
  EXPECT_FALSE(mixer->SetFloat("NoSuchVolume", 0.0f));
  EXPECT_FALSE(mixer->GetFloat("NoSuchVolume", v));
  EXPECT_TRUE(mixer->SetFloat("MasterPitch", 1.5f));
  EXPECT_TRUE(mixer->ClearFloat("MasterPitch"));
  ASSERT_TRUE(mixer->GetFloat("MasterPitch", v));
  // Clearing drops the 1.5 set by code and brings back the file's value.
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(mixer->FindMatchingGroups("Mus"), std::vector<AudioMixerGroup*>{mixer->group("Music")});
  EXPECT_EQ(mixer->group("Music")->audioMixer(), mixer);

  auto clip = AudioClip::Tone("song", 220.0f, 1.0f);
  AudioSource* source = SourceWith(clip.get());
  source->SetOutputAudioMixerGroup(mixer->group("Music"));
  source->volume = 0.5f;
  // Source volume 0.5 times the group's gain 0.5.
  EXPECT_NEAR(source->audibleVolume(), 0.25f, 1e-4f);
  source->mute = true;
  EXPECT_EQ(source->audibleVolume(), 0.0f);

  // A group that is not a string, an exposed value that is not a number and an unknown key each
  // make the load fail with a message.
  for (const char* bad : {R"({"kind": "AudioMixer", "groups": [3]})", R"({"kind": "AudioMixer", "exposed": {"a": "x"}})",
                          R"({"kind": "AudioMixer", "speed": 1})"}) {
    std::string why;
    EXPECT_EQ(AudioMixer::Load("bad.json", nlohmann::json::parse(bad), why), nullptr) << bad;
    EXPECT_FALSE(why.empty());
  }
}

TEST(AudioClip, SoundFilesAreReadWithTheirLayout) {
  Engine engine;
  const testsupport::TempFolder folder("blorins-audio");
  const std::filesystem::path& dir = folder.Path();
  std::filesystem::create_directories(dir / "audio");
  const std::filesystem::path wav = dir / "audio" / "beep.wav";
  {
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(wav.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    // Half a second of interleaved stereo: 11025 frames of two floats.
    std::vector<float> frames(22050 / 2 * 2);
    for (size_t i = 0; i < frames.size(); i += 2) {
      frames[i] = 0.5f;
      frames[i + 1] = -0.25f;
    }
    // Counts frames, not floats, hence the division by the two channels.
    sf_writef_float(f, frames.data(), sf_count_t(frames.size() / 2));
    sf_close(f);
  }
  const std::string savedRoot = AssetDatabase::contentRoot();
  AssetDatabase::SetContentRoot(dir.string());
  AudioClip* clip = AudioClip::LoadFile("audio/beep.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(clip->samples(), 11025);
  EXPECT_NEAR(clip->length(), 0.5f, 1e-6f);
  // Storing as 16-bit integers rounds the values, so they are compared with a tolerance.
  EXPECT_NEAR(clip->Sample(100, 0), 0.5f, 1e-3f);
  EXPECT_NEAR(clip->Sample(100, 1), -0.25f, 1e-3f);
  EXPECT_EQ(AudioClip::LoadFile("audio/beep.wav"), clip) << "read once";
  // Room for two stereo frames. Reading from 11024, the last frame, fills the first pair from the
  // clip and the second with zeros; an offset of 11025 is already outside and is refused.
  std::vector<float> data(4);
  EXPECT_TRUE(clip->GetData(data, 11024));
  EXPECT_EQ(data[2], 0.0f) << "past the end reads silence";
  EXPECT_FALSE(clip->GetData(data, 11025));

  LogCapture log;
  EXPECT_EQ(AudioClip::LoadFile("audio/missing.ogg"), nullptr);
  EXPECT_TRUE(log.Contains("audio/missing.ogg"));
  AssetDatabase::SetContentRoot(savedRoot);
}

// Sources route into a mixer's groups, not the mixer: a routed group keeps its mixer loaded.
TEST(AudioMixer, ARoutedGroupKeepsItsMixerLoaded) {
  Engine engine;
  auto& db = AssetDatabase::Get();
  auto* mixer = db.Load<AudioMixer>("audio/Mixer.json");
  ASSERT_NE(mixer, nullptr);
  auto* clip = db.Load<AudioClip>("audio/ButtonClick.json");
  ASSERT_NE(clip, nullptr);
  AudioSource* source = SourceWith(clip);
  source->SetOutputAudioMixerGroup(mixer->group("Sfx"));
  EXPECT_EQ(db.UnloadUnusedAssets(), 0);
  EXPECT_EQ(source->outputAudioMixerGroup(), mixer->group("Sfx"));
  Object::DestroyImmediate(source->sceneObject());
  // With the source gone nothing refers to the group or the clip, so both assets are unloaded. The
  // mixer and clip pointers are dead from here on, and the checks below go by path.
  EXPECT_EQ(db.UnloadUnusedAssets(), 2);
  EXPECT_EQ(db.Find("audio/Mixer.json"), nullptr);
  EXPECT_EQ(db.Find("audio/ButtonClick.json"), nullptr);
}

}  // namespace
