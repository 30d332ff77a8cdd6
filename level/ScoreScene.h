/*
 * Declares the base of the result scenes: derived classes supply the skins, the models and the
 * number of front places, and the base arranges them when shown.
 */
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "genome/BlorinSkin.h"

class ScoreUIBase;
class World;

namespace engine {
class Camera;
class Reflector;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tolvan::Blorins {
class BlorinsGenerator;
}

namespace Tolvan::Blorins::BlorinsWorld {

// A 3D result scene: creature models stand in the places of a layout chosen by the number of
// front places.
class ScoreScene : public engine::Behaviour {
  ENGINE_TYPE(ScoreScene, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  ScoreScene();
  ~ScoreScene() override;

  virtual void Show();
  virtual std::vector<BlorinSkin> GetBlorinSkins() = 0;
  // Called once per filled place, with the index of both the skin and the place. A null result
  // leaves that place without a model.
  virtual engine::SceneObject* CreateProceduralBlorin(const BlorinSkin& blorinSkin, int index) = 0;
  // Selects the layout: 2 or 3 picks the one of that number, anything else the four-player one.
  virtual int GetNumFrontSlots() = 0;
  virtual void PrepareBlorinSlots(const std::vector<BlorinSkin>& skins);

  engine::Ref<BlorinsGenerator> blorinsGenerator;
  // Front places first.
  std::vector<engine::Ref<engine::Transform>> blorinsSlots2Players;
  std::vector<engine::Ref<engine::Transform>> blorinsSlots3Players;
  std::vector<engine::Ref<engine::Transform>> blorinsSlots4Players;
  engine::Ref<World> world;
  engine::Ref<ScoreUIBase> scoreUI;
  engine::Ref<engine::Camera> uiCamera;
  bool test = false;
  // The models that were put in a place, appended in place order.
  std::vector<engine::Ref<engine::SceneObject>> blorins;
  std::map<std::int32_t, std::int32_t> slotByBlorinIdx;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
