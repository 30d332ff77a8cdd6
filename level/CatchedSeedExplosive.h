#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "level/CatchedItem.h"

namespace engine {
class RectTransform;
class Reflector;
class Text;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;

// A carried seed that counts down above its creature and blows it up at zero.
class CatchedSeedExplosive : public CatchedItem {
  ENGINE_TYPE(CatchedSeedExplosive, CatchedItem)

  CatchedSeedExplosive();
  ~CatchedSeedExplosive() override;

  static void Reflect(engine::Reflector& r);

  engine::Ref<engine::RectTransform> textCanvas;
  engine::Ref<engine::Text> text;
  engine::Vector4 panicTimeColor{1.0f, 0.0f, 0.0f, 1.0f};
  // From this many whole seconds left the text shows the panic colour.
  float panicTime = 10.0f;
  // 0 or less: no countdown.
  float explodeTime = 0.0f;
  float timeAccumulator = 0.0f;
  engine::Ref<BlorinInGame> blorin;
  engine::Ref<engine::Transform> railCameraTransform;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetCanvasHeight();
  void RefreshDisplay();
};

}  // namespace Tolvan::Blorins::BlorinsWorld
