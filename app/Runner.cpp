#include "app/Runner.h"

#include <charconv>
#include <filesystem>

#include <cstdio>
#include <functional>

#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/SceneFiles.h"
#include "engine/platform/DataFolder.h"
#include "framework/core/Layers.h"
#include "framework/core/NonPersistentSingleton.h"
#include "framework/core/Timer.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsLevel.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/GameSubstate.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "level/PlayingSubstate.h"
#include "level/Virus.h"
#include "progress/GameProgressionBlorinsWorld.h"
#include "progress/World.h"
#include "progress/WorldServer.h"
#include "scenes/SceneFader.h"
#include "traps/base/MsgEvt.h"
#include "traps/controls/LevelControls.h"

namespace blorins {

namespace {
constexpr long kDefaultFrames = 300;
// Five minutes of game time: every level's timer ends well before.
constexpr long kDefaultPlayFrames = 9000;
constexpr int kBootFrames = 2;

using namespace Tolvan::Blorins::BlorinsWorld;

bool ParseNumber(const std::string& text, long& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// The shortest text that reads back as the same float: a reader can redo the game's rounding.
std::string ExactText(float value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof(text), value);
  return ec == std::errc() ? std::string(text, end) : std::string("?");
}
}  // namespace

void PrintHelp(std::ostream& out) {
  out << "blorins: the game's runner, headless on a stepped clock (30 frames a second).\n"
         "\n"
         "Usage:\n"
         "  blorins --help\n"
         "  blorins run SCENE [--frames N] [--data-dir DIR] [--seed N]\n"
         "      Loads content/scenes/SCENE.json, runs N frames (default 300) or until the app\n"
         "      quits, and prints the log.\n"
         "  blorins play LEVEL [--frames N] [--data-dir DIR] [--seed N] [--tap F:C ...]\n"
         "      Boots, enters the level LEVEL of the world that lists it through the game session,\n"
         "      plays it with nobody at the controls for at most N frames (default 9000), prints a\n"
         "      line for each level event and ends with the score parts and\n"
         "        result: won|lost rescued=R/T dead=D score=S\n"
         "      A won level is saved to the data folder.\n"
         "\n"
         "Options:\n"
         "  --frames N     frames to run (play: frames after the level was chosen; the lines'\n"
         "                 frame numbers count the same frames, from 1)\n"
         "  --data-dir DIR the persistent-data folder (save file, preferences)\n"
         "  --seed N       seed of the engine's random source (default 0)\n"
         "  --tap F:C      play: the player taps the widget of control C at frame F (pressed in\n"
         "                 frame F, let go in the next); may be given more than once\n"
         "\n"
         "Exit codes: 0 done (play: the level reached a result), 2 bad command line or a scene or\n"
         "level that cannot be loaded, 3 (play) the frames ran out before the level's result.\n";
}

std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error) {
  RunnerOptions o;
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    o.command = "help";
    return o;
  }
  o.command = args[0];
  if (o.command != "run" && o.command != "play") {
    error = "unknown command '" + o.command + "' (try --help)";
    return std::nullopt;
  }
  std::vector<std::string> positional;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--frames") {
      long n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n) || n < 0) {
        error = "--frames needs a whole number of at least 0, not '" + v + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seed") {
      long n = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, n) || n < INT32_MIN || n > INT32_MAX) {
        error = "--seed needs a 32-bit whole number, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = int(n);
    } else if (a == "--tap") {
      if (!value(v)) return std::nullopt;
      const size_t colon = v.find(':');
      long f = 0, control = 0;
      if (colon == std::string::npos || !ParseNumber(v.substr(0, colon), f) || f < 1 ||
          !ParseNumber(v.substr(colon + 1), control) || control < 0 || control > INT16_MAX) {
        error = "--tap needs FRAME:CONTROL, a frame of at least 1 and a control number, not '" + v + "'";
        return std::nullopt;
      }
      o.taps.push_back({f, int(control)});
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a.rfind("--", 0) == 0) {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 1) {
    const bool play = o.command == "play";
    error = positional.empty() ? (play ? "play needs a level name" : "run needs a scene name")
                               : (play ? "play takes one level name" : "run takes one scene name");
    return std::nullopt;
  }
  if (!o.taps.empty() && o.command != "play") {
    error = "--tap is for play";
    return std::nullopt;
  }
  o.scene = positional[0];
  return o;
}

