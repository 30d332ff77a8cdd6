#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. A root canvas in a screen mode covers the screen: its rectangle is the
// screen divided by the scale factor, placed in screen pixels. A screen-camera canvas keeps its
// render camera for the game to read; its elements are hit-tested in screen pixels like an
// overlay's.
class Canvas : public Behaviour {
 public:
  ENGINE_TYPE(Canvas, Behaviour)
  static void Reflect(Reflector& r);

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  float scaleFactor = 1.0f;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  bool overrideSorting = false;
  int sortingOrder = 0;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The sorting order that decides which canvas is in front: its own when it is a root or
  // overrides sorting, else its parent canvas's.
  int effectiveSortingOrder() const;
  // Puts a root screen canvas's rectangle on the screen.
  void FitScreen();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// Alpha, interaction and hit-testing for everything below it; nested groups combine unless one
// ignores its parents.
class CanvasGroup : public Behaviour {
 public:
  ENGINE_TYPE(CanvasGroup, Behaviour)
  static void Reflect(Reflector& r);

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups above an object (its own included) allow.
  static bool AllowsRaycasts(const SceneObject* object);
  static bool AllowsInteraction(const SceneObject* object);
  static float CombinedAlpha(const SceneObject* object);
};

}  // namespace engine
