/*
 * Shows the rescued seeds in the level display, either as one model per slot or as a single model
 * with a number. Init builds the models under the particle camera's seed holder, lines them up
 * with the background slots, hides them and marks the stored best. ResetSeedCounter chooses the
 * mode through seedCounterActive, which OnLevelStarted and the rescue routine then follow. Each
 * rescue event starts CoSeedRescued, which reveals a model and sets the animations off.
 */
#include "ui/SeedsUI.h"

#include <algorithm>
#include <string>

#include "cameras/CameraConfig.h"
#include "cameras/LevelCamera.h"
#include "cameras/ParticlesCamera.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "genome/GridShadingController.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"
#include "level/PlayingSubstate.h"
#include "level/SeedsInGameManager.h"
#include "progress/GameProgressionBlorinsWorld.h"
#include "progress/WorldServer.h"
#include "ui/SceneSearch.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SeedsUI)

SeedsUI::SeedsUI() = default;
SeedsUI::~SeedsUI() = default;

void SeedsUI::Reflect(engine::Reflector& r) {
  r.Field("scoredSeedSprite", &SeedsUI::scoredSeedSprite);
  r.Field("seedCounter", &SeedsUI::seedCounter);
  r.Field("seedCounterChild", &SeedsUI::seedCounterChild);
  r.Field("seedCounterAnimator", &SeedsUI::seedCounterAnimator);
  r.Field("seedCounterActive", &SeedsUI::seedCounterActive);
  r.Field("seedsBackground", &SeedsUI::seedsBackground);
  r.Field("seedsBackgroundPos", &SeedsUI::seedsBackgroundPos);
}

void SeedsUI::Awake() {
  engine::Behaviour::Awake();
  // Called for its side effect of storing the camera; the result is not needed yet.
  MainCamera();
}

engine::Camera* SeedsUI::MainCamera() {
  // The display may wake before the level's camera does: then the camera is looked up on use.
  if (!mainCamera) {
    CameraConfig* config = FindInActiveScene<CameraConfig>();
    // Without a CameraConfig in the scene, the engine's main camera is used. A null result is not
    // kept as final: the next call searches again.
    mainCamera = config ? config->mainCamera() : engine::Camera::main();
  }
  return mainCamera.get();
}

void SeedsUI::OnEnable() {
  engine::Behaviour::OnEnable();
  // Removing first keeps a single subscription however often the display is enabled; a double one
  // would play each rescue twice.
  PlayingSubstate::onSeedRescuedEvent.Remove(this, &SeedsUI::OnSeedRescued);
  PlayingSubstate::onSeedRescuedEvent.Add(this, &SeedsUI::OnSeedRescued);
}

void SeedsUI::OnDisable() {
  PlayingSubstate::onSeedRescuedEvent.Remove(this, &SeedsUI::OnSeedRescued);
  engine::Behaviour::OnDisable();
}

void SeedsUI::OnDestroy() {
  // The event outlives the scene.
  PlayingSubstate::onSeedRescuedEvent.Remove(this, &SeedsUI::OnSeedRescued);
  engine::Behaviour::OnDestroy();
}

// The order matters: the models must exist before they can be placed and hidden.
void SeedsUI::Init() {
  InstantiateSeedTemplates();
  SetSeedPositions();
  SetSeedsActive(false);
  SetBestScoreSprites(GetLevelBestSeedScore());
}

