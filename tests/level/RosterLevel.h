#pragma once
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "creatures/WayPoint.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/SceneFiles.h"
#include "genome/BlorinPalette.h"
#include "genome/CustomBlorin.h"
#include "genome/ProceduralBase.h"
#include "level/LevelSpace.h"
#include "level/TubeStart.h"
#include "progress/GameProgressionSinglePlayer.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveHandler.h"
#include "progress/World.h"
#include "progress/WorldServer.h"

namespace rostertest {

using namespace Tolvan::Blorins::BlorinsWorld;
using Tolvan::Blorins::BlorinAge;
using Tolvan::Blorins::BlorinFamilySubType;
using Tolvan::Blorins::BlorinPalette;
using Tolvan::Blorins::BlorinShape;
using Tolvan::Blorins::BlorinSkin;
using Tolvan::Blorins::CustomBlorin;
using Tolvan::Blorins::ProceduralBase;
using SubType = BlorinFamilySubType;
using SaveRecord = Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;
using BlorinDNA = Tolvan::Blorins::SaveData::V0::BlorinDNA;

// Records what creatures report while it is the current substate.
class RecordingSubstate : public GameSubstate {
  ENGINE_TYPE(RecordingSubstate, GameSubstate)

 public:
  void BlorinOnPreExitEvent(BlorinInGame* blorin) override { preExit.push_back(blorin); }
  void BlorinRescuedEvent(BlorinInGame* blorin) override { rescued.push_back(blorin); }
  void BlorinDeadEvent(BlorinInGame* blorin) override { dead.push_back(blorin); }

  std::vector<BlorinInGame*> preExit;
  std::vector<BlorinInGame*> rescued;
  std::vector<BlorinInGame*> dead;
};

// The content test level, loaded from its data after the test has changed that data: the boot
// scene first, then the level under the name "RosterLevel". The hand-made creatures are told apart
// by their family sub-types: the world's three are Light, Dark and Cold, the player's own is Still,
// and the world's own sub-family (that of its random creatures) is Heat.
class RosterTest : public leveltest::ContentLevelTest {
 protected:
  static constexpr SubType kWorldType = SubType::Heat;
  static constexpr SubType kOwn = SubType::Still;

  RosterTest() {
    std::ifstream in(engine::SceneFilePath("TestLevel"));
    level_ = nlohmann::json::parse(in);
  }

  // The fields of the first component of the type in the level data, made when missing.
  nlohmann::json& Fields(const std::string& type) {
    nlohmann::json* found = FindComponent(level_["objects"], type);
    EXPECT_NE(found, nullptr) << type;
    static nlohmann::json none;
    if (!found) return none = nlohmann::json::object();
    return (*found)["fields"];
  }
  // The level data's object of that id.
  nlohmann::json& Object(const std::string& id) {
    nlohmann::json* found = FindObject(level_["objects"], id);
    EXPECT_NE(found, nullptr) << id;
    static nlohmann::json none;
    if (!found) return none = nlohmann::json::object();
    return *found;
  }

  void LoadLevel() {
    const nlohmann::json data = level_;
    engine::SceneManager::RegisterScene("RosterLevel", [data](engine::Scene& scene, std::string& error) {
      return engine::ReadScene(data, scene, error, "roster level");
    });
    ASSERT_TRUE(engine::SceneManager::LoadScene("RosterLevel")) << log_.Text();
  }

  CustomBlorin* Custom(const std::string& name, SubType subType, BlorinShape shape = BlorinShape::Square) {
    auto custom = std::make_unique<CustomBlorin>();
    custom->_skin.age = BlorinAge::Adult;
    custom->_skin.shape = shape;
    custom->_skin.subType = subType;
    // Dressing needs a palette.
    custom->_skin.facePalette = engine::AssetDatabase::Get().Load<BlorinPalette>("looks/palettes/warm.json");
    return static_cast<CustomBlorin*>(engine::AssetDatabase::Get().Add("roster/" + name + ".json", std::move(custom)));
  }

