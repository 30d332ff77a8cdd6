#pragma once
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "framework/core/Timer.h"
#include "level/BlorinsLevel.h"
#include "level/FastForwardHandler.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"
#include "level/LevelSpace.h"
#include "traps/controls/LevelControls.h"

namespace testsupport {

class LevelRig;

// What the level scaffold holds besides its level object, common object and controls.
struct LevelRigOptions {
  bool config = true;
  // A "Content" object with a LevelSpace, filled by `content` before the space wakes and lists
  // its traps.
  bool space = true;
  std::function<void(LevelRig&)> content;
  // A "GameState" object under the common object, with a "Substates" holder filled by `substates`.
  bool gameState = true;
  // A "LevelTimer" child of the game state with a Timer, the state's level timer.
  bool levelTimer = false;
  // A "FastForward" child of the game state with the state's double-speed switch.
  bool fastForward = false;
  std::function<void(LevelRig&)> substates;
};

// A level built in code in the layout the level's lookups expect:
//   Level [LevelConfig, BlorinsLevel]
//     Content [LevelSpace]
//     Common [LevelCommon]
//       Controls [LevelControls]
//       GameState [GameState]
//         LevelTimer [Timer], FastForward [FastForwardHandler]
//         Substates [GameSubstates]
// The level object's BlorinsLevel is added last: it builds the level from what is below it.
class LevelRig {
 public:
  using LevelConfig = ::Tolvan::Blorins::BlorinsWorld::LevelConfig;
  using LevelSpace = ::Tolvan::Blorins::BlorinsWorld::LevelSpace;
  using LevelCommon = ::Tolvan::Blorins::BlorinsWorld::LevelCommon;
  using LevelControls = ::Tolvan::Blorins::BlorinsWorld::LevelControls;
  using GameState = ::Tolvan::Blorins::BlorinsWorld::GameState;
  using GameSubstates = ::Tolvan::Blorins::BlorinsWorld::GameSubstates;
  using FastForwardHandler = ::Tolvan::Blorins::BlorinsWorld::FastForwardHandler;
  using BlorinsLevel = ::Tolvan::Blorins::BlorinsWorld::BlorinsLevel;

  explicit LevelRig(const LevelRigOptions& options = {}) {
    level = engine::SceneObject::Create("Level");
    if (options.config) config = level->AddComponent<LevelConfig>();
    if (options.space) {
      content = engine::SceneObject::Create("Content", level->transform());
      if (options.content) options.content(*this);
      space = content->AddComponent<LevelSpace>();
    }
    common = engine::SceneObject::Create("Common", level->transform());
    controls = engine::SceneObject::Create("Controls", common->transform())->AddComponent<LevelControls>();
    if (options.gameState) {
      auto* stateObject = engine::SceneObject::Create("GameState", common->transform());
      state = stateObject->AddComponent<GameState>();
      if (options.levelTimer) {
        timer = engine::SceneObject::Create("LevelTimer", stateObject->transform())->AddComponent<Timer>();
        state->_levelTimer = timer;
      }
      if (options.fastForward) {
        fastForward = engine::SceneObject::Create("FastForward", stateObject->transform())->AddComponent<FastForwardHandler>();
        state->fastForwardHandler = fastForward;
      }
      auto* holderObject = engine::SceneObject::Create("Substates", stateObject->transform());
      holder = holderObject->AddComponent<GameSubstates>();
      if (options.substates) options.substates(*this);
    }
    levelCommon = common->AddComponent<LevelCommon>();
    hub = level->AddComponent<BlorinsLevel>();
  }

  // A substate of type T on an inactive child of the holder, as a level file has them.
  template <class T>
  T* AddSubstate(const std::string& name) {
    auto* object = engine::SceneObject::Create(name, holder->transform());
    object->SetActive(false);
    return object->AddComponent<T>();
  }

  engine::SceneObject* level = nullptr;
  engine::SceneObject* content = nullptr;
  engine::SceneObject* common = nullptr;
  LevelConfig* config = nullptr;
  LevelSpace* space = nullptr;
  LevelControls* controls = nullptr;
  GameState* state = nullptr;
  Timer* timer = nullptr;
  FastForwardHandler* fastForward = nullptr;
  GameSubstates* holder = nullptr;
  LevelCommon* levelCommon = nullptr;
  BlorinsLevel* hub = nullptr;
};

}  // namespace testsupport
