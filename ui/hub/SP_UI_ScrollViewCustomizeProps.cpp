/*
 * Lists the props a creature can wear, filtered by the chosen type tab, and puts them on or takes
 * them off. The first Fill creates one button per prop plus an erase entry; after that ShowTab
 * only shows and hides these buttons and marks the worn one. A press goes through OnEntryClicked
 * to EraseProp or ChangeProp, and the creature's props are then saved. The active tab is read from
 * propTypeButtonGroup whenever it is needed, so no second copy of it is kept.
 */
#include "ui/hub/SP_UI_ScrollViewCustomizeProps.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "engine/ui/ScrollRect.h"
#include "genome/BlorinsFactory.h"
#include "genome/MainSystemBlorins.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "ui/hub/SP_UI_ScreenCustomizeProps.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SP_UI_ScrollViewCustomizeProps::Reflect(engine::Reflector& r) {
  SP_UI_ScrollViewCustomize::Reflect(r);
  r.Field("propTypeButtonGroup", &SP_UI_ScrollViewCustomizeProps::propTypeButtonGroup);
  r.Field("buttonTemplate", &SP_UI_ScrollViewCustomizeProps::buttonTemplate);
  r.Field("eraseButtonTemplate", &SP_UI_ScrollViewCustomizeProps::eraseButtonTemplate);
  r.Field("hubBlorins", &SP_UI_ScrollViewCustomizeProps::hubBlorins);
}

void SP_UI_ScrollViewCustomizeProps::OnEnable() {
  SP_UI_ScrollViewCustomize::OnEnable();
  if (!propTypeButtonGroup) return;
  // Removing first keeps a repeated enable from making ShowTab run twice per press.
  propTypeButtonGroup->onButtonGroupPressEvent.Remove(this, &SP_UI_ScrollViewCustomizeProps::ShowTab);
  propTypeButtonGroup->onButtonGroupPressEvent.Add(this, &SP_UI_ScrollViewCustomizeProps::ShowTab);
}

void SP_UI_ScrollViewCustomizeProps::OnDisable() {
  SP_UI_ScrollViewCustomize::OnDisable();
  if (propTypeButtonGroup) propTypeButtonGroup->onButtonGroupPressEvent.Remove(this, &SP_UI_ScrollViewCustomizeProps::ShowTab);
}

void SP_UI_ScrollViewCustomizeProps::SetUnlockedPropsList(const std::vector<PropDef*>& props) {
  unlockedProps.assign(props.begin(), props.end());
}

// Only the first call uses the list passed in; later calls keep the buttons and refresh their lock
// images, the filter and the selection.
void SP_UI_ScrollViewCustomizeProps::Fill(const std::vector<PropDef*>& props) {
  if (!built) {
    SetUnlockedPropsList(props);
    Build();
  }
  for (auto& button : buttons)
    if (button) button->SetLockImage();
  ShowTab(propTypeButtonGroup ? propTypeButtonGroup->GetActiveIndex() : 0);
}

void SP_UI_ScrollViewCustomizeProps::Build() {
  // Set before the checks, so a scene with missing parts is warned about once and not tried again.
  built = true;
  engine::ScrollRect* rect = scrollRect();
  engine::Transform* content = rect && rect->content ? rect->content->transform() : nullptr;
  if (!content || !buttonTemplate || !scrollButtonGroup) {
    engine::Debug::LogWarning("SP_UI_ScrollViewCustomizeProps '" + name() + "': no content, button template or button group: the props list stays empty");
    return;
  }
  // Created ahead of the props, so the erase entry comes before them in the content. The template
  // is optional.
  if (eraseButtonTemplate)
    if (engine::SceneObject* erase = engine::Instantiate(eraseButtonTemplate.get(), content)) {
      eraseButton = erase->GetComponent<Tolvan::UI::UI_Button>();
      if (eraseButton) eraseButton->onClickEvent.Add(this, &SP_UI_ScrollViewCustomizeProps::OnEntryClicked);
    }
  // Empty props, and templates without the props button component, get no entry in buttons.
  for (const auto& prop : unlockedProps) {
    engine::SceneObject* object = prop ? engine::Instantiate(buttonTemplate.get(), content) : nullptr;
    auto* button = object ? object->GetComponent<SP_UI_Button_Props>() : nullptr;
    if (!button) continue;
    object->SetName(prop->name());
    button->SetPropDef(prop.get());
    button->onClickEvent.Add(this, &SP_UI_ScrollViewCustomizeProps::OnEntryClicked);
    buttons.emplace_back(button);
  }
  scrollButtonGroup->RefreshButtons();
}

PropType SP_UI_ScrollViewCustomizeProps::ActiveSlot() const {
  // Without a tab group the first tab is assumed.
  return SP_UI_ScreenCustomizeProps::GetPropTypeInButtonGroup(propTypeButtonGroup ? propTypeButtonGroup->GetActiveIndex() : 0);
}