namespace {

bool PrepareDataFolder(const RunnerOptions& options, std::ostream& err) {
  if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
  std::string folderError;
  if (engine::DataFolder::Create(folderError)) return true;
  err << "error: cannot use the data folder: " << folderError << "\n";
  return false;
}

// What the game's project settings give every build: the scene files and the named layers.
void PrepareEngine(engine::Engine& engine) {
  engine.persistentDataPath = engine::DataFolder::Get().string();
  engine::InstallSceneFiles();
  Tolvan::Layers::RegisterPhysicsLayers();
}

// Loads a scene at once, echoing the log while it builds; false with the first error line.
bool LoadWithLog(const std::string& scene, std::string& loadError) {
  int sink = engine::Debug::AddSink([&](const engine::LogLine& line) {
    if (line.level == engine::LogLevel::Error && loadError.empty()) loadError = line.text;
  });
  engine::Debug::SetEcho(true);
  bool loaded = engine::SceneManager::LoadScene(scene);
  engine::Debug::RemoveSink(sink);
  engine::Debug::SetEcho(false);
  return loaded;
}

}  // namespace

int RunScene(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
  if (!PrepareDataFolder(options, err)) return kExitBadInput;
  engine::Random::InitState(options.seed);
  engine::Engine engine;
  PrepareEngine(engine);
  if (!engine::SceneManager::SceneExists(options.scene)) {
    err << "error: no scene named '" << options.scene << "' in " << engine::AssetDatabase::contentRoot()
        << "/scenes\n";
    return kExitBadInput;
  }
  std::string loadError;
  if (!LoadWithLog(options.scene, loadError)) {
    err << "error: scene '" << options.scene << "' cannot be loaded: " << loadError << "\n";
    return kExitBadInput;
  }
  long frames = options.frames.value_or(kDefaultFrames);
  long ran = 0;
  while (ran < frames && !engine.quitRequested) {
    engine.Step();
    ++ran;
  }
  auto* scene = engine::SceneManager::GetActiveScene();
  int objects = 0, active = 0;
  auto count = [&](auto&& self, engine::SceneObject* o) -> void {
    ++objects;
    if (o->activeInHierarchy()) ++active;
    for (auto& c : o->children()) self(self, c.get());
  };
  for (auto* s : {scene, engine::SceneManager::dontDestroyOnLoadScene()})
    if (s)
      for (auto* root : s->GetRootGameObjects()) count(count, root);
  out << "ran " << ran << " frames (" << engine::Time::time() << " s of game time) in scene '"
      << (scene ? scene->name() : "") << "': " << objects << " objects, " << active << " active, "
      << engine::SceneManager::dontDestroyOnLoadScene()->rootCount() << " kept across scene loads; "
      << "target frame rate " << engine::Application::targetFrameRate() << ", screen sleep "
      << (engine::Screen::sleepTimeout() == engine::Screen::NeverSleep ? "never" : "system") << "\n";
  return kExitOk;
}

