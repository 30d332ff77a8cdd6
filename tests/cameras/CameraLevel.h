/*
 * Builds a small level scene in code, so that the camera tests can run an intro without a level
 * file. LevelOptions chooses which parts exist, and the CameraLevel constructor creates them under
 * an inactive root, wires their references by hand and keeps a pointer to each component the tests
 * need. Tests may still change fields between construction and Start(), which switches the root
 * on. The pointers do not own the scene objects, and those of parts left out stay null.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "cameras/CameraTraveling.h"
#include "cameras/CameraTravelingSubstate.h"
#include "cameras/LevelCamera.h"
#include "cameras/RailCamera.h"
#include "cameras/RailCameraConfig.h"
#include "engine/core/Core.h"
#include "engine/math/VectorMath.h"
#include "framework/core/PositionInterpolator.h"
#include "framework/core/SplineInterpolator.h"
#include "framework/core/SplinePath.h"
#include "framework/core/Timer.h"
#include "level/BlorinsLevel.h"
#include "level/FastForwardHandler.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"
#include "level/PlayingSubstate.h"

namespace cameratest {

using namespace Tolvan::Blorins::BlorinsWorld;
using Tolvan::PositionInterpolator;
using Tolvan::SplineInterpolator;

// The tolerance bounds the length of the difference, not each axis: with the default, vectors
// 0.0008 apart on two axes are about 0.0011 apart and fail. A NaN component fails too, since the
// comparison is then false.
inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-3f) {
  if (engine::Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << engine::ToString(a) << " is not " << engine::ToString(b);
}

// What a level scene holds for its intro, each part optional so that broken rigs can be built.
struct LevelOptions {
  bool countDown = true;
  // When false, nothing below "Cameras" is built, so the options that follow have no effect.
  bool cameraConfig = true;
  bool traveling = true;
  // Unlike `traveling = false`, this keeps the fly-over object in the scene but switches it off.
  bool travelingActive = true;
  bool railCamera = true;
  bool splineMover = true;
  // One point sits at z = 0; with none the path exists but stays empty.
  int splinePoints = 2;
  // World units per second along a straight spline of 30 units: a 3 s flight.
  float speed = 10.0f;
};

// A level scene in the layout the lookups expect, built inactive and then switched on, so that the
// level object wakes before its camera configuration, as in a level file.
struct CameraLevel {
  engine::SceneObject* root = nullptr;
  LevelConfig* config = nullptr;
  BlorinsLevel* hub = nullptr;
  GameState* state = nullptr;
  FastForwardHandler* fastForward = nullptr;
  GameSubstates* substates = nullptr;
  CameraTravelingSubstate* intro = nullptr;
  PlayingSubstate* playing = nullptr;
  RailCameraConfig* cameraConfig = nullptr;
  LevelCamera* levelCamera = nullptr;
  RailCamera* rail = nullptr;
  PositionInterpolator* railTween = nullptr;
  SplineInterpolator* mover = nullptr;
  CameraTraveling* traveling = nullptr;
  SplinePath* spline = nullptr;

  explicit CameraLevel(const LevelOptions& o = {}) {
    root = engine::SceneObject::Create("Level");
    root->SetActive(false);
    config = root->AddComponent<LevelConfig>();
    config->_countDown = o.countDown;
    hub = root->AddComponent<BlorinsLevel>();

    auto* common = Child("LevelCommon", root);
    common->AddComponent<LevelCommon>();
    auto* stateObject = Child("GameState", common);
    state = stateObject->AddComponent<GameState>();
    state->_levelTimer = stateObject->AddComponent<Timer>();
    fastForward = stateObject->AddComponent<FastForwardHandler>();
    state->fastForwardHandler = fastForward;
    auto* holder = Child("Substates", stateObject);
    substates = holder->AddComponent<GameSubstates>();
    auto* introObject = Child("Intro", holder);
    // This object and "Playing" are switched off themselves, so activating the root does not
    // activate them along with the rest of the level.
    introObject->SetActive(false);
    intro = introObject->AddComponent<CameraTravelingSubstate>();
    auto* playingObject = Child("Playing", holder);
    playingObject->SetActive(false);
    playing = playingObject->AddComponent<PlayingSubstate>();

    // From here on the pointers declared after `playing` are still null, and stay so on this
    // return.
    if (!o.cameraConfig) return;
    auto* cameras = Child("Cameras", root);
    cameraConfig = cameras->AddComponent<RailCameraConfig>();
    auto* railPoints = Child("RailPoints", cameras);
    Child("R0", railPoints)->transform()->SetPosition({-10.0f, 0.0f, 0.0f});
    Child("R1", railPoints)->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    cameraConfig->railPointsParent = railPoints->transform();
    auto* levelObject = Child("LevelCamera", cameras);
    levelCamera = levelObject->AddComponent<LevelCamera>();
    auto* set = Child("CameraSet", levelObject);
    // The spline mover lives on the rail camera's object, so without a rail camera `splineMover`
    // is ignored and `mover` stays null.
    if (o.railCamera) {
      auto* railObject = Child("RailCamera", set);
      railObject->transform()->SetPosition({0.0f, 5.0f, -10.0f});
      rail = railObject->AddComponent<RailCamera>();
      rail->minDistance = 5.0f;
      rail->maxDistance = 20.0f;
      railTween = railObject->AddComponent<PositionInterpolator>();
      if (o.splineMover) mover = railObject->AddComponent<SplineInterpolator>();
    }
    if (!o.traveling) return;
    auto* travelingObject = Child("CameraTraveling", levelObject);
    travelingObject->SetActive(o.travelingActive);
    traveling = travelingObject->AddComponent<CameraTraveling>();
    traveling->speed = o.speed;
    auto* splineObject = Child("Spline", travelingObject);
    spline = splineObject->AddComponent<SplinePath>();
    for (int i = 0; i < o.splinePoints; ++i) {
      auto* point = Child("P" + std::to_string(i), splineObject);
      // Spreads the points evenly from z = 0 to z = 30: two give 0 and 30, three give 0, 15 and
      // 30. A single point divides by 1, because 0 / 0 in floats would put NaN into its position.
      point->transform()->SetPosition({0.0f, 0.0f, 30.0f * float(i) / float(o.splinePoints > 1 ? o.splinePoints - 1 : 1)});
      spline->_pathPoints.emplace_back(point->transform());
    }
  }

  // The intro substate is already current when this returns, before a frame has run, so flags that
  // steer the intro must be set earlier.
  void Start() { root->SetActive(true); }

  static engine::SceneObject* Child(const std::string& name, engine::SceneObject* parent) {
    return engine::SceneObject::Create(name, parent->transform());
  }
};

}  // namespace cameratest
