/*
 * Checks that component settings can be filled from JSON through the type's registered reflect
 * function. Each test adds a component to a fresh object, passes it a small JSON record with
 * ReadSettings and reads the public fields back. The keys are the field names as written in the
 * class, including a leading underscore where there is one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "engine/data/Reflector.h"
#include "framework/core/PositionInterpolator.h"
#include "framework/core/SplineInterpolator.h"
#include "framework/core/TargetFollower.h"

using namespace engine;
using namespace Tolvan;

namespace {

// Reads settings into a component the way scene files do.
void ReadSettings(Component* component, nlohmann::json json) {
  Reflector r(Reflector::Mode::Read, json, nullptr);
  r.SetTarget(component);
  // Stops the helper before a null function pointer is called. A fatal assertion leaves only this
  // function, so the calling test carries on with its own checks.
  ASSERT_NE(component->GetType().reflect, nullptr);
  component->GetType().reflect(r);
  EXPECT_TRUE(r.errors().empty());
}

}  // namespace

TEST(Reflection, InterpolatorSettingsComeFromSceneData) {
  Engine engine;
  auto* interpolator = SceneObject::Create("o")->AddComponent<PositionInterpolator>();
  // The default is checked first, so that the 2.0 seen later can only have come from the JSON.
  EXPECT_FLOAT_EQ(interpolator->_interpolationTime, 0.5f);
  ReadSettings(interpolator, {{"_interpolationTime", 2.0},
                              {"_trace", true},
                              {"_curve", {{"keys", {{0, 1}, {1, 0}}}}}});
  EXPECT_FLOAT_EQ(interpolator->_interpolationTime, 2.0f);
  EXPECT_TRUE(interpolator->_trace);
  EXPECT_FLOAT_EQ(interpolator->_curve.Evaluate(0.0f), 1.0f);
  EXPECT_NE(TypeInfo::FindByName("PositionInterpolator"), nullptr);
}

TEST(Reflection, FollowerConfigsAreNestedRecords) {
  Engine engine;
  auto* follower = SceneObject::Create("o")->AddComponent<TargetFollower>();
  // Each config is a nested object that names just some of its fields. Those left out keep their
  // defaults, which the checks on 0.1 and 0.2 below rely on.
  ReadSettings(follower, {{"_translationConfig", {{"_translationK", 0.5}, {"_clampY", true}}},
                          {"_orientationConfig", {{"_maxOrientationVelocity", 0.25}}}});
  EXPECT_FLOAT_EQ(follower->_translationConfig._translationK, 0.5f);
  EXPECT_TRUE(follower->_translationConfig._clampY);
  EXPECT_FLOAT_EQ(follower->_translationConfig._maxTranslationVelocity, 0.1f);
  EXPECT_FLOAT_EQ(follower->_orientationConfig._maxOrientationVelocity, 0.25f);
  EXPECT_FLOAT_EQ(follower->_orientationConfig._orientationK, 0.2f);
}

TEST(Reflection, SplineInterpolatorSettings) {
  Engine engine;
  auto* spline = SceneObject::Create("o")->AddComponent<SplineInterpolator>();
  ReadSettings(spline, {{"_interpolationTime", 4.0}, {"backOffset", 1.5}});
  EXPECT_FLOAT_EQ(spline->_interpolationTime, 4.0f);
  EXPECT_FLOAT_EQ(spline->backOffset, 1.5f);
}
