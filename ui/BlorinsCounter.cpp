#include "ui/BlorinsCounter.h"

#include <algorithm>
#include <string>

#include <glm/common.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/data/MathCodecs.h"
#include "engine/data/Reflector.h"
#include "engine/ui/Graphic.h"
#include "level/BlorinsLevel.h"
#include "level/LevelConfig.h"
#include "ui/SceneSearch.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(BlorinsCounter)

BlorinsCounter::BlorinsCounter() = default;
BlorinsCounter::~BlorinsCounter() = default;

void BlorinsCounter::Reflect(engine::Reflector& r) {
  r.Field("_rescuedBlorinsTxt", &BlorinsCounter::_rescuedBlorinsTxt);
  r.Field("_numRescuedAnimator", &BlorinsCounter::_numRescuedAnimator);
  r.Field("_outOfText", &BlorinsCounter::_outOfText);
  r.Field("_totalBlorinsTxt", &BlorinsCounter::_totalBlorinsTxt);
  r.Field("_numTotalAnimator", &BlorinsCounter::_numTotalAnimator);
  r.Field("redColor", &BlorinsCounter::redColor);
  r.Field("yellowColor", &BlorinsCounter::yellowColor);
  r.Field("greenColor", &BlorinsCounter::greenColor);
  r.Field("interpolationSpeed", &BlorinsCounter::interpolationSpeed);
}

void BlorinsCounter::Awake() {
  engine::Behaviour::Awake();
  for (auto& text : _rescuedBlorinsTxt)
    if (text) text->SetText("0");
  SetColorState(0);
}

void BlorinsCounter::OnBlorinCreated(BlorinInGame*) {
  _numBlorins = std::min(_numBlorins + 1, kMaxBlorinsOnTotalTxt);
  SetTotalBlorins(_numBlorins);
}

void BlorinsCounter::OnBlorinDead(BlorinInGame*) {
  _numBlorins = std::max(_numBlorins - 1, 0);
  SetTotalBlorins(_numBlorins);
}

void BlorinsCounter::SetTotalBlorins(int total) {
  for (auto& text : _totalBlorinsTxt)
    if (text) text->SetText(std::to_string(total));
  engine::Animator* animator = _numTotalAnimator.get();
  if (animator && animator->sceneObject()->activeInHierarchy()) animator->SetTrigger(ANIM_TRIGGER_TRIGGER);
}

void BlorinsCounter::OnBlorinRescued(int numRescuedBlorins, BlorinInGame*) {
  for (auto& text : _rescuedBlorinsTxt)
    if (text) text->SetText(std::to_string(numRescuedBlorins));
  SetColorState(numRescuedBlorins);
  if (engine::Animator* animator = _numRescuedAnimator.get()) animator->SetTrigger(ANIM_TRIGGER_TRIGGER);
}

void BlorinsCounter::SetColorState(int numRescuedBlorins) {
  BlorinsLevel* level = FindInActiveScene<BlorinsLevel>();
  const LevelConfig* config = level ? level->levelConfig() : nullptr;
  if (!config) return;
  // A level that lets out no creature has no quota to approach.
  const float ratio = config->_numSpawned > 0
                          ? static_cast<float>(numRescuedBlorins) / static_cast<float>(config->_numSpawned)
                          : 0.0f;
  const float quota = config->_minimumBlorinsRescuedToWin;
  if (ratio >= quota) {
    currentColor = greenColor;
    if (engine::Animator* animator = _numRescuedAnimator.get()) animator->SetBool(ANIM_BOOL_BOUNCE, true);
  } else {
    currentColor = ratio >= quota * 0.5f ? yellowColor : redColor;
  }
}

void BlorinsCounter::Update() {
  const float t = std::clamp(engine::Time::deltaTime() * interpolationSpeed, 0.0f, 1.0f);
  for (auto& text : _rescuedBlorinsTxt) {
    if (!text) continue;
    text->color = glm::mix(text->color, currentColor, t);
    text->SetVerticesDirty();
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
