#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/Asset.h"
#include "engine/math/Math.h"

namespace engine {
class Reflector;
}

// The camera poses of a level's intro, kept while the level is authored:
// {"kind": "CameraShotsInfo", "cameraTravellingStartPos": [x, y, z], "cameraTravellingStartRot": [...],
//  "cameraGameStartPos": [...], "cameraGameStartRot": [...], "travelingTime": 3}. The rotations are
// Euler angles in degrees; the four transforms are the open scene's, found by FindReferences.
class CameraShotsInfo : public engine::Asset {
 public:
  ENGINE_TYPE(CameraShotsInfo, engine::Asset)

  static constexpr const char* CAMERA_SET = "CameraSet";
  static constexpr const char* RAIL_CAMERA = "RailCamera";
  static constexpr const char* CAMERA_PARENT = "CameraParent";
  static constexpr const char* CAMERA_SHOTS = "CameraShots";

  static void Reflect(engine::Reflector& r);

  engine::Transform* GetCameraSet() const { return cameraSet.get(); }
  engine::Transform* GetRailCamera() const { return railCamera.get(); }
  engine::Transform* GetCameraParent() const { return cameraParent.get(); }
  engine::Transform* GetLevelStartCamera() const { return levelStartCamera.get(); }
  engine::Vector3 GetCameraTravellingStartPos() const { return cameraTravellingStartPos; }
  engine::Vector3 GetCameraGameStartPos() const { return cameraGameStartPos; }
  float GetTravelingTime() const { return travelingTime; }

  void AddToTravelingTime(float timeToAdd) { travelingTime += timeToAdd; }
  // The rotations stay.
  void ResetInfo();
  // In the active scene.
  void FindReferences();
  // Puts the set's pivot on the rail camera's pose; the rail camera and the parent keep theirs.
  void ResetCameraPivot();
  void SetCameraTravellingStartPos();
  void SetCameraGameStartPos();
  void ApplyInfo();

  engine::Ref<engine::Transform> cameraSet;
  engine::Ref<engine::Transform> railCamera;
  engine::Ref<engine::Transform> cameraParent;
  engine::Ref<engine::Transform> levelStartCamera;
  engine::Vector3 cameraTravellingStartPos{0.0f};
  engine::Vector3 cameraTravellingStartRot{0.0f};
  engine::Vector3 cameraGameStartPos{0.0f};
  engine::Vector3 cameraGameStartRot{0.0f};
  float travelingTime = 0.0f;
};
