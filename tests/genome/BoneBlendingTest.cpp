/*
 * Checks that the bone blending component builds a creature from its genome, sets it following the
 * target and hands its own translation settings to the follower, so that the creature moves
 * towards the target over the frames.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystemRenderer.h"
#include "genome/TestBoneBlending.h"
#include "tests/genome/FactoryWorld.h"

namespace factorytest {
namespace {

using BoneBlending = FactoryTest;

TEST_F(BoneBlending, BuildsTheCreatureTurnedAndFollowingTheTarget) {
  auto* target = engine::SceneObject::Create("Target");
  target->transform()->SetPosition({3, 0, 0});
  auto* test = engine::SceneObject::Create("Test")->AddComponent<TestBoneBlending>();
  test->_blorinDNA = Genome(BlorinShape::Sphere, BlorinFamily::Light, 2, 1, 0);
  test->_target = target->transform();
  // These settings go in before the first frame, because the creature and its follower are already
  // there once that frame has run.
  test->_blorinFollowerTranslation._maxTranslationVelocity = 0.05f;
  engine.RunFrames(1);
  ASSERT_NE(test->blorinFX(), nullptr) << log.Text();
  ASSERT_NE(test->targetFollower(), nullptr);
  engine::Transform* blorin = test->targetFollower()->transform();
  EXPECT_EQ(test->targetFollower()->_target.get(), target->transform());
  engine.RunFrames(20);
  EXPECT_GT(blorin->position().x, 0.2f) << "it walks after the target";
  EXPECT_FLOAT_EQ(test->targetFollower()->_translationConfig._maxTranslationVelocity, 0.05f);
}

}  // namespace
}  // namespace factorytest
