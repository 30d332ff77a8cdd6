#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

#include "creatures/CharacterStates.h"
#include "creatures/PathMapper.h"
#include "creatures/Walking.h"
#include "engine/core/Core.h"
#include "engine/data/JsonFile.h"
#include "engine/data/SceneFiles.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/DataFolder.h"
#include "framework/core/Layers.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsInGameManager.h"
#include "level/GameSession.h"
#include "level/GameSubstates.h"
#include "level/PlayingSubstate.h"
#include "progress/GameProgressionBlorinsWorld.h"
#include "progress/World.h"
#include "progress/WorldServer.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using nlohmann::json;

// The demo level that is widened: one lane per ten creatures, each lane a copy of its start tube
// and floor with a closed loop of way points on the floor instead of the way to the exit, so the
// creatures walk on for as long as the benchmark runs.
constexpr const char* kLevel = "Move_03";
constexpr int kLevelIdx = 2;
constexpr int kPerLane = 10;
constexpr float kLaneGap = 3.0f;
// Every tube lets a creature out at once, this far apart: about 2.5 m between the creatures of
// a lane, which ten fill with a loop of 30 m.
constexpr float kSpawnTime = 1.7f;
constexpr int kMaxSetupFrames = 3000;
constexpr int kTimedFrames = 600;

json* FindById(json& objects, const std::string& id) {
  for (auto& o : objects) {
    if (o.value("id", "") == id) return &o;
    if (o.contains("children"))
      if (json* found = FindById(o["children"], id)) return found;
  }
  return nullptr;
}

// The object of the level file that the widening needs.
json& Part(json& objects, const std::string& id) {
  json* found = FindById(objects, id);
  if (!found) throw std::runtime_error(std::string(kLevel) + " has no object '" + id + "'");
  return *found;
}

void CollectIds(const json& object, std::set<std::string>& ids) {
  if (object.contains("id")) ids.insert(object["id"].get<std::string>());
  for (const auto& c : object.value("components", json::array()))
    if (c.contains("id")) ids.insert(c["id"].get<std::string>());
  for (const auto& child : object.value("children", json::array())) CollectIds(child, ids);
}

// Gives every id of the copy the suffix, and every reference to one of them too.
void Rename(json& value, const std::set<std::string>& ids, const std::string& suffix) {
  if (value.is_object()) {
    for (auto& [key, item] : value.items()) {
      if (key == "id" && item.is_string())
        item = item.get<std::string>() + suffix;
      else
        Rename(item, ids, suffix);
    }
  } else if (value.is_array()) {
    for (auto& item : value) Rename(item, ids, suffix);
  } else if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (text.empty() || text[0] != '@') return;
    const size_t hash = text.find('#');
    const std::string id = text.substr(1, hash == std::string::npos ? std::string::npos : hash - 1);
    if (!ids.count(id)) return;
    std::string renamed = "@";
    renamed.append(id).append(suffix).append(hash == std::string::npos ? "" : text.substr(hash));
    value = renamed;
  }
}

json Copy(const json& object, const std::string& suffix, float z) {
  std::set<std::string> ids;
  CollectIds(object, ids);
  json copy = object;
  Rename(copy, ids, suffix);
  json position = copy.value("position", json::array({0.0, 0.0, 0.0}));
  position[2] = position[2].get<float>() + z;
  copy["position"] = position;
  return copy;
}

std::string WayPointRef(const std::string& object) {
  std::string ref = "@";
  ref.append(object).append("WP");
  return ref;
}

json WayPoint(const std::string& id, float x, float z, const std::string& next) {
  const json fields = {{"_type", 0}, {"_linkedWayPoints", {WayPointRef(next)}}};
  return {{"id", id},
          {"name", id},
          {"position", {x, 0.0f, z}},
          {"components", {{{"type", "WayPoint"}, {"id", id + "WP"}, {"fields", fields}}}}};
}

// The level scene with the creature count, the lanes and a timer that does not run out.
json WidenedLevel(int creatures) {
  json scene;
  std::string error;
  if (!engine::ReadJsonFile(engine::SceneFilePath(kLevel), scene, error)) throw std::runtime_error(error);
  json& objects = scene["objects"];
  json& config = Part(objects, "Config")["components"][0]["fields"];
  config["_numSpawned"] = creatures;
  config["_spawnTime"] = kSpawnTime;
  config["_spawnMode"] = 1;
  config["_levelTime"] = 1.0e6f;
  config["_countDown"] = false;

  json& content = Part(objects, "Content");
  json tube, floor;
  json children = json::array();
  for (auto& child : content["children"]) {
    const std::string id = child.value("id", "");
    if (id == "TubeStart") {
      tube = child;
    } else if (id == "Floor") {
      floor = child;
    } else if (child.value("name", "") == "FollowVolume") {
      // The camera's framing of the first lane; its extent is the camera's start extent.
      children.push_back(child);
    } else if (id == "TubeExit") {
      // The exit stays where it was, with no way leading to it.
      Part(child["children"], "Exit")["components"][0]["fields"]["_linkedWayPoints"] = json::array();
      children.push_back(child);
    }
  }
  if (tube.is_null() || floor.is_null()) throw std::runtime_error(std::string(kLevel) + " has no start tube or floor");
  const int lanes = (creatures + kPerLane - 1) / kPerLane;
  for (int lane = 0; lane < lanes; ++lane) {
    // Built by appending: GCC 12 warns falsely on "_" + std::to_string(...) here.
    std::string s = "_";
    s += std::to_string(lane);
    const float z = -kLaneGap * float(lane);
    json laneTube = Copy(tube, s, z);
    for (auto& component : laneTube["components"])
      if (component["type"] == "TubeStart") component["fields"]["spawnOrder"] = lane;
    Part(laneTube["children"], "Spawn" + s)["components"][0]["fields"]["_linkedWayPoints"] = {WayPointRef("A" + s)};
    children.push_back(laneTube);
    children.push_back(Copy(floor, s, z));
    children.push_back(WayPoint("A" + s, 2.0f, z, "B" + s));
    children.push_back(WayPoint("B" + s, 16.0f, z, "C" + s));
    children.push_back(WayPoint("C" + s, 16.0f, z - 0.8f, "D" + s));
    children.push_back(WayPoint("D" + s, 2.0f, z - 0.8f, "A" + s));
  }
  content["children"] = children;
  return scene;
}

