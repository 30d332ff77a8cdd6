/*
 * Runs the sign-up form from the tap on its button to the outcome of the request. AttemptSubscribe
 * checks the address, then both consents, and only then switches input off, hooks the two result
 * handlers and calls the mailing-list client. Update counts requestTimer down and treats its
 * expiry as a failure. Success, failure, time-out and closing the pop-up in mid-request all end in
 * OnSuscriptionRequestFinished, which unhooks the handlers and gives the input back.
 */
#include "ui/hub/SP_UI_PopupWindow_Newsletter.h"

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "engine/platform/Browser.h"
#include "engine/platform/MailAddress.h"
#include "engine/platform/Network.h"
#include "framework/platform/PlatformManager.h"
#include "input/InputManager.h"
#include "ui/framework/UI_PopupWindowsPanel.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// Static, so one event serves all instances: a listener needs no pointer to the pop-up and is told
// the list type set on the one that succeeded.
SP_UI_PopupWindow_Newsletter::OnMailSubscribedDelegate SP_UI_PopupWindow_Newsletter::onMailSubscribedEvent;

namespace {
void EnableInput(bool on) {
  if (auto* input = InputMapping::InputManager::instance.get()) input->EnableInput(on);
}
}  // namespace

void SP_UI_PopupWindow_Newsletter::Reflect(engine::Reflector& r) {
  Tolvan::UI::UI_PopupWindow::Reflect(r);
  r.Field("inputField", &SP_UI_PopupWindow_Newsletter::inputField);
  r.Field("invalidMailIDS", &SP_UI_PopupWindow_Newsletter::invalidMailIDS);
  r.Field("termsURL", &SP_UI_PopupWindow_Newsletter::termsURL);
  r.Field("termsButton", &SP_UI_PopupWindow_Newsletter::termsButton);
  r.Field("termsToggle", &SP_UI_PopupWindow_Newsletter::termsToggle);
  r.Field("ageToggle", &SP_UI_PopupWindow_Newsletter::ageToggle);
  r.Field("termsAnimator", &SP_UI_PopupWindow_Newsletter::termsAnimator);
  r.Field("ageAnimator", &SP_UI_PopupWindow_Newsletter::ageAnimator);
  r.Field("suscriptionMailType", &SP_UI_PopupWindow_Newsletter::suscriptionMailType);
  r.Field("requestTimeOut", &SP_UI_PopupWindow_Newsletter::requestTimeOut);
  r.Field("subscribeButton", &SP_UI_PopupWindow_Newsletter::subscribeButton);
  r.Field("attemptingSubGO", &SP_UI_PopupWindow_Newsletter::attemptingSubGO);
  r.Field("errorMessage", &SP_UI_PopupWindow_Newsletter::errorMessage);
  r.Field("thanksPopup", &SP_UI_PopupWindow_Newsletter::thanksPopup);
}

void SP_UI_PopupWindow_Newsletter::Awake() {
  Tolvan::UI::UI_PopupWindow::Awake();
  // Both are found under the input field and are not reflected, so they stay null when there is no
  // field; their uses check for that.
  if (inputField) {
    inputFieldLocalize = inputField->GetComponentInChildren<engine::Localize>(true);
    textAnimator = inputField->GetComponentInChildren<engine::Animator>(true);
  }
  mailChimpSubscriber = GetComponent<MailChimpSubscriber>();
  if (termsButton)
    termsButton->onClick.Add(static_cast<const engine::Object*>(this), [this] { engine::Browser::OpenURL(termsURL); });
  // The handlers ignore the value they are passed and read the toggle itself, so the same methods
  // also serve SetTogglesFalse, where no event supplies one.
  if (termsToggle) termsToggle->onValueChanged.Add(static_cast<const engine::Object*>(this), [this](bool) { CheckTermsToggle(); });
  if (ageToggle) ageToggle->onValueChanged.Add(static_cast<const engine::Object*>(this), [this](bool) { CheckAgeToggle(); });
  if (subscribeButton) subscribeButton->onClick.Add(this, &SP_UI_PopupWindow_Newsletter::AttemptSubscribe);
}

// Each opening starts from a blank form: no address or tick is carried over from the last visit,
// so both consents have to be given again.
void SP_UI_PopupWindow_Newsletter::OnEnable() {
  Tolvan::UI::UI_PopupWindow::OnEnable();
  if (inputField) inputField->SetText("");
  SetTogglesFalse();
  SetErrorMessage(false, "");
  if (attemptingSubGO) attemptingSubGO->SetActive(false);
}

// A pop-up closed while its request runs gives the input back; a late answer finds no handler.
void SP_UI_PopupWindow_Newsletter::OnDisable() {
  Tolvan::UI::UI_PopupWindow::OnDisable();
  if (requestTimer > 0.0f) OnSuscriptionRequestFinished();
}

bool SP_UI_PopupWindow_Newsletter::IsValidEmail(const std::string& text) {
  return !text.empty() && engine::MailAddress::IsValid(text);
}

// The two Check calls are made directly so that the cached flags turn false even if SetIsOn raises
// no change event, or if a toggle is missing.
void SP_UI_PopupWindow_Newsletter::SetTogglesFalse() {
  if (termsToggle) termsToggle->SetIsOn(false);
  if (ageToggle) ageToggle->SetIsOn(false);
  CheckTermsToggle();
  CheckAgeToggle();
}

// Switches the label's whole object, and sets the term in both cases, so hiding also replaces the
// last error.
void SP_UI_PopupWindow_Newsletter::SetErrorMessage(bool active, const std::string& term) {
  if (!errorMessage) return;
  errorMessage->sceneObject()->SetActive(active);
  errorMessage->SetTerm(term);
}

