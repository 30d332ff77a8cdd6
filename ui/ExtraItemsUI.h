#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
class SceneObject;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class UI_GameState;

// Makes the pickup labels of extra time and extra lives over the creature that caught them.
class ExtraItemsUI : public engine::Behaviour {
  ENGINE_TYPE(ExtraItemsUI, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  ExtraItemsUI();
  ~ExtraItemsUI() override;

  void OnPowerUpAddTime(Character* catcher, float addT);
  void OnPowerUpExtraLife(Character* catcher, Character* resurrected);
  void InitItem(engine::SceneObject* label, Character* character, float value, bool isTime);

  engine::Ref<UI_GameState> gameStateUI;
  engine::Ref<engine::SceneObject> extraTimeTemplate;
  engine::Ref<engine::SceneObject> extraLifeTemplate;

 private:
  // Null without a template.
  engine::SceneObject* NewLabel(engine::SceneObject* labelTemplate);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
