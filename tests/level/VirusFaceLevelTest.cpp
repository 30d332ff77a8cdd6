#include <gtest/gtest.h>

#include <string>

#include "tests/level/VirusLevel.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "genome/AnimatedMaterial.h"
#include "genome/FacialAnimationController.h"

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

class VirusFaceLevel : public VirusLevelTest {};

// The virus's animation clips choose its mouth: the plain chewing mouth while it walks, its laugh
// while it laughs; each expression plays its cells one after the other and rests on the last.
TEST_F(VirusFaceLevel, TheClipsPlayTheMouthOfWhatTheVirusDoes) {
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

}  // namespace
}  // namespace virustest
