#include <gtest/gtest.h>

#include <vector>

#include "tests/support/ContentLevel.h"
#include "engine/math/VectorMath.h"
#include "framework/core/LookAtTarget.h"
#include "framework/services/AnimatedBone.h"
#include "genome/CharacterLookAtController.h"
#include "framework/services/MergedBone.h"

namespace leveltest {
namespace {

using Tolvan::Blorins::BlorinsWorld::CharacterLookAtController;

class HeadLookAtLevel : public ContentLevelTest {
 protected:
  static std::vector<CharacterLookAtController*> Heads() {
    std::vector<CharacterLookAtController*> heads;
    for (BlorinInGame* b : engine::SceneManager::GetActiveScene()->FindComponents<BlorinInGame>(false))
      if (auto* c = b->sceneObject()->GetComponentInChildren<CharacterLookAtController>()) heads.push_back(c);
    return heads;
  }
  // Degrees between where the creature's body faces and where its noticed target is.
  static float TargetAngle(const CharacterLookAtController* c) {
    const engine::Vector3 head = c->GetLastBone()->transform()->position();
    return engine::Angle(c->transform()->forward(), c->GetTarget()->position() - head);
  }
  // Within 40 s, a creature whose head has turned well aside towards a target; none after that.
  CharacterLookAtController* LookingAside() {
    CharacterLookAtController* looking = nullptr;
    RunSecondsUntil(
        [&] {
          for (CharacterLookAtController* c : Heads())
            if (c->GetTarget() && c->weightMultiplier() > 0.5f && TargetAngle(c) > 15.0f) looking = c;
          return looking != nullptr;
        },
        40.0f);
    return looking;
  }
};

// The creatures of a plain level notice each other: a creature turns its head, away from where
// its body faces, towards another creature walking near it, never towards itself.
TEST_F(HeadLookAtLevel, ACreatureTurnsItsHeadTowardsAnotherOneNearIt) {
  Boot();
  ASSERT_TRUE(engine::SceneManager::LoadScene("Move_01"));
  CharacterLookAtController* looking = LookingAside();
  ASSERT_NE(looking, nullptr) << "no creature looked aside at another one";

  auto* own = looking->sceneObject()->GetComponentInChildren<Tolvan::LookAtTarget>(true);
  ASSERT_NE(own, nullptr);
  auto* noticed = looking->GetTarget()->sceneObject()->GetComponent<Tolvan::LookAtTarget>();
  ASSERT_NE(noticed, nullptr) << "it looks at another creature's look-at point";
  EXPECT_NE(noticed, own);

  const Tolvan::MergedBone* head = looking->GetLastBone();
  const engine::Vector3 toTarget = looking->GetTarget()->position() - head->transform()->position();
  EXPECT_LT(engine::Angle(head->lookAtVector(), toTarget), TargetAngle(looking))
      << "the head points nearer the target than the body does";
}

// The face turns with the head: the head pivot under the body copies the head bone's pose, so the
// eyes and the face point where the head looks, not where the body faces.
TEST_F(HeadLookAtLevel, TheFaceTurnsWithTheHead) {
  Boot();
  ASSERT_TRUE(engine::SceneManager::LoadScene("Move_01"));
  CharacterLookAtController* looking = LookingAside();
  ASSERT_NE(looking, nullptr);
  engine_.RunFrames(1);
  const engine::Transform* head = looking->GetLastBone()->transform();
  const AnimatedBone* pivot = looking->sceneObject()->GetComponentInChildren<AnimatedBone>();
  ASSERT_NE(pivot, nullptr);
  EXPECT_EQ(pivot->animatedBone.get(), head);
  EXPECT_LT(engine::Angle(pivot->transform()->forward(), head->forward()), 0.01f);
  const engine::Transform* face = pivot->transform()->Find("Face");
  ASSERT_NE(face, nullptr);
  EXPECT_GT(engine::Angle(face->forward(), looking->transform()->forward()), 5.0f) << "the face looks aside";
}

}  // namespace
}  // namespace leveltest
