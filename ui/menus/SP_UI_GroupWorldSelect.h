#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "framework/core/CompGetter.h"
#include "ui/framework/UI_GroupBase.h"
#include "ui/framework/UI_ScreenBase.h"

namespace Tolvan::UI {
class SP_UI_ScreenWorldSelect;
}

namespace Tolvan::Blorins::BlorinsWorld::UI {

// The total of seeds over the world select.
class SP_UI_WorldSelect_SeedCounter : public engine::Behaviour {
  ENGINE_TYPE(SP_UI_WorldSelect_SeedCounter, engine::Behaviour)

 public:
  static void Reflect(engine::Reflector& r);

  void SetNumberOfSeeds(int count);

 private:
  engine::Ref<engine::Text> seedCounter;
};

// The world-select group: the carousel's screen and one level-select screen per world, in the
// order of the progression's world list.
class SP_UI_GroupWorldSelect : public Tolvan::UI::UI_GroupBase {
  ENGINE_TYPE(SP_UI_GroupWorldSelect, Tolvan::UI::UI_GroupBase)

 public:
  static void Reflect(engine::Reflector& r);

  engine::Ref<Tolvan::UI::SP_UI_ScreenWorldSelect> screenWorldSelect;
  std::vector<engine::Ref<Tolvan::UI::UI_ScreenBase>> screens;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  CompGetter<SP_UI_WorldSelect_SeedCounter> _seedCounter;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
