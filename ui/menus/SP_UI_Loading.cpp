/*
 * Follows the scene fader's two load events to run the loading screen. The start of a load pauses
 * the game's time and sets up the hint; the end of a load that waits for the player swaps the
 * loading panel for the start button. Pressing that button starts the fade out and resumes time.
 * Disabling puts the panel and button back for the next load.
 */
#include "ui/menus/SP_UI_Loading.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflector.h"
#include "framework/core/TimeScaler.h"
#include "scenes/SceneFader.h"

namespace Tolvan::Blorins::BlorinsWorld::UI {

void SP_UI_Loading::Reflect(engine::Reflector& r) {
  r.Field("startButton", &SP_UI_Loading::startButton);
  r.Field("buttonAnimator", &SP_UI_Loading::buttonAnimator);
  r.Field("loadingPanel", &SP_UI_Loading::loadingPanel);
  r.Field("hintPanel", &SP_UI_Loading::hintPanel);
  r.Field("hintImage", &SP_UI_Loading::hintImage);
  r.Field("hintText", &SP_UI_Loading::hintText);
  r.Field("hintIDS", &SP_UI_Loading::hintIDS);
}

void SP_UI_Loading::Awake() {
  engine::Behaviour::Awake();
  if (startButton) startButton->SetButtonAction([this] { FadeOutToNewScene(); });
}

void SP_UI_Loading::OnEnable() {
  engine::Behaviour::OnEnable();
  Subscribe(false);
  Subscribe(true);
}

void SP_UI_Loading::OnDisable() {
  engine::Behaviour::OnDisable();
  // Back to the look of a load in progress, so that the next load doesn't open with the start
  // button enabled.
  SetButtonAnimator(false);
  SetLoadingAnimatorActive(true);
  Subscribe(false);
}

void SP_UI_Loading::Subscribe(bool add) {
  SceneFader* fader = SceneFader::instance.get();
  if (!fader) return;
  // Removing first keeps one handler of each kind however often this is called; a doubled handler
  // would pause the time twice for one load.
  fader->RemoveOnStartSceneLoad(this);
  fader->RemoveOnSceneLoaded(this);
  if (!add) return;
  fader->AddOnStartSceneLoad(this, [this](bool wait) { OnStartSceneLoad(wait); });
  fader->AddOnSceneLoaded(this, [this](bool wait) { OnSceneLoaded(wait); });
}

void SP_UI_Loading::OnStartSceneLoad(bool waitForUserInput) {
  // The matching Resume is in FadeOutToNewScene.
  TimeScaler::Get()->Pause();
  SetHintImageActive(waitForUserInput);
  SetHintPanelActive(waitForUserInput);
  // An empty term hides the hint text, so a load that doesn't wait shows no hint.
  SetHintText(waitForUserInput ? hintIDS : std::string());
}

void SP_UI_Loading::OnSceneLoaded(bool waitForUserInput) {
  // With no press to wait for, the button stays off and the loading panel stays up.
  if (!waitForUserInput) return;
  SetButtonAnimator(true);
  SetLoadingAnimatorActive(false);
}

void SP_UI_Loading::FadeOutToNewScene() {
  if (SceneFader* fader = SceneFader::instance.get()) fader->StartFadeOut();
  TimeScaler::Get()->Resume();
}

void SP_UI_Loading::SetButtonAnimator(bool enabled) {
  if (buttonAnimator) buttonAnimator->SetBool(ANIM_BOOL_ENABLED, enabled);
}

void SP_UI_Loading::SetLoadingAnimatorActive(bool active) {
  if (!loadingPanel) return;
  if (active)
    loadingPanel->FadeIn(0.0f);
  else
    loadingPanel->FadeOut(0.0f);
}

void SP_UI_Loading::SetHintImageActive(bool active) {
  if (hintImage) hintImage->sceneObject()->SetActive(active);
}

void SP_UI_Loading::SetHintPanelActive(bool active) {
  if (hintPanel) hintPanel->SetActive(active);
}

void SP_UI_Loading::SetHintText(const std::string& term) {
  if (!hintText) return;
  hintText->sceneObject()->SetActive(!term.empty());
  hintText->SetTerm(term);
}

void SP_UI_Loading::SetHintImage(engine::Object* sprite) {
  if (!hintImage) return;
  // A null sprite hides the image object instead of leaving an empty picture.
  hintImage->sceneObject()->SetActive(sprite != nullptr);
  hintImage->sprite = sprite;
}

ENGINE_REGISTER(SP_UI_Loading)

}  // namespace Tolvan::Blorins::BlorinsWorld::UI