bool SP_UI_ScrollViewCustomizeProps::IsValidPropType(const PropDef& prop) const { return prop.type == ActiveSlot(); }

// Counts only props of the active type and returns the position of the worn one among them. If A
// and C fit the tab and B does not, the list A, B, C gives 1 when C is worn. When none is worn it
// returns the number counted, here 2, which is one past the last position.
int SP_UI_ScrollViewCustomizeProps::GetWearingPropIndex(const BlorinHub* creature, const std::vector<PropDef*>& props) const {
  const ProceduralBase* look = SP_HubBlorins::Creature(creature);
  int kept = 0, worn = -1;
  for (const PropDef* prop : props) {
    if (!prop || !IsValidPropType(*prop)) continue;
    if (look)
      for (const auto& wearing : look->_skin.propDefs)
        if (wearing.get() == prop) worn = kept;
    ++kept;
  }
  return worn >= 0 ? worn : kept;
}

// The index passed in is ignored, because ActiveSlot asks the tab group itself; Fill and the
// group's press event can therefore both call this.
void SP_UI_ScrollViewCustomizeProps::ShowTab(int) {
  std::vector<PropDef*> listed;
  for (auto& button : buttons) {
    if (!button) continue;
    PropDef* prop = button->GetPropDef();
    // A prop is shown only if it fits both the active tab and the creature's face.
    const bool shown = prop && IsValidPropType(*prop) && BlorinIsCompatibleWithProp(blorin.get(), *prop);
    button->sceneObject()->SetActive(shown);
    if (shown) listed.push_back(prop);
  }
  // The kept props in list order; the one worn is pressed, the erase entry when none is.
  const int worn = GetWearingPropIndex(blorin.get(), listed);
  // The selection goes by the button's place among its siblings, where hidden buttons count too,
  // and not by its place in listed. The erase entry is the default and stays chosen when the worn
  // index equals the size of listed.
  int child = eraseButton ? eraseButton->transform()->GetSiblingIndex() : -1;
  if (worn < int(listed.size()))
    for (auto& button : buttons)
      if (button && button->GetPropDef() == listed[size_t(worn)]) child = button->transform()->GetSiblingIndex();
  RefreshButtonGroup(child);
}

void SP_UI_ScrollViewCustomizeProps::RefreshButtonGroup(int index) {
  if (!scrollButtonGroup) return;
  // The group is refreshed before the selection, since ShowTab has just changed which buttons are
  // active. A negative index, as when nothing is worn and there is no erase entry, selects
  // nothing.
  scrollButtonGroup->RefreshButtons();
  if (index >= 0) scrollButtonGroup->SetActiveButtonAndContent(index, true);
}

// Tells the erase entry apart by identity; other entries must be props buttons to change anything.
void SP_UI_ScrollViewCustomizeProps::OnEntryClicked(Tolvan::UI::UI_Button* entry) {
  if (!blorin) return;
  if (entry == eraseButton.get()) {
    EraseProp(blorin.get(), ActiveSlot());
  } else if (auto* button = dynamic_cast<SP_UI_Button_Props*>(entry)) {
    ChangeProp(blorin.get(), button->GetPropDef());
  }
  // Saving follows each press while a creature is set, even when ChangeProp turned the prop down.
  if (hubBlorins) hubBlorins->SaveProps(blorin.get());
}

void SP_UI_ScrollViewCustomizeProps::EraseProp(BlorinHub* creature, PropType slot) {
  ProceduralBase* look = SP_HubBlorins::Creature(creature);
  BlorinsFactory* factory = MainSystemBlorins::blorinsFactory();
  if (look && factory) factory->RemovePropOfBlorin(*look, slot);
}

void SP_UI_ScrollViewCustomizeProps::ChangeProp(BlorinHub* creature, PropDef* prop) {
  GameProgressionSinglePlayer* progression = GameProgressionSinglePlayer::Get();
  ProceduralBase* look = SP_HubBlorins::Creature(creature);
  BlorinsFactory* factory = MainSystemBlorins::blorinsFactory();
  // Locked props keep their buttons in the list, so the save game is asked here before one is put
  // on.
  if (!prop || !look || !factory || !progression || !progression->IsPropUnlockedOnSaveGame(prop)) return;
  engine::Debug::Log(prop->name());
  factory->AddPropToBlorin(*look, prop);
}

// A creature without a look is compatible with each prop, so nothing is filtered out for it.
bool SP_UI_ScrollViewCustomizeProps::BlorinIsCompatibleWithProp(const BlorinHub* creature, const PropDef& prop) {
  const ProceduralBase* look = SP_HubBlorins::Creature(creature);
  if (!look) return true;
  // Empty entries are skipped; otherwise one would match a creature that has no face texture.
  for (const auto& face : prop.incompatibleFaces)
    if (face && face == look->_skin.faceTexture) return false;
  return true;
}

ENGINE_REGISTER(SP_UI_ScrollViewCustomizeProps)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
