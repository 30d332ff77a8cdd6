/*
 * Puts the tutorial's bubble and button highlight on screen and tells the tutorial steps when to
 * wait. Texts go by string id through translation to the messages panel, with this object as the
 * bubble's parent. The queries then read the panel, the bubble's next button, the remembered
 * highlighted button and the running fades.
 */
#include "ui/UI_Tutorials.h"

#include "engine/data/Reflector.h"
#include "engine/platform/Localization.h"
#include "scenes/SceneFader.h"
#include "ui/UI_Message_Tutorials.h"
#include "ui/UI_Messages.h"
#include "ui/framework/UI_Button.h"
#include "ui/framework/UI_MenusBase.h"
#include "ui/framework/UI_ScreenBase.h"

namespace Tolvan::UI {

ENGINE_REGISTER(UI_Tutorials)

UI_Tutorials::UI_Tutorials() = default;
UI_Tutorials::~UI_Tutorials() = default;

void UI_Tutorials::Reflect(engine::Reflector& r) { r.Field("_tutorialsTemplate", &UI_Tutorials::_tutorialsTemplate); }

void UI_Tutorials::OnEnable() {
  engine::Behaviour::OnEnable();
  TutorialScreen::Install(this);
}

void UI_Tutorials::OnDisable() {
  // Clears the slot only while it still holds this object, so a late disable cannot remove a
  // screen that was installed since.
  if (TutorialScreen::Current() == this) TutorialScreen::Install(nullptr);
  engine::Behaviour::OnDisable();
}

void UI_Tutorials::ShowTutorialMessage(const std::string& ids, bool showNextButton) {
  const std::string text = engine::Localization::GetTranslation(ids);
  engine::SceneObject* bubble = _tutorialsTemplate.get();
  // The button is switched on the template, so it shows on bubbles made from now on.
  auto* tutorial = bubble ? bubble->GetComponent<UI_Message_Tutorials>() : nullptr;
  if (tutorial && tutorial->nextButton) tutorial->nextButton->sceneObject()->SetActive(showNextButton);
  // Parenting the bubble here is what lets WaitingForClickMsg find it among this object's
  // children.
  if (UI_Messages* panel = messages()) panel->ShowMessage(text, bubble, transform());
}

void UI_Tutorials::ShowNuvikMessage(const std::string& ids, bool showNextButton) {
  ShowTutorialMessage(ids, showNextButton);
}

void UI_Tutorials::HideTutorialMessage() {
  if (UI_Messages* panel = messages()) panel->HideActiveMessage();
}

bool UI_Tutorials::IsMessageActive() {
  UI_Messages* panel = messages();
  return panel && panel->IsMessageActive();
}

// True only when a message is up and the bubble's next button is switched on; a bubble shown
// without the button asks for no click.
bool UI_Tutorials::WaitingForClickMsg() {
  if (!IsMessageActive()) return false;
  auto* bubble = GetComponentInChildren<UI_Message_Tutorials>(false);
  return bubble && bubble->nextButton && bubble->nextButton->sceneObject()->activeSelf();
}

void UI_Tutorials::HighlightButton(engine::SceneObject* button) {
  HighlightButton(button ? button->GetComponent<UI_Button>() : nullptr);
}

void UI_Tutorials::HighlightButton(UI_Button* button) {
  if (!button) return;
  button->SetBackgroundFill(0.0f);
  button->SetEffectActive(true);
  _currentHiglightedButton = button;
}

void UI_Tutorials::RevertHighlight() {
  UI_Button* button = _currentHiglightedButton.get();
  if (!button) return;
  button->SetEffectActive(false);
  _currentHiglightedButton = nullptr;
}

// Tells whether a highlight is still remembered, not whether a click came; RevertHighlight is what
// clears it.
bool UI_Tutorials::WaitingHighlightButtonClick() const { return static_cast<bool>(_currentHiglightedButton); }

// The next step is held back while the scene fades out, or while the first menu found or its
// active screen is fading.
bool UI_Tutorials::MustWaitToNextStep() {
  const SceneFader* fader = SceneFader::instance.get();
  if (fader && fader->isFadingOut()) return true;
  // A scene without a menu controller has no screens to wait for; asking the singleton would make one.
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  auto menus = scene ? scene->FindComponents<UI_MenusBase>(true) : std::vector<UI_MenusBase*>{};
  if (menus.empty()) return false;
  UI_MenusBase* menu = menus.front();
  if (menu->IsFading()) return true;
  const UI_ScreenBase* screen = menu->activeScreen();
  return screen && screen->IsFading();
}

}  // namespace Tolvan::UI