template <class T>
T* Find() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  auto found = scene ? scene->FindComponents<T>(true) : std::vector<T*>{};
  return found.empty() ? nullptr : found.front();
}

bool Playing() {
  GameSubstates* substates = Find<GameSubstates>();
  return substates && substates->IsInState<PlayingSubstate>();
}

int InState(BlorinInGameState state) {
  BlorinsInGameManager* roster = Find<BlorinsInGameManager>();
  return roster ? roster->GetNumBlorinsInState(state) : 0;
}

int Walkers() {
  int walking = 0;
  for (BlorinInGame* blorin : engine::SceneManager::GetActiveScene()->FindComponents<BlorinInGame>(false))
    if (CharacterStates* states = blorin->states())
      if (states->IsInState<Walking>()) ++walking;
  return walking;
}

// Every creature in the level's traffic map, whether or not the level registers them itself.
void RegisterWithTrafficMap() {
  PathMapper* mapper = Find<PathMapper>();
  if (!mapper) return;
  for (BlorinInGame* blorin : engine::SceneManager::GetActiveScene()->FindComponents<BlorinInGame>(false))
    if (!mapper->GetMap(blorin->transform())) mapper->RegisterBlorin(blorin);
}

int InTrafficMap() {
  PathMapper* mapper = Find<PathMapper>();
  return mapper ? int(mapper->blorinMaps.size()) : 0;
}

// Creatures on the move at walking speed, not held up by their neighbours.
int Moving() {
  int moving = 0;
  for (BlorinInGame* blorin : engine::SceneManager::GetActiveScene()->FindComponents<BlorinInGame>(false))
    if (engine::Magnitude(engine::Planar(blorin->rigidBody()->velocity())) > 1.0f) ++moving;
  return moving;
}

// A fresh data folder and a quiet log for one run; both go at its end.
class BenchRun {
 public:
  BenchRun() {
    std::filesystem::remove_all(folder_);
    engine::DataFolder::Set(folder_);
    sink_ = engine::Debug::AddSink([](const engine::LogLine&) {});
  }
  ~BenchRun() {
    engine::Debug::RemoveSink(sink_);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  BenchRun(const BenchRun&) = delete;
  BenchRun& operator=(const BenchRun&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "blorins-bench-level";
  int sink_ = 0;
};

// One engine frame of the level while the creatures walk: their states, path followers, floor
// rays and bodies, the traffic map, the physics step, the roster and substates, the cameras and
// the UI.
void BM_LevelFrame(benchmark::State& state) {
  const int creatures = int(state.range(0));
  BenchRun run;
  std::string error;
  if (!engine::DataFolder::Create(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::Engine engine;
  engine.persistentDataPath = run.folder().string();
  engine::InstallSceneFiles();
  Tolvan::Layers::RegisterPhysicsLayers();
  json level;
  try {
    level = WidenedLevel(creatures);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  engine::SceneManager::RegisterScene(kLevel, [&level](engine::Scene& scene, std::string& buildError) {
    return engine::ReadScene(level, scene, buildError, std::string(kLevel) + " (widened)");
  });
  if (!engine::SceneManager::LoadScene("Boot")) {
    state.SkipWithError("the boot scene cannot be loaded");
    return;
  }
  engine.RunFrames(2);
  GameSession* session = GameSession::Get();
  session->world = GameProgressionBlorinsWorld::Get()->_allWorlds.front();
  session->levelIdx = kLevelIdx;
  session->ResetLevelState();
  if (!engine::SceneManager::LoadScene(kLevel)) {
    state.SkipWithError("the widened level cannot be loaded");
    return;
  }
  int frames = 0;
  for (; frames < kMaxSetupFrames; ++frames) {
    engine.Step();
    if (Playing() && InState(BlorinInGameState::Unspawned) == 0 && Walkers() == creatures) break;
  }
  if (frames == kMaxSetupFrames) {
    state.SkipWithError("the creatures did not all come out walking");
    return;
  }
  RegisterWithTrafficMap();
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * creatures);
  state.counters["setup_frames"] = frames;
  state.counters["in_traffic_map"] = InTrafficMap();
  // Still walking and still in play at the end: the timed frames were walking frames.
  state.counters["walking"] = Walkers();
  state.counters["moving"] = Moving();
  state.counters["in_play"] = InState(BlorinInGameState::Spawned);
}

BENCHMARK(BM_LevelFrame)->Arg(10)->Arg(50)->Arg(200)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
