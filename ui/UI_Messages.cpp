/*
 * Creates speech bubbles from templates and puts later texts into the bubble it still holds. The
 * three ways in narrow down to one: a string id is translated, an orientation is turned into a
 * template, and the last overload either refills the current bubble or instantiates a new one.
 * Hiding is a delayed destruction, which gives the animator time to react.
 */
#include "ui/UI_Messages.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "engine/platform/Localization.h"
#include "ui/UI_Message.h"

namespace Tolvan::UI {

ENGINE_REGISTER(UI_Messages)

UI_Messages::UI_Messages() = default;
UI_Messages::~UI_Messages() = default;

void UI_Messages::Reflect(engine::Reflector& r) {
  r.Field("newMessageDelay", &UI_Messages::newMessageDelay);
  r.Field("innerRightTemplate", &UI_Messages::innerRightTemplate);
  r.Field("innerLeftTemplate", &UI_Messages::innerLeftTemplate);
  r.Field("outerRightTemplate", &UI_Messages::outerRightTemplate);
  r.Field("outerLeftTemplate", &UI_Messages::outerLeftTemplate);
  r.Field("messageSound", &UI_Messages::messageSound);
  r.Field("defaultParent", &UI_Messages::defaultParent);
}

engine::SceneObject* UI_Messages::TemplateOf(MessageOrientation orientation) const {
  switch (orientation) {
    case MessageOrientation::InnerRight:
      return innerRightTemplate.get();
    case MessageOrientation::InnerLeft:
      return innerLeftTemplate.get();
    case MessageOrientation::OuterRight:
      return outerRightTemplate.get();
    case MessageOrientation::OuterLeft:
      return outerLeftTemplate.get();
  }
  return nullptr;
}

void UI_Messages::ShowIDSMessage(const std::string& ids, MessageOrientation orientation, engine::Transform* parent) {
  ShowMessage(engine::Localization::GetTranslation(ids), orientation, parent);
}

void UI_Messages::ShowMessage(const std::string& message, MessageOrientation orientation, engine::Transform* parent) {
  ShowMessage(message, TemplateOf(orientation), parent);
}

void UI_Messages::ShowMessage(const std::string& message, engine::SceneObject* messageTemplate,
                              engine::Transform* parent) {
  // A held bubble takes just the new text: the template and the parent passed in are ignored, and
  // the sound is not played again.
  if (UI_Message* shown = activeMessage.get()) {
    shown->ShowMessage(message);
    return;
  }
  StopAllRoutines();
  HideActiveMessage();
  if (!parent) parent = defaultParent.get();
  // Nothing to copy means no bubble, which is also where an orientation outside the four cases
  // ends.
  if (!messageTemplate) return;
  engine::SceneObject* bubble = engine::Instantiate(messageTemplate, parent);
  // The copy is switched on here, so an inactive template works as well.
  bubble->SetActive(true);
  UI_Message* made = bubble->GetComponent<UI_Message>();
  if (!made) {
    // A template without a bubble is scene data gone wrong; leave nothing behind.
    engine::Object::Destroy(bubble);
    return;
  }
  activeMessage = made;
  made->ShowMessage(message);
  made->PlayMessageSound(messageSound.get());
  bubble->transform()->SetAsFirstSibling();
}

void UI_Messages::HideActiveMessage() {
  UI_Message* shown = activeMessage.get();
  if (!shown) return;
  shown->HideMessage();
  // With the default 0.35 the bubble stays alive for that long after its animator bool goes off.
  engine::Object::Destroy(shown->sceneObject(), newMessageDelay);
}

bool UI_Messages::IsMessageActive() const { return static_cast<bool>(activeMessage); }

}  // namespace Tolvan::UI
