#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/data/SceneFiles.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "framework/core/Layers.h"
#include "level/GameSession.h"
#include "progress/GameProgressionBlorinsWorld.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

constexpr int kFramesIn = 300;

// The first demo level, booted as the game does and played for ten seconds, its creatures out.
class DemoLevel {
 public:
  DemoLevel() {
    std::filesystem::remove_all(folder_);
    engine::DataFolder::Set(folder_);
    sink_ = engine::Debug::AddSink([](const engine::LogLine&) {});
    std::string error;
    if (!engine::DataFolder::Create(error)) return;
    engine_ = std::make_unique<engine::Engine>();
    engine_->persistentDataPath = folder_.string();
    engine::InstallSceneFiles();
    Tolvan::Layers::RegisterPhysicsLayers();
    if (!engine::SceneManager::LoadScene("Boot")) return;
    engine_->RunFrames(2);
    GameSession* session = GameSession::Get();
    session->world = GameProgressionBlorinsWorld::Get()->_allWorlds.front();
    session->levelIdx = 0;
    session->ResetLevelState();
    if (!engine::SceneManager::LoadScene("Move_01")) return;
    engine_->RunFrames(kFramesIn);
    ready_ = engine::Camera::main() != nullptr;
  }
  ~DemoLevel() {
    engine_.reset();
    engine::Debug::RemoveSink(sink_);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  DemoLevel(const DemoLevel&) = delete;
  DemoLevel& operator=(const DemoLevel&) = delete;

  bool ready() const { return ready_; }
  engine::Engine& engine() { return *engine_; }

 private:
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / "blorins-bench-render";
  int sink_ = 0;
  std::unique_ptr<engine::Engine> engine_;
  bool ready_ = false;
};

// One 640 x 360 picture of what the main camera sees.
void BM_DemoLevelPicture(benchmark::State& state) {
  DemoLevel level;
  if (!level.ready()) {
    state.SkipWithError("the demo level cannot be played");
    return;
  }
  engine::Screen::SetResolution(640, 360);
  engine::Camera* camera = engine::Camera::main();
  for (auto _ : state) engine::RenderModule::Get().RenderCamera(*camera);
}
BENCHMARK(BM_DemoLevelPicture)->Unit(benchmark::kMillisecond);

// One frame of the demo level, with every camera drawing each frame (1) or none (0).
void BM_DemoLevelFrame(benchmark::State& state) {
  DemoLevel level;
  if (!level.ready()) {
    state.SkipWithError("the demo level cannot be played");
    return;
  }
  engine::Screen::SetResolution(640, 360);
  engine::RenderModule::Get().drawEveryFrame = state.range(0) != 0;
  for (auto _ : state) level.engine().Step();
}
BENCHMARK(BM_DemoLevelFrame)->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
