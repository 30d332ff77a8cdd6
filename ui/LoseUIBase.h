#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
class Text;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// A plain lose screen: it only shows the level number.
class LoseUIBase : public engine::Behaviour {
  ENGINE_TYPE(LoseUIBase, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  LoseUIBase();
  ~LoseUIBase() override;

  engine::Ref<engine::Text> levelTxt;

 protected:
  void OnEnable() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
