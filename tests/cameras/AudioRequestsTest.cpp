#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"
#include "framework/services/AudioManager.h"

namespace cameratest {
namespace {

using Tolvan::AudioClip;
using Tolvan::AudioManager;

class AudioRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    audio = engine::SceneObject::Create("Audio")->AddComponent<AudioManager>();
    song = engine::AssetDatabase::Get().Add("music/song.json", std::make_unique<AudioClip>());
    other = engine::AssetDatabase::Get().Add("music/other.json", std::make_unique<AudioClip>());
  }

  engine::Engine engine;
  AudioManager* audio = nullptr;
  engine::Asset* song = nullptr;
  engine::Asset* other = nullptr;
};

TEST_F(AudioRequests, MusicKeepsTheLastRequestAndTheSameClipChangesNothing) {
  engine::LogCapture log;
  EXPECT_TRUE(audio->IsInitialized());
  audio->PlayMusic(song, -1.0f, true, true);
  audio->PlayMusic(song, 0.3f, false, false);
  EXPECT_TRUE(audio->IsPlayingMusicClip(song));
  EXPECT_FLOAT_EQ(audio->currentMusic().fadeTime, -1.0f) << "the clip already playing changes nothing";
  audio->PlayMusic(other, 0.3f, false, false);
  EXPECT_EQ(audio->currentMusic().clip.get(), other);
  EXPECT_FALSE(audio->currentMusic().loop);
  EXPECT_FALSE(audio->currentMusic().fromStart);
  EXPECT_EQ(log.Count("PlayMusic: song"), 1);
  EXPECT_EQ(log.Count("PlayMusic: other"), 1);
}

TEST_F(AudioRequests, NoClipIsRefusedWithAWarning) {
  engine::LogCapture log;
  audio->PlayMusic(song, 0.0f, true, true);
  audio->PlayMusic(nullptr, 0.0f, true, true);
  audio->PlaySfx(nullptr, false);
  EXPECT_EQ(audio->currentMusic().clip.get(), song);
  EXPECT_TRUE(audio->lastSfx().empty());
  EXPECT_TRUE(log.Contains("PlayMusic: no clip given"));
  EXPECT_TRUE(log.Contains("PlaySfx: no clip given"));
}

TEST_F(AudioRequests, EffectsAreKeptNewestLastUpToTheLimit) {
  engine::LogCapture log;
  audio->PlaySfx(other, true);
  for (std::size_t i = 0; i < AudioManager::kRecordedSfx; ++i) audio->PlaySfx(song, false);
  ASSERT_EQ(audio->lastSfx().size(), AudioManager::kRecordedSfx);
  EXPECT_EQ(audio->lastSfx().front().clip.get(), song) << "the oldest went first";
  EXPECT_FALSE(audio->lastSfx().back().loop);
  EXPECT_EQ(log.Count("PlaySfx: "), int(AudioManager::kRecordedSfx) + 1);
}

TEST(AudioClipFiles, LoadByKindAndNameTheClipAfterTheFile) {
  engine::Engine engine;
  const std::string dir = ::testing::TempDir() + "/audioclips";
  std::filesystem::create_directories(dir);
  {
    std::ofstream(dir + "/Theme.json") << R"({"kind": "AudioClip"})";
    std::ofstream(dir + "/Bad.json") << R"({"kind": "AudioClip", "volume": 2})";
  }
  engine::LogCapture log;
  auto* clip = engine::AssetDatabase::Get().Load<AudioClip>(dir + "/Theme.json");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "Theme");
  EXPECT_EQ(engine::AssetDatabase::Get().Load(dir + "/Bad.json"), nullptr);
  EXPECT_TRUE(log.Contains("unknown field 'volume'"));
}

}  // namespace
}  // namespace cameratest