namespace {

// The world that lists the level, and the level's index in it.
WorldServer* FindLevelWorld(const std::string& level, int32_t& index) {
  GameProgressionBlorinsWorld* progression = GameProgressionBlorinsWorld::Get();
  if (!progression) return nullptr;
  for (auto& server : progression->_allWorlds) {
    WorldServer* world = server.get();
    const World* base = world ? world->worldBase.get() : nullptr;
    if (!base) continue;
    for (size_t i = 0; i < base->levels.size(); ++i)
      if (base->levels[i] == level) {
        index = int32_t(i);
        return world;
      }
  }
  return nullptr;
}

// Prints the level's events as they happen and keeps its result.
class LevelReporter {
 public:
  LevelReporter(std::ostream& out, const long& frame) : out_(out), frame_(frame) {
    PlayingSubstate::onBlorinSpawnedEvent.Add(this, [this](BlorinInGame* b) { Line("spawned " + Name(b)); });
    PlayingSubstate::onBlorinRescuedEvent.Add(this, [this](int32_t n, BlorinInGame* b) {
      Line("rescued " + Name(b) + " (" + std::to_string(n) + " rescued)");
    });
    PlayingSubstate::onBlorinDeadEvent.Add(this, [this](BlorinInGame* b) { Line("dead " + Name(b)); });
    PlayingSubstate::onVirusSpawnedEvent.Add(this, [this](Virus* v) { Line("virus spawned " + Name(v)); });
    PlayingSubstate::onVirusDeadEvent.Add(this, [this](Virus* v) { Line("virus killed " + Name(v)); });
    BlorinInGame::onEatenByVirusEvent.Add(this, [this](BlorinInGame* b) { Line("eaten " + Name(b)); });
    BlorinsLevel::onLevelLoadedEvent.Add(this, [this] {
      levelLoaded_ = true;
      Line("level loaded");
    });
    BlorinsLevel::onLevelEndEvent.Add(this, [this](bool won) { OnLevelEnd(won); });
  }
  ~LevelReporter() {
    PlayingSubstate::onBlorinSpawnedEvent.RemoveKey(this);
    PlayingSubstate::onBlorinRescuedEvent.RemoveKey(this);
    PlayingSubstate::onBlorinDeadEvent.RemoveKey(this);
    PlayingSubstate::onVirusSpawnedEvent.RemoveKey(this);
    PlayingSubstate::onVirusDeadEvent.RemoveKey(this);
    BlorinInGame::onEatenByVirusEvent.RemoveKey(this);
    BlorinsLevel::onLevelLoadedEvent.RemoveKey(this);
    BlorinsLevel::onLevelEndEvent.RemoveKey(this);
  }
  LevelReporter(const LevelReporter&) = delete;
  LevelReporter& operator=(const LevelReporter&) = delete;

  // Substates switch inside the level's own calls; one look a frame tells every change.
  void AfterFrame() {
    GameSubstates* substates = Substates();
    GameSubstate* current = substates ? substates->currentSubstate.get() : nullptr;
    if (current != lastSubstate_.get()) {
      lastSubstate_ = current;
      if (current) Line("substate " + current->GetType().shortName);
    }
  }

  bool levelLoaded() const { return levelLoaded_; }
  bool finished() const { return finished_; }
  // The score parts, then the result line.
  const std::string& result() const { return result_; }

  // A line for something the runner itself did.
  void Note(const std::string& what) { Line(what); }

 private:
  static std::string Name(Character* character) {
    return character ? character->sceneObject()->name() : std::string("?");
  }

  static GameSubstates* Substates() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene) return nullptr;
    auto found = scene->FindComponents<GameSubstates>(true);
    return found.empty() ? nullptr : found.front();
  }

  void Line(const std::string& what) {
    char time[32];
    std::snprintf(time, sizeof(time), "%.2f", double(engine::Time::time()));
    out_ << "frame " << frame_ << " t=" << time << " s: " << what << "\n";
  }

  void OnLevelEnd(bool won) {
    AfterFrame();
    Line(std::string("level ended: ") + (won ? "won" : "lost"));
    GameSubstates* substates = Substates();
    PlayingSubstate* playing = substates ? substates->playingSubstate() : nullptr;
    const GameSession* session = GameSession::Get();
    const Score& score = session->score;
    GameState* state = playing ? playing->gameState() : nullptr;
    const Timer* timer = state ? state->levelTimer() : nullptr;
    result_ = "score parts: blorins=" + std::to_string(score.blorins) + " seeds=" + std::to_string(score.seeds) +
              " killedViruses=" + std::to_string(score.killedViruses) + " perfect=" + std::to_string(score.perfect) +
              " extraSeconds=" + std::to_string(score.extraSeconds) +
              " played=" + (timer ? ExactText(timer->timeAccumulator) : std::string("?")) + " s\n";
    result_ += std::string("result: ") + (won ? "won" : "lost") + " rescued=" +
              std::to_string(playing ? playing->_numRescuedBlorins : 0) + "/" +
              std::to_string(playing ? playing->_numTotalBlorins : 0) +
              " dead=" + std::to_string(playing ? playing->_numDeadBlorins : 0) +
              " score=" + std::to_string(session->score.GetTotal());
    finished_ = true;
  }

  std::ostream& out_;
  const long& frame_;
  engine::Ref<GameSubstate> lastSubstate_;
  bool levelLoaded_ = false;
  bool finished_ = false;
  std::string result_;
};

