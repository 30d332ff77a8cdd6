#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/UI_Button.h"
#include "ui/framework/UI_ToggleGroupContent.h"

namespace engine {
class Reflector;
}

namespace Tolvan::UI {

// Tabs: of the framework buttons on its direct children exactly one is pressed; a click selects
// it, switches the content groups to the page of the same index and reports that index.
class UI_ToggleGroup : public engine::Behaviour {
  ENGINE_TYPE(UI_ToggleGroup, engine::Behaviour)

 public:
  using UIOnButtonGroupPress = engine::Event<int>::Function;

  static void Reflect(engine::Reflector& r);

  int GetActiveIndex() const { return activeButtonIndex; }
  void RefreshButtons();
  void SetActiveButtonAndContent(int index, bool fade);

  engine::Event<int> onButtonGroupPressEvent;
  std::vector<engine::Ref<UI_ToggleGroupContent>> contentGroups;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnButtonClicked(UI_Button* button);

  int activeButtonIndex = 0;
  std::vector<engine::Ref<UI_Button>> uiButtons;
};

}  // namespace Tolvan::UI
