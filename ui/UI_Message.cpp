/*
 * Drives one speech bubble: the text is written first, then an animator bool shows or hides it.
 * Text, animator and audio player are each optional, and a missing one skips just its own step.
 */
#include "ui/UI_Message.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/AudioManager.h"

namespace Tolvan::UI {

ENGINE_REGISTER(UI_Message)

UI_Message::UI_Message() = default;
UI_Message::~UI_Message() = default;

void UI_Message::Reflect(engine::Reflector& r) {
  r.Field("messageAnimator", &UI_Message::messageAnimator);
  r.Field("textField", &UI_Message::textField);
  r.Field("audioPlayer", &UI_Message::audioPlayer);
}

void UI_Message::Awake() {
  engine::Behaviour::Awake();
  rectTransform = GetComponent<engine::RectTransform>();
}

void UI_Message::ShowMessage(const std::string& message) {
  if (engine::Text* text = textField.get()) text->SetText(message);
  if (engine::Animator* animator = messageAnimator.get()) animator->SetBool(ANIM_BOOL_ENABLED, true);
}

void UI_Message::HideMessage() {
  // Only the bool changes: the text stays and the object lives on, so destroying the bubble is the
  // caller's job.
  if (engine::Animator* animator = messageAnimator.get()) animator->SetBool(ANIM_BOOL_ENABLED, false);
}

void UI_Message::PlayMessageSound(engine::AudioClip* sound) {
  if (AudioPlayer* player = audioPlayer.get()) player->PlayAudioClip(sound);
}

}  // namespace Tolvan::UI
