#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/cameras/CameraLevel.h"
#include "tests/creatures/StatesScene.h"

namespace volumetest {

using namespace Tolvan::Blorins::BlorinsWorld;
using engine::Vector3;

// The layer the creatures' obstacle sensor does not see.
constexpr int kIgnoreRaycast = 2;

// The creature scene of the state tests, its creature idling at the origin on a 20 × 20 slab, with
// a level whose rail camera the volumes use and helpers for trigger volumes.
class VolumesTest : public statestest::StatesTest {
 protected:
  VolumesTest() {
    levelOptions.countDown = false;
    levelOptions.traveling = false;
  }

  // The level comes first: a creature that asks for the level hub before it exists gets a bare
  // one, and the real hub would then give way to it.
  void SetUp() override {
    level = std::make_unique<cameratest::CameraLevel>(levelOptions);
    level->Start();
    StatesTest::SetUp();
    m->doIdle();
  }

  // A trigger box of the given size around `centre` carrying V.
  template <class V>
  V* Volume(const std::string& name, const Vector3& centre, const Vector3& size) {
    auto* o = engine::SceneObject::Create(name);
    o->SetLayer(kIgnoreRaycast);
    o->transform()->SetPosition(centre);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return o->template AddComponent<V>();
  }

  // The level, its playing substate current.
  cameratest::CameraLevel& Level() { return *level; }

  engine::Collider* BodyCollider(Character* who) const { return who->sceneObject()->GetComponent<engine::Collider>(); }

  cameratest::LevelOptions levelOptions;
  std::unique_ptr<cameratest::CameraLevel> level;
};

// The same scene without a rail camera.
class NoRailTest : public VolumesTest {
 protected:
  NoRailTest() { levelOptions.railCamera = false; }
};

}  // namespace volumetest