void SeedsUI::InstantiateSeedTemplates() {
  // Old models are destroyed before the list is cleared, so calling Init again does not leave a
  // second set in the scene.
  for (const auto& seed : seeds)
    if (seed) engine::Object::Destroy(seed.get());
  seeds.clear();
  seedRenderers.clear();
  LevelCommon* common = FindInActiveScene<LevelCommon>();
  GameState* state = common ? common->gameState() : nullptr;
  SeedsInGameManager* manager = state ? state->seedsInGameManager() : nullptr;
  const LevelConfig* config = FindInActiveScene<LevelConfig>();
  engine::SceneObject* seedTemplate =
      manager ? manager->GetUISeedToUse(config ? config->seedType : LevelConfig::SeedType::Light) : nullptr;
  // Each link from the camera config down to the seed holder may be absent; the holder is then
  // null and is reported below.
  CameraConfig* cameras = FindInActiveScene<CameraConfig>();
  LevelCamera* levelCamera = cameras ? cameras->levelCamera() : nullptr;
  ParticlesCamera* particles = levelCamera ? levelCamera->cameraParticles.get() : nullptr;
  engine::Transform* holder = particles ? particles->seedsParent.get() : nullptr;
  // A level without seeds has no seed manager, and no models to show.
  if (!manager) return;
  if (!seedTemplate || !holder) {
    engine::Debug::LogWarning(std::string("SeedsUI: no seed models: the level has no ") +
                              (!seedTemplate ? "HUD seed template" : "seed holder under its level camera"));
    return;
  }
  // The holder's children set the number of models: one is made under each.
  for (int i = 0; i < holder->childCount(); ++i) {
    engine::SceneObject* seed = engine::Instantiate(seedTemplate, holder->GetChild(i));
    seeds.emplace_back(seed);
    // Added even when no renderer is found, so an index means the same seed in both lists.
    seedRenderers.emplace_back(seed->GetComponentInChildren<engine::SkinnedMeshRenderer>(true));
  }
}

void SeedsUI::SetSeedPositions() {
  engine::Camera* camera = MainCamera();
  if (!camera) {
    engine::Debug::LogWarning("SeedsUI: no main camera to place the seed models with");
    return;
  }
  // Pairs models and slots by index; extras on either side are left alone.
  const size_t count = std::min(seeds.size(), seedsBackgroundPos.size());
  for (size_t i = 0; i < count; ++i) {
    engine::RectTransform* slot = seedsBackgroundPos[i].get();
    if (!seeds[i] || !slot) continue;
    const glm::vec3 screen = slot->transform()->position();
    // The slot gives the place on the screen and kSeedsPosAdjuster the depth, so the 3D model
    // lines up with the flat background behind it.
    seeds[i]->transform()->SetPosition(camera->ScreenToWorldPoint({screen.x, screen.y, kSeedsPosAdjuster}));
  }
}

void SeedsUI::SetSeedsActive(bool active) {
  for (const auto& seed : seeds)
    if (seed) seed->SetActive(active);
}

// Returns 0 when there is no session, world or progression, so that no slot is marked as a best.
int32_t SeedsUI::GetLevelBestSeedScore() const {
  GameSession* session = NonPersistentSingleton<GameSession>::Get();
  const World* world = session && session->world ? session->world->worldBase.get() : nullptr;
  GameProgressionBlorinsWorld* progression = GameProgressionBlorinsWorld::Get();
  return world && progression ? progression->GetLevelSeeds(*world, session->levelIdx) : 0;
}

void SeedsUI::SetBestScoreSprites(int32_t best) {
  // The stored best may exceed the slots on show: with three backgrounds, 5 becomes 3. A best of 2
  // repaints slots 0 and 1 and leaves the third with its own sprite.
  best = std::clamp(best, 0, int32_t(seedsBackground.size()));
  for (int32_t i = 0; i < best; ++i)
    if (engine::Image* background = seedsBackground[i].get()) background->sprite = scoredSeedSprite;
}

