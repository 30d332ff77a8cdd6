/*
 * Declares a bubble that other code fills, shows, hides and gives a voice through separate calls,
 * so showing a text plays no sound by itself.
 */
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioClip;
class RectTransform;
class Reflector;
class Text;
}  // namespace engine

namespace Tolvan {
class AudioPlayer;
}

namespace Tolvan::UI {

// A speech bubble: a text that shows while the animator's "Enabled" is on.
class UI_Message : public engine::Behaviour {
  ENGINE_TYPE(UI_Message, engine::Behaviour)

  static constexpr const char* ANIM_BOOL_ENABLED = "Enabled";

  static void Reflect(engine::Reflector& r);

  UI_Message();
  ~UI_Message() override;

  void ShowMessage(const std::string& message);
  void HideMessage();
  void PlayMessageSound(engine::AudioClip* sound);

  engine::Ref<engine::Animator> messageAnimator;
  engine::Ref<engine::Text> textField;
  engine::Ref<AudioPlayer> audioPlayer;
  // Looked up in Awake on the bubble's own object, which is why it is not among the reflected
  // fields.
  engine::Ref<engine::RectTransform> rectTransform;

 protected:
  void Awake() override;
};

}  // namespace Tolvan::UI
