#include "cameras/CameraShotsInfo.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "framework/core/DataAssetReader.h"

namespace {

constexpr const char* kCameraNotFound = "CameraShotsInfo: Camera not Found!";

bool IsIdentity(const engine::Quaternion& q) { return q == engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

}  // namespace

void CameraShotsInfo::Reflect(engine::Reflector& r) {
  r.Field("cameraTravellingStartPos", &CameraShotsInfo::cameraTravellingStartPos);
  r.Field("cameraTravellingStartRot", &CameraShotsInfo::cameraTravellingStartRot);
  r.Field("cameraGameStartPos", &CameraShotsInfo::cameraGameStartPos);
  r.Field("cameraGameStartRot", &CameraShotsInfo::cameraGameStartRot);
  r.Field("travelingTime", &CameraShotsInfo::travelingTime);
}

ENGINE_REGISTER_LOADER(CameraShotsInfo, &Tolvan::DataAssetReader::Load<CameraShotsInfo>)

void CameraShotsInfo::ResetInfo() {
  cameraSet.reset();
  railCamera.reset();
  cameraParent.reset();
  levelStartCamera.reset();
  cameraTravellingStartPos = engine::Vector3(0.0f);
  cameraGameStartPos = engine::Vector3(0.0f);
  travelingTime = 0.0f;
}

void CameraShotsInfo::FindReferences() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (!scene) return;
  auto find = [scene](const char* name) -> engine::Transform* {
    engine::SceneObject* object = scene->Find(name);
    return object ? object->transform() : nullptr;
  };
  cameraSet = find(CAMERA_SET);
  railCamera = find(RAIL_CAMERA);
  cameraParent = find(CAMERA_PARENT);
  engine::Transform* shots = find(CAMERA_SHOTS);
  levelStartCamera = shots && shots->childCount() > 0 ? shots->GetChild(0) : nullptr;
}

void CameraShotsInfo::ResetCameraPivot() {
  if (!cameraSet || !railCamera || !cameraParent) {
    engine::Debug::LogWarning(kCameraNotFound);
    return;
  }
  if (!IsIdentity(cameraSet->rotation()) && IsIdentity(railCamera->rotation())) return;
  const engine::Vector3 railPos = railCamera->position();
  const engine::Quaternion railRot = railCamera->rotation();
  const engine::Vector3 parentPos = cameraParent->position();
  const engine::Quaternion parentRot = cameraParent->rotation();
  cameraSet->SetPositionAndRotation(railPos, railRot);
  railCamera->SetPositionAndRotation(railPos, railRot);
  cameraParent->SetPositionAndRotation(parentPos, parentRot);
}

void CameraShotsInfo::SetCameraTravellingStartPos() {
  if (!railCamera) {
    engine::Debug::LogWarning(kCameraNotFound);
    return;
  }
  cameraTravellingStartPos = railCamera->position();
  cameraTravellingStartRot = engine::EulerAngles(railCamera->rotation());
}

void CameraShotsInfo::SetCameraGameStartPos() {
  if (!railCamera) {
    engine::Debug::LogWarning(kCameraNotFound);
    return;
  }
  cameraGameStartPos = railCamera->position();
  cameraGameStartRot = engine::EulerAngles(railCamera->rotation());
}

void CameraShotsInfo::ApplyInfo() {
  if (!cameraSet || !levelStartCamera) {
    engine::Debug::LogWarning(kCameraNotFound);
    return;
  }
  cameraSet->SetPositionAndRotation(cameraTravellingStartPos, engine::Euler(cameraTravellingStartRot));
  levelStartCamera->SetPositionAndRotation(cameraGameStartPos, engine::Euler(cameraGameStartRot));
  engine::Debug::Log("CameraShotsInfo: New Values Set Sucessfully!");
}
