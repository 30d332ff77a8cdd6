/*
 * Supplies the win scene with creatures and seeds from the level just played. Show places the
 * rescued seeds and then lets WinScene run its own part, for which the overrides here provide
 * skins, the number of front places and the models. The creatures come from the level's roster,
 * read through GameState, so that must still be in the active scene. Seeds that have an animator
 * are kept in spawnedSeedAnimators, from which a routine picks one at a time to jump.
 */
#include "ui/SP_WinScene.h"
#include "ui/SceneSearch.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "genome/BlorinsFactory.h"
#include "genome/BlorinsGenerator.h"
#include "genome/MainSystemBlorins.h"
#include "genome/ProceduralBase.h"
#include "input/InputManager.h"
#include "level/BlorinsInGameManager.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/LevelConfig.h"
#include "level/SeedsInGameManager.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(SP_WinScene)

SP_WinScene::SP_WinScene() = default;
SP_WinScene::~SP_WinScene() = default;

void SP_WinScene::Reflect(engine::Reflector& r) {
  WinScene::Reflect(r);
  r.Field("showSeeds", &SP_WinScene::showSeeds);
  r.Field("seedSlots1Parent", &SP_WinScene::seedSlots1Parent);
  r.Field("seedSlots2Parent", &SP_WinScene::seedSlots2Parent);
  r.Field("seedSlots3Parent", &SP_WinScene::seedSlots3Parent);
  r.Field("minSeedJumpingFreq", &SP_WinScene::minSeedJumpingFreq);
  r.Field("maxSeedJumpingFreq", &SP_WinScene::maxSeedJumpingFreq);
}

void SP_WinScene::OnEnable() {
  WinScene::OnEnable();
  // Done after the base's OnEnable, so input ends up on whatever the base does there.
  if (InputMapping::InputManager* input = InputMapping::InputManager::instance.get()) input->EnableInput(true);
}

void SP_WinScene::Show() {
  const GameSession* session = NonPersistentSingleton<GameSession>::Get();
  // Without a session the count is 0, and PrepareSeedSlots then leaves the scene as it is.
  if (showSeeds) PrepareSeedSlots(session ? session->numRescuedSeeds : 0);
  WinScene::Show();
}

void SP_WinScene::PrepareSeedSlots(int rescuedSeeds) {
  if (rescuedSeeds <= 0) return;
  // There is a separate layout for one, two and three seeds; a higher count, such as 5, uses the
  // third.
  engine::Transform* parent = rescuedSeeds == 1   ? seedSlots1Parent.get()
                              : rescuedSeeds == 2 ? seedSlots2Parent.get()
                                                  : seedSlots3Parent.get();
  if (!parent) return;
  parent->sceneObject()->SetActive(true);
  spawnedSeedAnimators.clear();
  GameState* state = FindInActiveScene<GameState>();
  const LevelConfig* config = FindInActiveScene<LevelConfig>();
  SeedsInGameManager* seeds = state ? state->seedsInGameManager() : nullptr;
  // A level without a config falls back to the Light seed. The template comes from the seed
  // manager, so without one no seeds are placed.
  engine::SceneObject* seedTemplate =
      seeds ? seeds->GetWinSeedToUse(config ? config->seedType : LevelConfig::SeedType::Light) : nullptr;
  if (!seedTemplate) return;
  engine::Camera* camera = uiCamera.get();
  // One seed is made per child of the chosen parent, so the number shown follows the scene's
  // layout and not rescuedSeeds itself.
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::SceneObject* seed = engine::Instantiate(seedTemplate, parent->GetChild(i));
    seed->SetActive(true);
    // The first child is turned, not the seed's root, so the root keeps the orientation of its
    // slot.
    if (camera && seed->transform()->childCount() > 0) {
      engine::Transform* look = seed->transform()->GetChild(0);
      const engine::Transform* cam = camera->transform();
      // Aims a little below and to the right of the camera: 1.5 units down and 0.5 across along
      // the camera's own axes, so the offset holds however the camera is tilted.
      const glm::vec3 target = cam->position() - cam->up() * 1.5f + cam->right() * 0.5f;
      const glm::vec3 forward = target - look->position();
      // A zero-length direction has no rotation, so a model exactly at the target keeps its own.
      if (glm::dot(forward, forward) > 0.0f) look->SetRotation(engine::LookRotation(forward));
    }
    engine::Animator* animator = seed->GetComponentInChildren<engine::Animator>(true);
    // A seed without an animator stays visible but takes no part in the jumping.
    if (!animator) continue;
    spawnedSeedAnimators.emplace_back(animator);
    animator->SetTrigger(ANIM_TRIGGER_APPEAR);
    animator->SetBool(ANIM_BOOL_DANCING, true);
  }
  StartRoutine(CoHandleSeedJumping());
}

