#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "genome/BlorinFX.h"
#include "tests/level/FinishLevel.h"

namespace finishtest {
namespace {

using Tolvan::Blorins::BlorinFX;
using Tolvan::Blorins::BlorinSfxType;

struct VoiceCase {
  std::string level;
  float seconds;
  // Each spawned creature says these, in this order (other voices may come between).
  std::vector<BlorinSfxType> inOrder;
  // Each spawned creature raises this many dust puffs as it lands.
  std::size_t dust;
};

void PrintTo(const VoiceCase& c, std::ostream* os) { *os << c.level; }

// The creatures of the game's own template speak from their animation (a greeting as they leave
// the start tube, thanks as they enter the exit tube, a shout when they jump) and raise dust where
// they land.
class CreatureVoices : public FinishLevelTest, public ::testing::WithParamInterface<VoiceCase> {
 protected:
  struct Heard {
    engine::Ref<BlorinFX> fx;
    std::vector<BlorinSfxType> voices;
    std::size_t dust = 0;
  };

  // The voices of every creature spawned, kept past the creature's removal.
  std::vector<Heard> Listen(float seconds) {
    std::vector<Heard> heard;
    const int frames = static_cast<int>(seconds * 30.0f);
    for (int i = 0; i < frames; ++i) {
      engine_.Step();
      for (BlorinInGame* blorin : spawned) {
        auto* fx = dynamic_cast<BlorinFX*>(blorin->characterFX());
        if (fx && std::none_of(heard.begin(), heard.end(), [fx](const Heard& h) { return h.fx.get() == fx; }))
          heard.push_back({fx, {}});
      }
      spawned.clear();
      for (Heard& h : heard)
        if (BlorinFX* fx = h.fx.get()) {
          h.voices = fx->voicesPlayed();
          h.dust = static_cast<std::size_t>(std::count_if(
              fx->launchedEffectsList().begin(), fx->launchedEffectsList().end(),
              [](const engine::Ref<engine::SceneObject>& e) { return e && e->name() == "Trap_dust"; }));
        }
    }
    return heard;
  }
};

std::string Said(const std::vector<BlorinSfxType>& said) {
  std::string text;
  for (BlorinSfxType s : said) text += " " + Tolvan::Blorins::ToString(s);
  return text;
}

bool InOrder(const std::vector<BlorinSfxType>& said, const std::vector<BlorinSfxType>& wanted) {
  auto at = said.begin();
  for (BlorinSfxType w : wanted) {
    at = std::find(at, said.end(), w);
    if (at == said.end()) return false;
    ++at;
  }
  return true;
}

TEST_P(CreatureVoices, CreaturesSpeakAsTheirAnimationsPlay) {
  const VoiceCase& c = GetParam();
  Load(c.level);
  const std::vector<Heard> heard = Listen(c.seconds);
  ASSERT_FALSE(heard.empty());
  for (const Heard& h : heard) {
    EXPECT_TRUE(InOrder(h.voices, c.inOrder)) << Said(h.voices);
    EXPECT_EQ(h.dust, c.dust);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ContentLevels, CreatureVoices,
    ::testing::Values(VoiceCase{"Move_01", 40.0f, {BlorinSfxType::Hi, BlorinSfxType::Thanks}, 0},
                      VoiceCase{"Light_01", 40.0f, {BlorinSfxType::Hi, BlorinSfxType::Thanks}, 1}),
    [](const ::testing::TestParamInfo<VoiceCase>& info) { return info.param.level; });

using CreatureJump = FinishLevelTest;

// A walking creature sent on a jump, as a jump zone sends it, shouts as it takes off.
TEST_F(CreatureJump, AJumpingCreatureShouts) {
  Load("Move_01");
  ASSERT_TRUE(RunSecondsUntil([this] { return !spawned.empty() && IsIn<Walking>(spawned.front()); }, 20.0f));
  BlorinInGame* blorin = spawned.front();
  auto* fx = dynamic_cast<BlorinFX*>(blorin->characterFX());
  ASSERT_NE(fx, nullptr);
  const std::size_t before = fx->voicesPlayed().size();
  const engine::Vector3 ahead = blorin->transform()->position() + blorin->transform()->forward() * 1.5f;
  blorin->states()->currentState->jumpTo(ahead, 0.6f, false);
  engine_.RunFrames(5);
  ASSERT_GT(fx->voicesPlayed().size(), before);
  EXPECT_EQ(fx->voicesPlayed()[before], BlorinSfxType::Jump);
}

}  // namespace
}  // namespace finishtest
