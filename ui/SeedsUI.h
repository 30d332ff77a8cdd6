#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Camera;
class Image;
class Object;
class RectTransform;
class Reflector;
class SceneObject;
class SkinnedMeshRenderer;
class Text;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

// The heads-up seed slots: one seed model per slot under the level camera's seed holder, which
// pops up and dances when a carried seed is rescued, the level's best seed score marked on the
// slot backgrounds; in endless levels a number counter instead.
class SeedsUI : public engine::Behaviour {
  ENGINE_TYPE(SeedsUI, engine::Behaviour)

  // Depth of the seed models in front of the camera.
  static constexpr float kSeedsPosAdjuster = 14.63001f;
  static constexpr const char* ANIM_TRIGGER_TRIGGER = "Trigger";
  static constexpr const char* ANIM_TRIGGER_APPEAR = "appear";
  static constexpr const char* ANIM_BOOL_DANCING = "dancing";
  static constexpr const char* ANIM_TRIGGER_HURRAY = "hurray";
  // Seconds of game time: the level camera's seed flight, then the dance before the cheer.
  static constexpr float DELAY_APPEAR = 1.5f;
  static constexpr float DELAY_HURRAY = 2.15f;

  static void Reflect(engine::Reflector& r);

  SeedsUI();
  ~SeedsUI() override;

  // Level loaded: builds the hidden seed models and marks the best seed score.
  void Init();
  void OnLevelStarted();
  void ResetSeedCounter(bool useNumber, int32_t rescuedSeeds);
  void SetSeedCounter(int32_t seedsRescued);
  void FadeOutAllSeeds();
  // One model of the level's seed kind under each child of the seed holder, in child order.
  void InstantiateSeedTemplates();
  void SetSeedPositions();
  void SetSeedsActive(bool active);
  int32_t GetLevelBestSeedScore() const;
  void SetBestScoreSprites(int32_t best);
  void OnSeedRescued(int32_t numRescuedSeeds);

  engine::Ref<engine::Object> scoredSeedSprite;
  engine::Ref<engine::Text> seedCounter;
  engine::Ref<engine::Text> seedCounterChild;
  engine::Ref<engine::Animator> seedCounterAnimator;
  bool seedCounterActive = false;
  std::vector<engine::Ref<engine::Image>> seedsBackground;
  // The level camera flies seed rewards to entries 0, 1 and 2.
  std::vector<engine::Ref<engine::RectTransform>> seedsBackgroundPos;
  engine::Ref<engine::Camera> mainCamera;
  std::vector<engine::Ref<engine::SceneObject>> seeds;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> seedRenderers;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine CoSeedRescued(int32_t numRescuedSeeds);
  // The level's main camera, looked up again while it is missing.
  engine::Camera* MainCamera();
  // The model of the slot, null when the slot has none.
  engine::SceneObject* Seed(int32_t index) const;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
