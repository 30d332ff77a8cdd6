/*
 * Declares the sign-up pop-up with its scene references and the small state that links its steps.
 * The toggles are mirrored in two flags that AttemptSubscribe reads, and requestTimer ties a sent
 * request to Update, OnDisable and the finishing step. Outside code can follow a request through
 * requestRunning and lastMail, and hears of a success through the static event.
 */
#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Selectable.h"
#include "framework/web/MailChimpSubscriber.h"
#include "ui/framework/UI_PopupWindow.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

enum class SubscriptionMailType : std::int32_t { Club = 0, Pod = 1 };

// The mailing-list sign-up: an address, the terms and the age ticked, then the newsletter client's
// request, guarded by a time-out in real time.
class SP_UI_PopupWindow_Newsletter : public Tolvan::UI::UI_PopupWindow {
  ENGINE_TYPE(SP_UI_PopupWindow_Newsletter, Tolvan::UI::UI_PopupWindow)

 public:
  using OnMailSubscribedDelegate = engine::Event<SubscriptionMailType>;
  static constexpr const char* ANIM_TRIGGER_BOUNCE = "Bounce";
  static constexpr const char* IDS_SP_NEWSLETTER_ERRORNOINTERNET = "SinglePlayer/Newsletter/IDS_SP_NEWSLETTER_ERRORNOINTERNET";
  static constexpr const char* IDS_SP_NEWSLETTER_ERRORFAILEDSUB = "SinglePlayer/Newsletter/IDS_SP_NEWSLETTER_ERRORFAILEDSUB";

  static void Reflect(engine::Reflector& r);

  void AttemptSubscribe();
  static bool IsValidEmail(const std::string& text);
  void SetTogglesFalse();
  void SetErrorMessage(bool active, const std::string& term);
  void CheckTermsToggle();
  void CheckAgeToggle();
  void SetToggleAnimatorTriggers();
  void SetTextAnimatorTrigger();
  void OnSuscribeSuccess();
  // Serves both the client's failure event and the time-out in Update.
  void OnSuscribeFailed(std::string error);
  void OnSuscriptionRequestFinished();

  static OnMailSubscribedDelegate onMailSubscribedEvent;

  bool requestRunning() const { return requestTimer > 0.0f; }
  const std::string& lastMail() const { return lastMailSent; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static void Bounce(engine::Animator* animator);

  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::Localize> inputFieldLocalize;
  // A localisation term, not the text itself; it is shown in the input field's label after a
  // refused address.
  std::string invalidMailIDS;
  std::string termsURL;
  engine::Ref<engine::Button> termsButton;
  engine::Ref<engine::Toggle> termsToggle;
  engine::Ref<engine::Toggle> ageToggle;
  engine::Ref<engine::Animator> termsAnimator;
  engine::Ref<engine::Animator> ageAnimator;
  SubscriptionMailType suscriptionMailType = SubscriptionMailType::Club;
  // Seconds allowed for an answer. It has to be above zero, because a timer at zero is read as no
  // request running, and neither the time-out nor the clean-up on closing would then take place.
  float requestTimeOut = 15.0f;
  engine::Ref<engine::Button> subscribeButton;
  engine::Ref<engine::SceneObject> attemptingSubGO;
  engine::Ref<engine::Localize> errorMessage;
  engine::Ref<Tolvan::UI::UI_PopupWindow> thanksPopup;
  engine::Ref<engine::Animator> textAnimator;
  bool termsAccepted = false;
  bool ageAccepted = false;
  std::string lastMailSent;
  // Seconds left for the running request, zero when there is none.
  float requestTimer = 0.0f;
  // Found on this same object in Awake. Without it an attempt sends nothing and runs into the
  // time-out.
  engine::Ref<MailChimpSubscriber> mailChimpSubscriber;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
