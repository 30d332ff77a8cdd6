/*
 * Leads the player through the hub's two tutorials and on to the creature screen. HandleTutorials
 * picks the message from the stored progress, both when the screen is enabled and after a tap, so
 * the screen keeps no tutorial state of its own.
 */
#include "ui/hub/SP_UI_ScreenHUB.h"

#include "engine/data/Reflector.h"
#include "ui/TutorialManager.h"
#include "ui/hub/SP_UI_BlorinsHUB.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

void SP_UI_ScreenHUB::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_ScreenBase::Reflect(r);
  r.Field("messagesPanel", &SP_UI_ScreenHUB::messagesPanel);
  r.Field("scrollHubIDS", &SP_UI_ScreenHUB::scrollHubIDS);
  r.Field("tapBlorinsIDS", &SP_UI_ScreenHUB::tapBlorinsIDS);
  r.Field("blorinButton", &SP_UI_ScreenHUB::blorinButton);
  r.Field("blorinScreen", &SP_UI_ScreenHUB::blorinScreen);
}

void SP_UI_ScreenHUB::Awake() {
  Tolvan::UI::UI_ScreenBase::Awake();
  if (blorinButton) blorinButton->onClick.Add(this, &SP_UI_ScreenHUB::OnBlorinTapped);
}

void SP_UI_ScreenHUB::OnEnable() {
  Tolvan::UI::UI_ScreenBase::OnEnable();
  HandleTutorials();
}

// Shows one message at a time in a fixed order: while scrolling is not completed its message
// stays, even if the tap already is. The panel's message is hidden only once both are done.
void SP_UI_ScreenHUB::HandleTutorials() {
  using Id = TutorialManager::HubTutorialID;
  if (!messagesPanel) return;
  TutorialManager* tutorials = TutorialManager::Get();
  if (!tutorials->IsTutorialCompleted(Id::ScrollCamera))
    messagesPanel->ShowIDSMessage(scrollHubIDS, Tolvan::UI::MessageOrientation::InnerRight, nullptr);
  else if (!tutorials->IsTutorialCompleted(Id::TapBlorin))
    messagesPanel->ShowIDSMessage(tapBlorinsIDS, Tolvan::UI::MessageOrientation::InnerRight, nullptr);
  else
    messagesPanel->HideActiveMessage();
}

void SP_UI_ScreenHUB::OnBlorinTapped() {
  using SinglePlayer::UI::SP_UI_BlorinsHUB;
  // A busy hub drops the tap entirely: neither the tutorial nor the screen changes.
  if (SP_UI_BlorinsHUB::IsBusy()) return;
  TutorialManager::Get()->CompleteTutorial(TutorialManager::HubTutorialID::TapBlorin);
  // Looks at the progress again after completing the tap, so its message goes at once.
  HandleTutorials();
  if (SP_UI_BlorinsHUB* hub = SP_UI_BlorinsHUB::Get(); hub && blorinScreen) hub->SwitchToScreen(blorinScreen.get());
}

ENGINE_REGISTER(SP_UI_ScreenHUB)

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
