/*
 * Records the child pages in Awake and switches between them at once or with fades. SetToGroup is
 * instant, while SwitchToGroup may first let a half-shown page fade out, and OnPageFadeFinished
 * then completes the switch later. currentIndex holds the requested page during that wait, so it
 * can name a page that is not on yet.
 */
#include "ui/framework/UI_ToggleGroupContent.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "ui/framework/FadeUI.h"

namespace Tolvan::UI {

void UI_ToggleGroupContent::Reflect(engine::Reflector& r) { r.Field("fade", &UI_ToggleGroupContent::fade); }

void UI_ToggleGroupContent::Awake() {
  engine::Behaviour::Awake();
  sceneObjectsList.clear();
  fadeUIlist.clear();
  for (int i = 0; i < transform()->childCount(); ++i) {
    engine::SceneObject* page = transform()->GetChild(i)->sceneObject();
    sceneObjectsList.emplace_back(page);
    if (!fade) continue;
    if (FadeUI* fader = page->GetComponent<FadeUI>()) fadeUIlist.emplace_back(fader);
  }
}

// The fader list skips pages without one, so a page's fader is looked up on the page itself.
FadeUI* UI_ToggleGroupContent::FaderOf(int index) const {
  if (!fade || index < 0 || index >= int(sceneObjectsList.size()) || !sceneObjectsList[index]) return nullptr;
  return sceneObjectsList[index]->GetComponent<FadeUI>();
}

// An index without a page, such as -1, turns every page off.
void UI_ToggleGroupContent::SwitchObjects(int index) {
  for (int i = 0; i < int(sceneObjectsList.size()); ++i)
    if (sceneObjectsList[i]) sceneObjectsList[i]->SetActive(i == index);
}

void UI_ToggleGroupContent::InstantSwitch(int index) {
  SwitchObjects(index);
  for (int i = 0; i < int(sceneObjectsList.size()); ++i)
    if (FadeUI* fader = FaderOf(i)) fader->Show(i == index);
}

void UI_ToggleGroupContent::SetToGroup(int index) {
  currentIndex = index;
  InstantSwitch(index);
}

void UI_ToggleGroupContent::Subscribe(FadeUI* fader) {
  fader->onFadeFinishedEvent.Remove(this, &UI_ToggleGroupContent::OnPageFadeFinished);
  fader->onFadeFinishedEvent.Add(this, &UI_ToggleGroupContent::OnPageFadeFinished);
}

void UI_ToggleGroupContent::SwitchToGroup(int index) {
  FadeUI* current = FaderOf(currentIndex);
  // With fade on but no fader on any page, the pages are switched plainly.
  const bool fading = fade && !fadeUIlist.empty();
  if (index == currentIndex) {
    if (!fading) {
      SwitchObjects(index);
    } else if (current) {
      current->ForceVisible();
      Subscribe(current);
    }
    return;
  }
  if (!fading) {
    SwitchObjects(index);
    currentIndex = index;
    return;
  }
  // A page still fading in is faded out before the switch; one in another state is turned off at
  // once by the call below, and just the new page fades in.
  if (current && current->state == FadeUI::State::FadingIn) {
    current->FadeOut(0.0f);
    Subscribe(current);
    currentIndex = index;
    return;
  }
  currentIndex = index;
  // The fader may be null, as on a first switch from index -1; the handler accepts that.
  OnPageFadeFinished(current);
}

void UI_ToggleGroupContent::OnPageFadeFinished(FadeUI* fader) {
  if (fader) fader->onFadeFinishedEvent.Remove(this, &UI_ToggleGroupContent::OnPageFadeFinished);
  // Reads currentIndex at the end of the fade, so a page requested meanwhile is the one opened.
  SwitchObjects(currentIndex);
  if (FadeUI* next = FaderOf(currentIndex)) next->FadeIn(0.0f);
}

ENGINE_REGISTER(UI_ToggleGroupContent)

}  // namespace Tolvan::UI