// Switches between the number and the slot backgrounds, which are never both turned on here.
// Without a counter text it logs an error and returns before changing either.
void SeedsUI::ResetSeedCounter(bool useNumber, int32_t rescuedSeeds) {
  engine::Text* counter = seedCounter.get();
  if (!counter) {
    engine::Debug::LogError("SeedsUI: Can't find SeedCounter object!");
    return;
  }
  seedCounterActive = useNumber;
  counter->sceneObject()->SetActive(useNumber);
  if (useNumber) {
    // Looked up the first time the number is used, unless already set from data. The counter's
    // first child is taken as its second text and gets the same number.
    if (!seedCounterChild && counter->transform()->childCount() > 0)
      seedCounterChild = counter->transform()->GetChild(0)->sceneObject()->GetComponent<engine::Text>();
    if (!seedCounterAnimator) seedCounterAnimator = counter->sceneObject()->GetComponent<engine::Animator>();
    SetSeedCounter(rescuedSeeds);
  }
  for (const auto& background : seedsBackground)
    if (background) background->sceneObject()->SetActive(!useNumber);
}

void SeedsUI::SetSeedCounter(int32_t seedsRescued) {
  // Zero is shown as blank, so the number first appears with the first rescued seed.
  const std::string shown = seedsRescued == 0 ? std::string() : std::to_string(seedsRescued);
  if (engine::Text* counter = seedCounter.get()) counter->SetText(shown);
  if (engine::Text* shadow = seedCounterChild.get()) shadow->SetText(shown);
}

// Returns null for an index out of range, so callers can pass a computed index without checking
// it.
engine::SceneObject* SeedsUI::Seed(int32_t index) const {
  return index >= 0 && size_t(index) < seeds.size() ? seeds[size_t(index)].get() : nullptr;
}

void SeedsUI::OnLevelStarted() {
  // Number mode uses the third model, index 2, as the picture beside the counter. In slot mode
  // that model stays hidden until its own seed is rescued.
  if (engine::SceneObject* seed = Seed(2)) seed->SetActive(seedCounterActive);
}

void SeedsUI::OnSeedRescued(int32_t numRescuedSeeds) { StartRoutine(CoSeedRescued(numRescuedSeeds)); }

engine::Routine SeedsUI::CoSeedRescued(int32_t numRescuedSeeds) {
  // In slot mode the count picks the model: the second rescue gives index 1. A count beyond the
  // slots finds no model or background and is skipped, while the animations still run.
  const int32_t index = seedCounterActive ? 2 : numRescuedSeeds - 1;
  co_await engine::Wait::Seconds{DELAY_APPEAR};
  if (engine::SceneObject* seed = Seed(index)) {
    seed->SetActive(true);
    if (auto* animator = seed->GetComponentInChildren<engine::Animator>(true)) animator->SetTrigger(ANIM_TRIGGER_APPEAR);
  }
  // All the models are set dancing, hidden ones too, and not just the new one.
  for (const auto& seed : seeds)
    if (seed)
      if (auto* animator = seed->GetComponentInChildren<engine::Animator>(true)) animator->SetBool(ANIM_BOOL_DANCING, true);
  // The model takes the place of its empty slot, so the background behind it goes.
  if (index >= 0 && size_t(index) < seedsBackground.size() && seedsBackground[size_t(index)])
    seedsBackground[size_t(index)]->sceneObject()->SetActive(false);
  if (seedCounterActive) {
    SetSeedCounter(numRescuedSeeds);
    if (engine::Animator* animator = seedCounterAnimator.get()) animator->SetTrigger(ANIM_TRIGGER_TRIGGER);
  }
  // The second wait separates the new seed's entrance from the cheer that all seeds share.
  co_await engine::Wait::Seconds{DELAY_HURRAY};
  for (const auto& seed : seeds)
    if (seed)
      if (auto* animator = seed->GetComponentInChildren<engine::Animator>(true)) animator->SetTrigger(ANIM_TRIGGER_HURRAY);
}

void SeedsUI::FadeOutAllSeeds() {
  // Uses each model's own exit settings; models without a shading controller are skipped. The
  // models are neither destroyed nor switched off here.
  for (const auto& seed : seeds)
    if (seed)
      if (auto* shading = seed->GetComponentInChildren<GridShadingController>(true)) shading->Shade(shading->exitConfig, 0.0f);
}

}  // namespace Tolvan::Blorins::BlorinsWorld
