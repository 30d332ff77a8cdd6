#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"

namespace {

// The game time of the last event line, "frame N t=S s: ...".
double LastEventTime(const std::string& out) {
  const size_t at = out.rfind(" t=");
  return at == std::string::npos ? 0.0 : std::stod(out.substr(at + 3));
}

// `blorins play Move_01` from boot to its result line, in this process: how many seconds of game
// time pass per second of wall time.
void BM_PlayMove01(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "blorins-bench-play";
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::ostringstream out, err;
    const auto start = std::chrono::steady_clock::now();
    const int code = blorins::RunnerMain({"play", "Move_01", "--data-dir", folder.string()}, out, err);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (code != blorins::kExitOk) {
      state.SkipWithError(("the level did not reach its result: " + err.str()).c_str());
      break;
    }
    gameSeconds += LastEventTime(out.str());
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  state.counters["game_s"] = gameSeconds / double(state.iterations());
  state.counters["x_real_time"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}
BENCHMARK(BM_PlayMove01)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