  // A world of the sub-family kWorldType with these hand-made creatures; it becomes the session's.
  WorldServer* UseWorld(std::array<engine::Asset*, World::kBlorinsPerWorld> blorins) {
    auto& assets = engine::AssetDatabase::Get();
    auto world = std::make_unique<World>();
    world->type = kWorldType;
    world->worldID = World::WorldID::Heat;
    for (size_t i = 0; i < blorins.size(); ++i) world->blorins[i] = blorins[i];
    auto* base = static_cast<World*>(assets.Add("roster/world.json", std::move(world)));
    auto server = std::make_unique<WorldServer>();
    server->worldBase = base;
    auto* made = static_cast<WorldServer*>(assets.Add("roster/worldServer.json", std::move(server)));
    GameSession::Get()->world = made;
    return made;
  }
  // The world's Light, Dark and Cold creatures.
  WorldServer* UseWorldOfThree() {
    return UseWorld({Custom("a", SubType::Light), Custom("b", SubType::Dark), Custom("c", SubType::Cold)});
  }
  void UseOwnBlorin() { GameProgressionSinglePlayer::Get()->_myBlorin = Custom("own", kOwn, BlorinShape::Sphere); }

  void SetNumSpawned(int n) { Fields("LevelConfig")["_numSpawned"] = n; }
  void SetShuffle(bool on) { Fields("BlorinsInGameManager")["shufleGeneratedBlorins"] = on; }
  void SetEndless(bool on) { Fields("LevelConfig")["_endlessBlorins"] = on; }

  static SaveRecord* Save() { return Tolvan::SaveData::SaveHandler::GetSaveData<SaveRecord>(); }

  static std::vector<BlorinSkin> Skins(BlorinInGameState state) {
    std::vector<BlorinSkin> skins;
    for (engine::SceneObject* o : Roster()->GetAllBlorinsInState(state)) {
      auto* look = o->GetComponentInChildren<ProceduralBase>(true);
      EXPECT_NE(look, nullptr) << o->name();
      if (look) skins.push_back(look->_skin);
    }
    return skins;
  }
  static std::vector<SubType> SubTypes(BlorinInGameState state) {
    std::vector<SubType> out;
    for (const BlorinSkin& skin : Skins(state)) out.push_back(skin.subType);
    return out;
  }
  static std::vector<BlorinInGame*> Blorins(BlorinInGameState state) {
    std::vector<BlorinInGame*> out;
    for (engine::SceneObject* o : Roster()->GetAllBlorinsInState(state)) out.push_back(o->GetComponent<BlorinInGame>());
    return out;
  }
  static PlayingSubstate* Playing() { return Substates()->playingSubstate(); }
  static GameState* State() { return Roster()->gameState(); }

  static WayPoint* Way(const std::string& objectName) {
    for (WayPoint* w : engine::SceneManager::GetActiveScene()->FindComponents<WayPoint>(true))
      if (w->sceneObject()->name() == objectName) return w;
    ADD_FAILURE() << "no way point " << objectName;
    return nullptr;
  }
  static TubeStart* StartTube() {
    auto tubes = engine::SceneManager::GetActiveScene()->FindComponents<TubeStart>(true);
    return tubes.empty() ? nullptr : tubes.front();
  }

  // A substate of the level's holder that only records; it becomes the current one.
  RecordingSubstate* Record() {
    auto* object = engine::SceneObject::Create("Recording", Substates()->transform());
    object->SetActive(false);
    auto* recording = object->AddComponent<RecordingSubstate>();
    Substates()->ChangeState(recording);
    return recording;
  }

  // Lets the next creature out of the start tube, whichever substate is current.
  BlorinInGame* Release() {
    BlorinInGame* before = nullptr;
    if (engine::SceneObject* next = Roster()->GetBlorinInState(BlorinInGameState::Unspawned))
      before = next->GetComponent<BlorinInGame>();
    Playing()->SpawnBlorin();
    return before;
  }

  engine::LogCapture log_;
  nlohmann::json level_;

 private:
  static nlohmann::json* FindComponent(nlohmann::json& objects, const std::string& type) {
    for (auto& o : objects) {
      if (o.contains("components"))
        for (auto& c : o["components"])
          if (c.value("type", "") == type) return &c;
      if (o.contains("children"))
        if (nlohmann::json* found = FindComponent(o["children"], type)) return found;
    }
    return nullptr;
  }
  static nlohmann::json* FindObject(nlohmann::json& objects, const std::string& id) {
    for (auto& o : objects) {
      if (o.value("id", "") == id) return &o;
      if (o.contains("children"))
        if (nlohmann::json* found = FindObject(o["children"], id)) return found;
    }
    return nullptr;
  }
};

}  // namespace rostertest