// A missing toggle counts as not ticked, so a pop-up without one cannot get past the consent check
// in AttemptSubscribe.
void SP_UI_PopupWindow_Newsletter::CheckTermsToggle() { termsAccepted = termsToggle && termsToggle->isOn(); }

void SP_UI_PopupWindow_Newsletter::CheckAgeToggle() { ageAccepted = ageToggle && ageToggle->isOn(); }

void SP_UI_PopupWindow_Newsletter::Bounce(engine::Animator* animator) {
  if (animator && animator->controller()) animator->SetTrigger(ANIM_TRIGGER_BOUNCE);
}

// Only a consent still missing bounces: with the terms ticked and the age not, ageAnimator alone
// gets the trigger.
void SP_UI_PopupWindow_Newsletter::SetToggleAnimatorTriggers() {
  if (!termsAccepted) Bounce(termsAnimator.get());
  if (!ageAccepted) Bounce(ageAnimator.get());
}

void SP_UI_PopupWindow_Newsletter::SetTextAnimatorTrigger() { Bounce(textAnimator.get()); }

void SP_UI_PopupWindow_Newsletter::AttemptSubscribe() {
  const std::string address = inputField ? inputField->text() : std::string();
  // The address is checked before the consents, so a bad one bounces the text field alone, even
  // with both boxes unticked. Bad text also switches the label to invalidMailIDS, while an empty
  // field leaves the label as it is.
  if (!IsValidEmail(address)) {
    if (!address.empty() && inputFieldLocalize) inputFieldLocalize->SetTerm(invalidMailIDS);
    if (inputField) inputField->SetText("");
    SetTextAnimatorTrigger();
    return;
  }
  if (!termsAccepted || !ageAccepted) {
    SetToggleAnimatorTriggers();
    return;
  }
  // Input stays off while the request runs, so every way out has to reach
  // OnSuscriptionRequestFinished, which turns it on again.
  EnableInput(false);
  if (mailChimpSubscriber) {
    // Removing before adding keeps a single registration of each handler, so one answer is not
    // handled twice.
    mailChimpSubscriber->onSuscribeSuccessEvent.Remove(this, &SP_UI_PopupWindow_Newsletter::OnSuscribeSuccess);
    mailChimpSubscriber->onSuscribeFailedEvent.Remove(this, &SP_UI_PopupWindow_Newsletter::OnSuscribeFailed);
    mailChimpSubscriber->onSuscribeSuccessEvent.Add(this, &SP_UI_PopupWindow_Newsletter::OnSuscribeSuccess);
    mailChimpSubscriber->onSuscribeFailedEvent.Add(this, &SP_UI_PopupWindow_Newsletter::OnSuscribeFailed);
    mailChimpSubscriber->Subscribe(address);
  }
  // Records the address of the attempt whatever the answer will be, so lastMail() returns it after
  // a failure too.
  lastMailSent = address;
  requestTimer = requestTimeOut;
  SetErrorMessage(false, "");
  if (attemptingSubGO) attemptingSubGO->SetActive(true);
}

void SP_UI_PopupWindow_Newsletter::Update() {
  Tolvan::UI::UI_PopupWindow::Update();
  if (requestTimer <= 0.0f) return;
  // Unscaled time lets the time-out run on while the game is slowed or paused. With 0.01 s left, a
  // frame of 0.016 s gives -0.006, which counts as expired; the failure path then resets the timer
  // to zero, so this fires once.
  requestTimer -= engine::Time::unscaledDeltaTime();
  if (requestTimer <= 0.0f) OnSuscribeFailed("time-out");
}

// The error text is not used. The message depends on the connection at this moment, so a time-out
// while online shows the general failure and one while offline shows the missing connection.
void SP_UI_PopupWindow_Newsletter::OnSuscribeFailed(std::string) {
  const bool reachable = engine::Network::internetReachability() != engine::NetworkReachability::NotReachable;
  SetErrorMessage(true, reachable ? IDS_SP_NEWSLETTER_ERRORFAILEDSUB : IDS_SP_NEWSLETTER_ERRORNOINTERNET);
  OnSuscriptionRequestFinished();
}

void SP_UI_PopupWindow_Newsletter::OnSuscribeSuccess() {
  // The thanks pop-up takes the place of closing: the panel is closed here only when no thanks
  // pop-up is set.
  if (thanksPopup)
    thanksPopup->sceneObject()->SetActive(true);
  else if (popupWindowsPanel)
    popupWindowsPanel->ClosePopupPanel();
  if (Tolvan::Platform::PlatformManager* platform = Tolvan::Platform::PlatformManager::instance.get())
    if (Tolvan::Platform::ISaveManager* saves = platform->SaveManager()) saves->AutoSave(false);
  OnSuscriptionRequestFinished();
  // Raised last, so listeners run with the request over and the input back on.
  onMailSubscribedEvent.Raise(suscriptionMailType);
}

// Common end of a request. Removing the handlers matters after a time-out as well: a late success
// would otherwise bring up the thanks over the error already shown.
void SP_UI_PopupWindow_Newsletter::OnSuscriptionRequestFinished() {
  if (mailChimpSubscriber) {
    mailChimpSubscriber->onSuscribeSuccessEvent.Remove(this, &SP_UI_PopupWindow_Newsletter::OnSuscribeSuccess);
    mailChimpSubscriber->onSuscribeFailedEvent.Remove(this, &SP_UI_PopupWindow_Newsletter::OnSuscribeFailed);
  }
  requestTimer = 0.0f;
  EnableInput(true);
  if (attemptingSubGO) attemptingSubGO->SetActive(false);
}

ENGINE_REGISTER(SP_UI_PopupWindow_Newsletter)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
