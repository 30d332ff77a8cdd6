#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>

#include "tests/level/VirusLevel.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "genome/AnimatedMaterial.h"
#include "genome/FacialAnimationController.h"
#include "framework/services/AnimationClipRandomizer.h"
#include "framework/services/AnimatorOverrider.h"

namespace virustest {
namespace {

// A virus of a real level with the expression flip-book on its mouth.
struct Mouth {
  engine::Animator* body = nullptr;
  FacialAnimationController* faces = nullptr;
  AnimatedMaterial* book = nullptr;

  explicit Mouth(Virus* v) {
    if (!v) return;
    faces = v->sceneObject()->GetComponentInChildren<FacialAnimationController>();
    body = faces ? faces->GetComponent<engine::Animator>() : nullptr;
    book = faces && faces->face ? faces->face->GetComponent<AnimatedMaterial>() : nullptr;
  }
  bool Shows(const char* expression) const {
    engine::Renderer* renderer = faces->face->GetComponent<engine::Renderer>();
    return renderer->material()->mainTexture() == faces->GetExpressionTexture(expression);
  }
};

class VirusModelLevel : public VirusLevelTest {};

// The virus's animation clips choose its mouth: the plain chewing mouth while it walks, its laugh
// while it laughs; each expression plays its cells one after the other and rests on the last.
TEST_F(VirusModelLevel, TheClipsPlayTheMouthOfWhatTheVirusDoes) {
  Load("Virus_01");
  Virus* virus = nullptr;
  ASSERT_TRUE(RunSecondsUntil([&] { return (virus = FirstVirus()) != nullptr; }, 30.0f)) << "no virus came";
  const engine::Ref<Virus> alive(virus);
  const Mouth mouth(virus);
  ASSERT_NE(mouth.book, nullptr);
  ASSERT_NE(mouth.body, nullptr);

  ASSERT_TRUE(RunSecondsUntil([&] { return !alive || mouth.body->GetCurrentAnimatorStateInfo(0).IsName("walk"); }, 20.0f));
  ASSERT_TRUE(alive);
  engine_.RunFrames(1);
  EXPECT_TRUE(mouth.Shows("idle"));
  int seen = 0;
  for (int frame = 0; frame < 30 && alive; ++frame) {
    engine_.RunFrames(1);
    seen |= 1 << mouth.book->currentFrame();
  }
  EXPECT_EQ(seen & 0b1110, 0b1110) << "the flip-book went through its cells";

  ASSERT_TRUE(RunSecondsUntil([&] { return !alive || mouth.body->GetCurrentAnimatorStateInfo(0).IsName("Laugh"); }, 60.0f))
      << "the virus never laughed";
  ASSERT_TRUE(alive);
  engine_.RunFrames(1);
  EXPECT_TRUE(mouth.Shows("laugh"));
}

// Viruses do not move in step: each one starts its animation at its own phase and walks at its own
// pace, and the randomizer leaves once it has done so.
TEST_F(VirusModelLevel, EachVirusAnimatesAtItsOwnPace) {
  Load("Virus_02");
  std::map<const Character*, float> paces;
  ASSERT_TRUE(RunSecondsUntil(
      [&] {
        for (const Moment& m : All("virus spawned")) {
          auto* v = dynamic_cast<Virus*>(m.who.get());
          if (!v || paces.count(v) || v->sceneObject()->GetComponentInChildren<AnimationClipRandomizer>()) continue;
          paces[v] = Mouth(v).body->GetFloat("speed");
        }
        return paces.size() >= 2;
      },
      90.0f))
      << "fewer than two viruses came";
  for (const auto& [virus, pace] : paces) {
    EXPECT_GE(pace, 0.8f);
    EXPECT_LE(pace, 1.2f);
  }
  EXPECT_NE(paces.begin()->second, std::next(paces.begin())->second);
}

// A virus kind may play its own clips in the shared virus state machine: the mole's model applies
// an override set as it is made (and drops the overrider), the snot virus's animator plays an
// override controller asset. Their idle clips keep the shared idle's length but show other mouths.
struct OwnClips {
  const char* level;
  const char* idleClip;
  const char* idleMouth;
};

class VirusOwnClips : public VirusLevelTest, public ::testing::WithParamInterface<OwnClips> {};

TEST_P(VirusOwnClips, TheIdleOfEachKindShowsItsMouth) {
  const OwnClips& c = GetParam();
  Load(c.level);
  Virus* virus = nullptr;
  ASSERT_TRUE(RunSecondsUntil([&] { return (virus = FirstVirus()) != nullptr; }, 30.0f)) << "no virus came";
  const engine::Ref<Virus> alive(virus);
  const Mouth mouth(virus);
  EXPECT_EQ(virus->sceneObject()->GetComponentInChildren<Tolvan::AnimatorOverrider>(), nullptr);
  auto idling = [&] {
    const auto clips = mouth.body->GetCurrentAnimatorClipInfo(0);
    return mouth.body->GetCurrentAnimatorStateInfo(0).IsName("idle") && !clips.empty() &&
           clips.front().clip->name() == c.idleClip;
  };
  ASSERT_TRUE(RunSecondsUntil([&] { return !alive || (idling() && mouth.Shows(c.idleMouth)); }, 30.0f))
      << "no idle with its own mouth";
  ASSERT_TRUE(alive);
  EXPECT_FLOAT_EQ(mouth.body->GetCurrentAnimatorStateInfo(0).length, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, VirusOwnClips,
                         ::testing::Values(OwnClips{"Virus_01", "idle", "idle"}, OwnClips{"Virus_04", "mole_idle", "alert"},
                                           OwnClips{"Virus_03", "snot_idle", "angry"}),
                         [](const ::testing::TestParamInfo<OwnClips>& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace virustest
