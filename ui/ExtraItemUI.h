/*
 * Ties a label to a creature, a canvas and a lifetime; its maker calls Init to set the first two,
 * and the label then removes itself.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class Reflector;
class Text;
}  // namespace engine

namespace Tolvan {
class FadeUI;
}

namespace Tolvan::Blorins::BlorinsWorld {

class Character;

// A short-lived pickup label hanging over the creature that caught the item.
class ExtraItemUI : public engine::Behaviour {
  ENGINE_TYPE(ExtraItemUI, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  ExtraItemUI();
  ~ExtraItemUI() override;

  void Init(Character* character, float value);
  void OnFadeOutFinished(FadeUI* fadeUI);

  engine::Ref<engine::RectTransform> parentTransform;
  engine::Ref<engine::Text> text;
  // Seconds from Start to the beginning of the fade-out, so the object outlives this value by the
  // length of that fade.
  float duration = 3.0f;
  engine::Ref<engine::Camera> mainCamera;
  // Set by Init; Update moves the label only while this still yields a creature.
  engine::Ref<Character> character;
  engine::Ref<engine::RectTransform> rectTransform;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine CoFadeOutLater();

  CompGetter<engine::Canvas> _parentCanvas;
  CompGetter<FadeUI> _fadeUI;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