// The player's taps of this frame: a press at its frame, the release in the next, sent to the
// level's control registry as the trap widgets send them.
void Tap(const std::vector<RunnerOptions::Tap>& taps, long frame, LevelReporter& reporter) {
  for (const RunnerOptions::Tap& tap : taps) {
    const bool press = tap.frame == frame;
    if (!press && tap.frame + 1 != frame) continue;
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    auto controls = scene ? scene->FindComponents<LevelControls>(true) : std::vector<LevelControls*>{};
    if (controls.empty()) {
      if (press) reporter.Note("tap on control " + std::to_string(tap.control) + ": the scene has no controls");
      continue;
    }
    MsgEvtTapChanged data;
    data.controlIndex = static_cast<int16_t>(tap.control);
    data.status = press;
    data.justPressed = press;
    controls.front()->OnTapChanged(data);
    if (press) reporter.Note("tap on control " + std::to_string(tap.control));
  }
}

}  // namespace

int PlayLevel(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
  if (!PrepareDataFolder(options, err)) return kExitBadInput;
  engine::Random::InitState(options.seed);
  engine::Engine engine;
  PrepareEngine(engine);
  if (!engine::SceneManager::SceneExists(options.scene)) {
    err << "error: no level scene named '" << options.scene << "' in " << engine::AssetDatabase::contentRoot()
        << "/scenes\n";
    return kExitBadInput;
  }
  std::string loadError;
  if (!LoadWithLog("Boot", loadError)) {
    err << "error: the boot scene cannot be loaded: " << loadError << "\n";
    return kExitBadInput;
  }
  for (int i = 0; i < kBootFrames; ++i) engine.Step();
  int32_t levelIdx = 0;
  WorldServer* world = FindLevelWorld(options.scene, levelIdx);
  if (!world) {
    err << "error: no world lists a level named '" << options.scene << "'\n";
    return kExitBadInput;
  }
  // Errors of the level's build are shown; the rest of the log stays quiet.
  std::string firstError;
  int sink = engine::Debug::AddSink([&](const engine::LogLine& line) {
    if (line.level != engine::LogLevel::Error) return;
    err << line.text << "\n";
    if (firstError.empty()) firstError = line.text;
  });
  // Frames are numbered from the level's choice, the same frames that --frames counts; a line
  // tells the frame it happened in.
  long frame = 0;
  LevelReporter reporter(out, frame);
  GameSession::Get()->BlorinsSelected(world, levelIdx);
  const long frames = options.frames.value_or(kDefaultPlayFrames);
  bool noLevel = false;
  while (frame < frames && !reporter.finished() && !engine.quitRequested) {
    SceneFader* fader = SceneFader::instance.get();
    // The scene change ended, or never began, without a level: the fader stays where it was.
    if (!reporter.levelLoaded() && !(fader && fader->isChangingScene())) {
      noLevel = true;
      break;
    }
    // Nobody is at the loading screen: its start button is pressed as soon as it waits.
    if (fader && fader->isWaitingForUserInput()) fader->StartFadeOut();
    ++frame;
    Tap(options.taps, frame, reporter);
    engine.Step();
    reporter.AfterFrame();
  }
  engine::Debug::RemoveSink(sink);
  if (noLevel) {
    err << "error: level '" << options.scene << "' cannot be played: "
        << (firstError.empty() ? "its scene holds no level" : firstError) << "\n";
    return kExitBadInput;
  }
  if (!reporter.finished()) {
    out << "frames ran out after " << frame << " frames: the level has no result yet\n";
    return kExitFramesRanOut;
  }
  out << reporter.result() << "\n";
  return kExitOk;
}

int RunnerMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  auto options = ParseRunnerOptions(args, error);
  if (!options) {
    err << "error: " << error << "\n";
    return kExitBadInput;
  }
  if (options->command == "help") {
    PrintHelp(out);
    return kExitOk;
  }
  if (options->command == "play") return PlayLevel(*options, out, err);
  return RunScene(*options, out, err);
}

}  // namespace blorins
