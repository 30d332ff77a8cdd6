/*
 * Holds the text of an input field, its focus and what its components show. Both setters go
 * through Apply, which limits, stores, shows and then optionally notifies.
 */
#include "engine/ui/InputField.h"

#include "engine/data/Reflector.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER(InputField)

void InputField::Reflect(Reflector& r) {
  Selectable::Reflect(r);
  r.Field("text", &InputField::text_);
  r.Field("textComponent", &InputField::textComponent);
  r.Field("placeholder", &InputField::placeholder);
  r.Field("characterLimit", &InputField::characterLimit);
  r.Field("contentType", &InputField::contentType);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // Text filled in through the reflected field has not passed through Apply, so it is shown here.
  Show();
}

void InputField::OnDisable() {
  // Disabling drops the focus without raising onEndEdit.
  focused_ = false;
  Selectable::OnDisable();
}

void InputField::Apply(std::string text, bool notify) {
  // The limit counts characters, not bytes.
  if (characterLimit > 0) {
    int chars = 0;
    for (size_t i = 0; i < text.size(); ++i)
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++chars > characterLimit) {
        // Cuts at the first byte of the character over the limit, so no UTF-8 sequence is split:
        // limit 3 turns "abcd" into "abc".
        text.resize(i);
        break;
      }
  }
  // Compared after the cut, so input that only exceeds the limit raises no event.
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  if (notify) onValueChanged.Raise(text_);
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::Show() {
  if (Text* t = textComponent.get())
    t->SetText(contentType == ContentType::Password ? std::string(text_.size(), '*') : text_);
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (isActiveAndEnabled() && IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that ends the edit again, or a deselect after Return,
  // does not raise it twice.
  focused_ = false;
  onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect(PointerEventData* eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::Update() {
  if (focused_ && InputState::Current().keyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace engine
