#include "level/CatchedSeedExplosive.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "creatures/CharacterState.h"
#include "creatures/DyingConfig.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/NonPersistentSingleton.h"
#include "genome/ProceduralBase.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsLevel.h"
#include "level/LevelConfig.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(CatchedSeedExplosive)

CatchedSeedExplosive::CatchedSeedExplosive() = default;
CatchedSeedExplosive::~CatchedSeedExplosive() = default;

void CatchedSeedExplosive::Reflect(engine::Reflector& r) {
  r.Field("textCanvas", &CatchedSeedExplosive::textCanvas);
  r.Field("panicTimeColor", &CatchedSeedExplosive::panicTimeColor);
  r.Field("panicTime", &CatchedSeedExplosive::panicTime);
}

void CatchedSeedExplosive::Start() {
  CatchedItem::Start();
  blorin = GetComponentInParent<BlorinInGame>(true);
  BlorinsLevel* level = NonPersistentSingleton<BlorinsLevel>::Get();
  CameraConfig* cameras = level->cameraConfig();
  LevelCamera* camera = cameras ? cameras->levelCamera() : nullptr;
  if (auto* body = camera ? camera->GetComponentInChildren<engine::SpringJoint>(true) : nullptr)
    railCameraTransform = body->transform();
  if (engine::RectTransform* canvas = textCanvas.get()) text = canvas->GetComponentInChildren<engine::Text>(true);
  SetCanvasHeight();
  const LevelConfig* config = level->levelConfig();
  explodeTime = config ? config->seedExplodeTime : 0.0f;
  timeAccumulator = explodeTime;
  if (engine::RectTransform* canvas = textCanvas.get()) canvas->sceneObject()->SetActive(explodeTime > 0.0f);
}

void CatchedSeedExplosive::SetCanvasHeight() {
  engine::RectTransform* canvas = textCanvas.get();
  BlorinInGame* holder = blorin.get();
  if (!canvas || !holder) return;
  const auto* look = holder->sceneObject()->GetComponentInChildren<ProceduralBase>(true);
  if (!look) return;
  float height = 0.0f;
  switch (look->_skin.shape) {
    case BlorinShape::Square:
      height = 2.75f;
      break;
    case BlorinShape::Triangle:
      height = 3.25f;
      break;
    case BlorinShape::Sphere:
      height = 2.25f;
      break;
    default:
      return;
  }
  canvas->SetAnchoredPosition(engine::Vector2(canvas->anchoredPosition().x, height));
}

void CatchedSeedExplosive::Update() {
  CatchedItem::Update();
  if (explodeTime <= 0.0f) return;
  BlorinInGame* holder = blorin.get();
  if (timeAccumulator <= 0.0f && holder) {
    DyingConfig config;
    config.explode = true;
    if (CharacterState* state = holder->currentState()) state->die(config);
    engine::Object::Destroy(sceneObject());
    RefreshDisplay();
    explodeTime = 0.0f;
    return;
  }
  timeAccumulator = std::clamp(timeAccumulator - engine::Time::deltaTime(), 0.0f, explodeTime);
  RefreshDisplay();
}

void CatchedSeedExplosive::RefreshDisplay() {
  engine::RectTransform* canvas = textCanvas.get();
  if (engine::Transform* camera = railCameraTransform.get(); canvas && camera) {
    const engine::Vector3 toCamera = camera->position() - canvas->transform()->position();
    if (glm::dot(toCamera, toCamera) > 0.0f) canvas->transform()->SetRotation(engine::LookRotation(toCamera));
  }
  engine::Text* label = text.get();
  if (!label) return;
  const int secondsLeft = static_cast<int>(std::ceil(timeAccumulator));
  label->SetText(std::to_string(secondsLeft));
  label->color = static_cast<float>(secondsLeft) <= panicTime ? panicTimeColor : engine::Vector4(1.0f);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
