#pragma once
#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// An editable line of text. A click focuses it; while focused, Return or a selection elsewhere
// ends the edit and raises the end-edit event with the text. Text arrives through SetText (no
// on-screen keyboard here).
class InputField : public Selectable, public IPointerClickHandler {
 public:
  ENGINE_TYPE(InputField, Selectable)
  static void Reflect(Reflector& r);

  enum class ContentType { Standard = 0, EmailAddress = 5, Password = 7 };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // 0: no limit
  ContentType contentType = ContentType::Standard;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDeselect(PointerEventData* eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Apply(std::string text, bool notify);
  void Show();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