// Makes one random seed jump after each wait. With an empty list it ends at once; otherwise it has
// no end of its own and runs until the routine is stopped.
engine::Routine SP_WinScene::CoHandleSeedJumping() {
  while (!spawnedSeedAnimators.empty()) {
    const int index = engine::Random::Range(0, static_cast<int>(spawnedSeedAnimators.size()));
    // Despite their names, the two limits are seconds between jumps, not rates. With the defaults
    // of 2 and 5 a jump comes about every 3.5 seconds, so each of three seeds jumps roughly every
    // 10.
    co_await engine::Wait::Seconds{engine::Random::Range(minSeedJumpingFreq, maxSeedJumpingFreq)};
    if (engine::Animator* seed = spawnedSeedAnimators[static_cast<size_t>(index)].get())
      seed->SetTrigger(ANIM_TRIGGER_HURRAY);
  }
}

std::vector<BlorinSkin> SP_WinScene::GetBlorinSkins() {
  // Test mode ignores the level and asks for four generated skins, or returns none without a
  // generator.
  if (test) {
    BlorinsGenerator* generator = blorinsGenerator.get();
    return generator ? generator->GenerateSkins(4) : std::vector<BlorinSkin>{};
  }
  std::vector<BlorinSkin> skins;
  GameState* state = FindInActiveScene<GameState>();
  BlorinsInGameManager* roster = state ? state->blorinsInGameManager() : nullptr;
  if (!roster) return skins;
  // Rescued creatures come before dead ones, in line with GetNumFrontSlots, which counts the
  // rescued. With 3 rescued and 2 dead, the first three skins belong in front and the last two
  // behind.
  for (BlorinInGameState kind : {BlorinInGameState::Rescued, BlorinInGameState::Dead})
    for (engine::SceneObject* blorin : roster->GetAllBlorinsInState(kind))
      if (const auto* look = blorin ? blorin->GetComponentInChildren<ProceduralBase>(true) : nullptr)
        skins.push_back(look->_skin);
  return skins;
}

int SP_WinScene::GetNumFrontSlots() {
  GameState* state = FindInActiveScene<GameState>();
  BlorinsInGameManager* roster = state ? state->blorinsInGameManager() : nullptr;
  return roster ? roster->GetNumBlorinsInState(BlorinInGameState::Rescued) : 0;
}

// The index is ignored: creatures look the same wherever they stand. This and the front version
// call the virtual GetBackProceduralBlorin, so overriding that one changes all three.
engine::SceneObject* SP_WinScene::CreateProceduralBlorin(const BlorinSkin& blorinSkin, int) {
  return GetBackProceduralBlorin(blorinSkin);
}

engine::SceneObject* SP_WinScene::GetFrontProceduralBlorin(const BlorinSkin& blorinSkin, int) {
  return GetBackProceduralBlorin(blorinSkin);
}

engine::SceneObject* SP_WinScene::GetBackProceduralBlorin(const BlorinSkin& blorinSkin) {
  BlorinsFactory* factory = MainSystemBlorins::blorinsFactory();
  // The result is null when there is no factory, so callers have to allow for a missing model.
  return factory ? factory->CreateProceduralBlorin(blorinSkin, BlorinsWorldAIType::Hub) : nullptr;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
