#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

// Hides every active canvas group of the scene after every frame.
class DisableAllUI : public engine::Behaviour {
  ENGINE_TYPE(DisableAllUI, engine::Behaviour)

 protected:
  void LateUpdate() override;

 private:
  std::vector<engine::Ref<engine::CanvasGroup>> allCanvasGroups;
};
