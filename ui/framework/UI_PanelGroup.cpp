/*
 * Switches between child panels by setting a bool on their animators. Awake collects the
 * animators, and each enabling of the component replays the choice kept in activePanelIndex, so
 * the panel chosen last comes back after the group was off.
 */
#include "ui/framework/UI_PanelGroup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"

namespace Tolvan::UI {

void UI_PanelGroup::Reflect(engine::Reflector& r) {
  r.Field("activePanelIndex", &UI_PanelGroup::activePanelIndex);
  r.Field("fadeInDelay", &UI_PanelGroup::fadeInDelay);
}

void UI_PanelGroup::Awake() {
  engine::Behaviour::Awake();
  animators.clear();
  // A child without an animator still takes an entry, so index i in the list stays child i.
  for (int i = 0; i < transform()->childCount(); ++i)
    animators.emplace_back(transform()->GetChild(i)->sceneObject()->GetComponent<engine::Animator>());
}

void UI_PanelGroup::OnEnable() {
  engine::Behaviour::OnEnable();
  SetActivePanel(activePanelIndex);
}

void UI_PanelGroup::SetActivePanel(int indexToSet) {
  // Drops a switch that is still waiting, so of two quick calls only the later one shows its
  // panel.
  StopAllRoutines();
  StartRoutine(CoSwitchPanel(indexToSet));
}

engine::Routine UI_PanelGroup::CoSwitchPanel(int indexToSet) {
  activePanelIndex = indexToSet;
  for (auto& a : animators)
    if (a) a->SetBool(ANIM_BOOL_ENABLED, false);
  co_await engine::Wait::RealSeconds{fadeInDelay};
  // An index outside the list, such as -1, ends here with every panel hidden.
  if (activePanelIndex >= 0 && activePanelIndex < int(animators.size()) && animators[activePanelIndex])
    animators[activePanelIndex]->SetBool(ANIM_BOOL_ENABLED, true);
}

ENGINE_REGISTER(UI_PanelGroup)

}  // namespace Tolvan::UI
