#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/MessageOrientation.h"

namespace engine {
class AudioClip;
class Reflector;
class SceneObject;
class Transform;
}  // namespace engine

namespace Tolvan::UI {

class UI_Message;

// Keeps at most one speech bubble on screen: a new text goes into the bubble already shown.
class UI_Messages : public engine::Behaviour {
  ENGINE_TYPE(UI_Messages, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  UI_Messages();
  ~UI_Messages() override;

  void ShowIDSMessage(const std::string& ids, MessageOrientation orientation, engine::Transform* parent);
  void ShowMessage(const std::string& message, MessageOrientation orientation, engine::Transform* parent);
  void ShowMessage(const std::string& message, engine::SceneObject* messageTemplate, engine::Transform* parent);
  void HideActiveMessage();
  bool IsMessageActive() const;

  // Where bubbles go when the caller names no parent.
  engine::Ref<engine::Transform> defaultParent;
  // How long a hidden bubble lives before it is destroyed.
  float newMessageDelay = 0.35f;
  engine::Ref<engine::SceneObject> innerRightTemplate;
  engine::Ref<engine::SceneObject> innerLeftTemplate;
  engine::Ref<engine::SceneObject> outerRightTemplate;
  engine::Ref<engine::SceneObject> outerLeftTemplate;
  engine::Ref<engine::AudioClip> messageSound;

 private:
  // Null for a value outside the four orientations.
  engine::SceneObject* TemplateOf(MessageOrientation orientation) const;

  engine::Ref<UI_Message> activeMessage;
};

}  // namespace Tolvan::UI
