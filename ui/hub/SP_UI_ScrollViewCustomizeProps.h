#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "genome/BlorinMenu.h"
#include "genome/PropDef.h"
#include "ui/framework/UI_Button.h"
#include "ui/framework/UI_ToggleGroup.h"
#include "ui/hub/SP_HubBlorins.h"
#include "ui/hub/SP_UI_Button_Props.h"
#include "ui/hub/SP_UI_ScrollViewCustomize.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The props list: an erase entry first, then one button per listed prop; the active tab shows the
// props of its slot, the one the creature wears pressed. A pressed entry dresses the creature and
// saves what it wears.
class SP_UI_ScrollViewCustomizeProps : public SP_UI_ScrollViewCustomize {
  ENGINE_TYPE(SP_UI_ScrollViewCustomizeProps, SP_UI_ScrollViewCustomize)

 public:
  static void Reflect(engine::Reflector& r);

  void SetUnlockedPropsList(const std::vector<PropDef*>& props);
  // The buttons are made on the first call; every call shows the active tab for the creature.
  void Fill(const std::vector<PropDef*>& props);
  bool IsValidPropType(const PropDef& prop) const;
  int GetWearingPropIndex(const BlorinHub* creature, const std::vector<PropDef*>& props) const;
  void RefreshButtonGroup(int index);
  void EraseProp(BlorinHub* creature, PropType slot);
  void ChangeProp(BlorinHub* creature, PropDef* prop);
  static bool BlorinIsCompatibleWithProp(const BlorinHub* creature, const PropDef& prop);
  const std::vector<engine::Ref<SP_UI_Button_Props>>& propButtons() const { return buttons; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<Tolvan::UI::UI_ToggleGroup> propTypeButtonGroup;

 private:
  void Build();
  void ShowTab(int tab);
  void OnEntryClicked(Tolvan::UI::UI_Button* entry);
  PropType ActiveSlot() const;

  engine::Ref<engine::SceneObject> buttonTemplate;
  engine::Ref<engine::SceneObject> eraseButtonTemplate;
  std::vector<engine::Ref<PropDef>> unlockedProps;
  engine::Ref<SP_HubBlorins> hubBlorins;
  engine::Ref<Tolvan::UI::UI_Button> eraseButton;
  std::vector<engine::Ref<SP_UI_Button_Props>> buttons;
  bool built = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
