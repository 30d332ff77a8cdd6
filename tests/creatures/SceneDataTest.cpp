/*
 * Loads one inline JSON scene and checks that named fields reach the volume components, that
 * references between objects resolve, and that left-out fields keep their defaults. The text is
 * parsed, read into the active scene by ReadScene, and then looked up object by object through
 * Root(). LimiterReader stands in for VelocityLimiter in the data so that the limiter's settings
 * can be read from outside. The last check runs one engine step, because the bounding box
 * component goes away in the running game and not while reading.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "creatures/BlorinPusher.h"
#include "creatures/CharacterCountingTrigger.h"
#include "creatures/DeathBoundingBox.h"
#include "creatures/DeathTrigger.h"
#include "creatures/FlyingNoGravity.h"
#include "creatures/JoinPathTrigger.h"
#include "creatures/OnTriggerEnterExtent.h"
#include "creatures/RescueJump.h"
#include "creatures/VelocityLimiter.h"
#include "creatures/VelocityLimiterOnCollisionExit.h"
#include "creatures/VelocityLimiterTrigger.h"
#include "creatures/WayPoint.h"
#include "engine/core/Core.h"
#include "engine/data/SceneFiles.h"

namespace volumetest {
namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

// The limiter's settings, read back.
class LimiterReader : public VelocityLimiter {
  // The scene data names this type by the string "LimiterReader", so the name given here and the
  // one in the JSON have to stay the same.
  ENGINE_TYPE(LimiterReader, VelocityLimiter)
  float cap() const { return maxVelocity; }
  float fall() const { return maxVerticalVelocity; }
};
ENGINE_REGISTER(LimiterReader)

engine::SceneObject* Root(const std::string& name) {
  // Searches top-level objects and not their children; with two roots of one name the first wins.
  // The tests dereference the result directly, so a misspelled name ends in a null access and not
  // in a failed expectation.
  for (const auto& o : engine::SceneManager::GetActiveScene()->roots())
    if (o->name() == name) return o.get();
  return nullptr;
}

TEST(VolumeSceneData, EveryVolumeReadsItsFieldsByName) {
  // The engine has to exist before objects are created, and it lives to the end of the test, so
  // the raw component pointers below stay usable.
  engine::Engine engine;
  // The first object opens the scene the data goes into.
  engine::SceneObject::Create("Anchor");
  ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
  // An "id" makes an object or a component a target for "@id" in the fields. "@l#Transform" picks
  // a component of the object, "@tower" the object itself, and "@w" a component that carries the
  // id.
  auto data = nlohmann::json::parse(R"({"version": 1, "objects": [
      {"name": "Death", "components": [{"type": "DeathTrigger", "fields": {"mode": 2, "cameraUnfollow": true}}]},
      {"name": "Limiter", "components": [{"type": "LimiterReader", "fields": {"maxVelocity": 1.5, "maxVerticalVelocity": 2.5}}]},
      {"name": "DefaultLimiter", "components": [{"type": "LimiterReader"}]},
      {"name": "Upside", "components": [{"type": "LimiterReader", "fields": {"maxVerticalVelocity": -1.0}}]},
      {"name": "Simple", "components": [{"type": "VelocityLimiterOnCollisionExit", "fields": {"maxVelocity": 3.0}}]},
      {"name": "Scale", "components": [{"type": "VelocityLimiterTrigger", "fields": {"x": 0.5, "y": 0.0}}]},
      {"id": "l", "name": "L"},
      {"id": "r", "name": "R"},
      {"name": "Jump", "components": [{"type": "RescueJump", "fields": {"landingPoints": ["@l#Transform", "@r#Transform"]}}]},
      {"id": "tower", "name": "Tower"},
      {"name": "Extent", "components": [{"type": "OnTriggerEnterExtent", "fields": {"objectsToFollow": ["@tower"], "doNotRemove": true}}]},
      {"name": "W", "components": [{"id": "w", "type": "WayPoint"}]},
      {"name": "Join", "components": [{"type": "JoinPathTrigger", "fields": {"candidateWaypoints": ["@w"]}}]},
      {"name": "Flight", "components": [{"id": "flight", "type": "FlyingNoGravity"}]},
      {"name": "Count", "components": [{"id": "count", "type": "CharacterCountingTrigger"}]},
      {"name": "Pusher", "components": [{"type": "BlorinPusher", "fields": {"flyingNoGravity": "@flight", "characterCountingTrigger": "@count"}}]},
      {"name": "Box", "components": [{"type": "DeathBoundingBox"}]}]})");
  std::string error;
  // Opened before the read because the complaint about the negative setting is logged while the
  // data is read in.
  engine::LogCapture log;
  // Fatal on failure, since what follows dereferences objects that exist after a successful read.
  ASSERT_TRUE(engine::ReadScene(data, *engine::SceneManager::GetActiveScene(), error, "inline")) << error;

  auto* death = Root("Death")->GetComponent<DeathTrigger>();
  // The enum is written as a number in the data: mode 2 has to arrive as Falling.
  EXPECT_EQ(death->mode, DeathTrigger::KillMode::Falling);
  EXPECT_TRUE(death->cameraUnfollow);
  EXPECT_FLOAT_EQ(Root("Limiter")->GetComponent<LimiterReader>()->cap(), 1.5f);
  EXPECT_FLOAT_EQ(Root("Limiter")->GetComponent<LimiterReader>()->fall(), 2.5f);
  // This object gives no fields at all, so 0.5 and 0 are the defaults of the component itself.
  EXPECT_FLOAT_EQ(Root("DefaultLimiter")->GetComponent<LimiterReader>()->cap(), 0.5f);
  EXPECT_FLOAT_EQ(Root("DefaultLimiter")->GetComponent<LimiterReader>()->fall(), 0.0f);
  // Four limiters are loaded, and the one with -1.0 is the one that complains. The message has to
  // name its object so that the bad entry can be found in a level.
  EXPECT_EQ(log.Count("negative maxVerticalVelocity"), 1);
  EXPECT_TRUE(log.Contains("'Upside'"));
  EXPECT_FLOAT_EQ(Root("Simple")->GetComponent<VelocityLimiterOnCollisionExit>()->maxVelocity, 3.0f);
  auto* scale = Root("Scale")->GetComponent<VelocityLimiterTrigger>();
  EXPECT_FLOAT_EQ(scale->x, 0.5f);
  EXPECT_FLOAT_EQ(scale->y, 0.0f);
  // The data sets x and y and leaves out z, which keeps its default of 1. The 0 given for y must
  // survive as a real value and not be taken for a missing one.
  EXPECT_FLOAT_EQ(scale->z, 1.0f);
  auto* jump = Root("Jump")->GetComponent<RescueJump>();
  ASSERT_EQ(jump->landingPoints.size(), 2u);
  EXPECT_EQ(jump->landingPoints[0].get(), Root("L")->transform());
  EXPECT_EQ(jump->landingPoints[1].get(), Root("R")->transform());
  auto* extent = Root("Extent")->GetComponent<OnTriggerEnterExtent>();
  ASSERT_EQ(extent->objectsToFollow.size(), 1u);
  EXPECT_EQ(extent->objectsToFollow[0].get(), Root("Tower"));
  EXPECT_TRUE(extent->doNotRemove);
  auto* join = Root("Join")->GetComponent<JoinPathTrigger>();
  ASSERT_EQ(join->candidateWaypoints.size(), 1u);
  EXPECT_EQ(join->candidateWaypoints[0].get(), Root("W")->GetComponent<WayPoint>());
  auto* pusher = Root("Pusher")->GetComponent<BlorinPusher>();
  EXPECT_EQ(pusher->flyingNoGravity.get(), Root("Flight")->GetComponent<FlyingNoGravity>());
  EXPECT_EQ(pusher->characterCountingTrigger.get(), Root("Count")->GetComponent<CharacterCountingTrigger>());
  // An editor aid leaves the running game.
  engine.Step();
  // Root("Box") is dereferenced, so the object itself has to remain; it is the component that must
  // be gone after the step.
  EXPECT_EQ(Root("Box")->GetComponent<DeathBoundingBox>(), nullptr);
}

}  // namespace
}  // namespace volumetest
