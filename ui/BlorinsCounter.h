#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Reflector;
class Text;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;

// The heads-up counter of rescued creatures and of those still in play (at most four at a time),
// coloured by how close the rescues are to the level's quota.
class BlorinsCounter : public engine::Behaviour {
  ENGINE_TYPE(BlorinsCounter, engine::Behaviour)

  static constexpr std::int32_t kMaxBlorinsOnTotalTxt = 4;
  static constexpr const char* ANIM_TRIGGER_TRIGGER = "Trigger";
  static constexpr const char* ANIM_BOOL_BOUNCE = "Bounce";

  static void Reflect(engine::Reflector& r);

  BlorinsCounter();
  ~BlorinsCounter() override;

  void OnBlorinCreated(BlorinInGame* blorin);
  void OnBlorinRescued(int numRescuedBlorins, BlorinInGame* blorin);
  void OnBlorinDead(BlorinInGame* blorin);
  void SetTotalBlorins(int total);
  void SetColorState(int numRescuedBlorins);

  std::vector<engine::Ref<engine::Text>> _rescuedBlorinsTxt;
  engine::Ref<engine::Animator> _numRescuedAnimator;
  engine::Ref<engine::Text> _outOfText;
  std::vector<engine::Ref<engine::Text>> _totalBlorinsTxt;
  // The level camera flies the extra-life reward to this animator's rectangle.
  engine::Ref<engine::Animator> _numTotalAnimator;
  glm::vec4 redColor{1.0f};
  glm::vec4 yellowColor{1.0f};
  glm::vec4 greenColor{1.0f};
  glm::vec4 currentColor{1.0f};
  float interpolationSpeed = 10.0f;
  std::int32_t _numBlorins = 0;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
