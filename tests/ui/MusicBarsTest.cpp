#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/AssetDatabase.h"
#include "framework/services/AudioManager.h"
#include "framework/services/EffectAmplitude.h"
#include "framework/services/GetAverageAmplitude.h"
#include "framework/services/MainSystem.h"
#include "progress/WorldServer.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// The children of a bar that stand: those at or above the share its band hides.
int Standing(const engine::Transform* bar) {
  int standing = 0;
  for (int i = 0; i < bar->childCount(); ++i) standing += bar->GetChild(i)->sceneObject()->activeSelf() ? 1 : 0;
  return standing;
}

int StandingFor(float value, int cubes) { return cubes - int(value * float(cubes)); }

// Move_01 with its world chosen, so that the world's song plays while the creatures walk.
class MusicBars : public leveltest::ContentLevelTest {
 protected:
  void SetUp() override {
    Boot();
    std::string reason;
    auto* world = dynamic_cast<WorldServer*>(engine::AssetDatabase::Get().Load("worlds/MoveServer.json", reason));
    ASSERT_NE(world, nullptr) << reason;
    Tolvan::NonPersistentSingleton<GameSession>::Get()->world = world;
    song = world->worldSong.get();
    ASSERT_TRUE(engine::SceneManager::LoadScene("Move_01"));
    bars = engine::SceneManager::GetActiveScene()->Find("MusicBars");
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->transform()->childCount(), 8);
  }

  static std::vector<float> Bands(const Tolvan::AudioManager& audio) {
    return {audio.value1, audio.value2, audio.value3, audio.value4,
            audio.value5, audio.value6, audio.value7, audio.value8};
  }

  engine::AudioClip* song = nullptr;
  engine::SceneObject* bars = nullptr;
};

TEST_F(MusicBars, EachBarStandsAsHighAsItsBandOfTheWorldSongLeavesIt) {
  ASSERT_TRUE(RunSecondsUntil([] { return CurrentSubstate() == "PlayingSubstate"; }, 30.0f));
  Tolvan::AudioManager* audio = Tolvan::MainSystem::audioManager();
  ASSERT_NE(audio, nullptr);
  ASSERT_EQ(audio->musicClip(), song) << "the world's song plays";
  for (int b = 0; b < 8; ++b) {
    auto* effect = bars->transform()->GetChild(b)->sceneObject()->GetComponent<Tolvan::EffectAmplitude>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->effect, Tolvan::EffectAmplitudeType::BarCubes);
    EXPECT_EQ(int(effect->effectBand), int(Tolvan::EffectAmplitudeBand::band1) + b) << "bar " << b + 1;
  }
  // Over four seconds of the song (one bar of eight beats), every frame: each bar shows its band
  // as it stood when the bar read it, this frame's or the last one's, and the bars move.
  std::vector<std::set<int>> heights(8);
  std::vector<float> before = Bands(*audio);
  for (int frame = 0; frame < 120; ++frame) {
    engine_.Step();
    const std::vector<float> now = Bands(*audio);
    for (int b = 0; b < 8; ++b) {
      const engine::Transform* bar = bars->transform()->GetChild(b);
      const int standing = Standing(bar);
      const int cubes = bar->childCount();
      EXPECT_TRUE(standing == StandingFor(now[b], cubes) || standing == StandingFor(before[b], cubes))
          << "bar " << b + 1 << " frame " << frame << ": " << standing << " standing for " << now[b];
      heights[b].insert(standing);
    }
    before = now;
  }
  int moving = 0;
  for (const auto& seen : heights) moving += seen.size() > 1 ? 1 : 0;
  EXPECT_GE(moving, 4) << "the beat moves most of the bars";
}

TEST(MusicBandsFalling, ASilencedBandsSlowLevelFallsToItsLevelAndNoFurther) {
  engine::Engine engine;
  auto* analyser = engine::SceneObject::Create("Analyser")->AddComponent<GetAverageAmplitude>();
  analyser->_samplesLeft.assign(512, 0.0f);
  analyser->_samplesRight.assign(512, 0.0f);
  analyser->_samplesLeft[100] = 1.0f;  // band 5
  analyser->_samplesLeft[0] = 0.2f;    // band 0, quiet and steady
  analyser->Analyse();
  analyser->_samplesLeft[100] = 0.0f;
  float previous = analyser->_bandBuffer[5];
  // Two seconds of silence in band 5: each step is a fifth longer than the last.
  for (int frame = 0; frame < 60; ++frame) {
    analyser->Analyse();
    EXPECT_LE(analyser->_bandBuffer[5], previous) << "frame " << frame;
    EXPECT_GE(analyser->_bandBuffer[5], 0.0f) << "frame " << frame;
    EXPECT_GE(analyser->_amplitudeBuffer6, 0.0f) << "frame " << frame;
    EXPECT_GE(analyser->_amplitudeBufferH, 0.0f) << "frame " << frame;
    previous = analyser->_bandBuffer[5];
  }
  EXPECT_FLOAT_EQ(analyser->_bandBuffer[5], 0.0f) << "down to the silent band's level";
  EXPECT_FLOAT_EQ(analyser->_bandBuffer[0], analyser->_freqBand[0]) << "a steady band's slow level is its level";
}

}  // namespace
