#include "app/Runner.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include <cstdio>
#include <functional>
#include <regex>

#include "app/InputScript.h"
#include "app/ItemReporter.h"
#include "cameras/ScreenshotCamera.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Core.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/SceneFiles.h"
#include "engine/input/InputState.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "framework/platform/DesktopSaveManager.h"
#include "framework/platform/PlatformManager.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "framework/core/GizmosCollider.h"
#include "framework/core/Layers.h"
#include "framework/core/NonPersistentSingleton.h"
#include "framework/core/Timer.h"
#include "framework/services/AudioManager.h"
#include "framework/services/EffectsManager.h"
#include "framework/services/MainSystem.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsInGameManager.h"
#include "level/BlorinsLevel.h"
#include "level/GameSession.h"
#include "level/GameState.h"
#include "level/GameSubstate.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "level/PlayingSubstate.h"
#include "level/SP_EndlessLevel.h"
#include "level/SP_RunnerLevel.h"
#include "level/SP_RunnerLevelCheckpoint.h"
#include "level/Virus.h"
#include "progress/GameProgressionBlorinsWorld.h"
#include "progress/World.h"
#include "progress/WorldServer.h"
#include "scenes/SceneFader.h"
#include "traps/base/MsgEvt.h"
#include "traps/controls/LevelControls.h"
#include "ui/SP_RotatingLevel.h"
#include "ui/SceneSearch.h"
#include "ui/SP_UI_GameTutorials.h"
#include "ui/SP_UI_InGame_Tutorials_Screen.h"
#include "ui/controls/SP_UI_InGame_Control.h"
#include "ui/controls/SP_UI_InGame_ControlSpeed.h"
#include "ui/framework/UI_Button.h"
#include "ui/framework/UI_ButtonHandler.h"
#include "ui/menus/SP_UI_GroupIntro_IntroScene.h"
#include "ui/menus/SP_UI_Loading.h"

namespace blorins {

namespace {
constexpr long kDefaultFrames = 300;
// Five minutes of game time: every level's timer ends well before.
constexpr long kDefaultPlayFrames = 9000;
constexpr int kBootFrames = 2;

using namespace Tolvan::Blorins::BlorinsWorld;
using namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI;
using Tolvan::Platform::Desktop::DesktopSaveManager;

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
         "  blorins run SCENE [--frames N] [--data-dir DIR] [--content DIR] [--seed N]\n"
         "               [--shot F:FILE.png ...] [--gizmos] [--input FILE] [--screen WxH]\n"
         "      Loads scenes/SCENE.json of the content folder, runs N frames (default 300) or until\n"
         "      the app quits, and prints the log.\n"
         "  blorins play LEVEL [--frames N] [--data-dir DIR] [--content DIR] [--seed N] [--tap F:C ...]\n"
         "               [--shot F:FILE.png ...] [--gizmos] [--input FILE] [--screen WxH]\n"
         "      Boots, enters the level LEVEL of the world that lists it through the game session,\n"
         "      plays it with nobody at the controls for at most N frames (default 9000), prints a\n"
         "      line for each level event and ends with the music played, the sound effects and\n"
         "      effects started, the score parts and\n"
         "        result: won|lost rescued=R/T dead=D score=S\n"
         "      A won level is saved to the data folder. The first time a kind of trap control\n"
         "      shows in a level, its tutorial card holds the game until the card's exit button is\n"
         "      pressed (and the save keeps that it was seen): an input script presses it, and\n"
         "      without --input the runner presses it as soon as it answers.\n"
         "  Both end with \"save: written to PATH\" or \"save: not written: REASON\"; a save that\n"
         "  cannot be written is also reported on standard error, and the exit code stays the same.\n"
         "\n"
         "Options:\n"
         "  --frames N     frames to run (play: frames after the level was chosen; the lines'\n"
         "                 frame numbers count the same frames, from 1)\n"
         "  --data-dir DIR the persistent-data folder (default $XDG_DATA_HOME/blorins, else\n"
         "                 ~/.local/share/blorins); made when missing\n"
         "  --content DIR  the content folder (scenes, templates, worlds); default the content\n"
         "                 installed with blorins (PREFIX/share/blorins/content beside\n"
         "                 PREFIX/bin/blorins), else the content/ of the source tree it was built from\n"
         "  --seed N       seed of the engine's random source (a 32-bit whole number, default 0)\n"
         "  --tap F:C      play: the player taps the widget of control C at frame F (pressed in\n"
         "                 frame F, let go in the next); may be given more than once\n"
         "  --shot F:FILE  after frame F, writes what the main camera sees as a PNG picture of the\n"
         "                 screen's size (1280 x 720), drawn by the software rasteriser; may be\n"
         "                 given more than once\n"
         "  --gizmos       the --shot pictures also show the debug shapes: the lines that debug aids\n"
         "                 drew in that frame and the gizmos of the scene's objects (every kind of\n"
         "                 collider box), over the 3D view\n"
         "  --input FILE   the player's input, one event a line, FRAME KIND ARGS (frames counted as\n"
         "                 --frames counts them; blank lines and # comments allowed):\n"
         "                   F tap CONTROL               (play) as --tap F:CONTROL\n"
         "                   F swipe CONTROL DIRECTION   (play) the control's swipe pad to DIRECTION 0-3\n"
         "                   F spin CONTROL DELTA FRAMES (play) the control's speed slider held FRAMES\n"
         "                                               frames, turned by DELTA a frame, then let go\n"
         "                   F touch down|move|up X Y [ID]  a finger at pixel X Y from the bottom left\n"
         "                   F press PATH                the UI element at the scene path pressed at F,\n"
         "                                               let go at F+1\n"
         "                   F drag PATH DX DY FRAMES    from its centre, DX DY pixels over FRAMES frames\n"
         "                   F tilt X Y Z                the device's acceleration, in g\n"
         "                   F shake                     a shake: a few frames of jolts\n"
         "                   F key CODE down|up          a key or pad button by key code\n"
         "                   F axis NAME VALUE           a named input axis\n"
         "                   F permission NAME yes|no    the player's answer to the system's dialog\n"
         "                                               for a permission, such as\n"
         "                                               android.permission.CAMERA: the open one, or\n"
         "                                               later ones at once; the dialog takes the\n"
         "                                               app's focus until it is answered\n"
         "                   F focus yes|no              the app regains or loses the focus (another\n"
         "                                               window in front), told to the game at the\n"
         "                                               start of the next frame\n"
         "                   F pause yes|no              the app is paused (sent to the background) or\n"
         "                                               resumed, told the same way\n"
         "                 a bad line stops the run before it starts, with FILE:LINE: and exit code 2\n"
         "  --screen WxH   the screen in pixels (default 1280x720)\n"
         "\n"
         "Sound: there is no sound device; audio plays on the stepped clock into nothing, and run's\n"
         "summary counts the sounds started.\n"
         "\n"
         "The data folder holds:\n"
         "  save.dat       the player's progress, enciphered with the save pass phrase\n"
         "  settings.json  settings that are kept out of the code, readable by its owner only;\n"
         "                 \"savePassPhrase\" is the save pass phrase, made at random on a first start\n"
         "  The pass phrase comes from the environment variable BLORINS_SAVE_PASSPHRASE when it is\n"
         "  set, else from settings.json. A save file that cannot be read (damaged, not a save, or\n"
         "  written with another pass phrase) is kept aside as save.dat.unreadable, a settings file\n"
         "  that cannot be read as settings.json.damaged (.2, .3 ... when the name is taken; a kept\n"
         "  copy is never replaced), and a new game starts. One run at a time uses a data folder.\n"
         "\n"
         "Errors and warnings go to standard error, everything else to standard output.\n"
         "Exit codes: 0 done (play: the level reached a result), 2 bad command line, a data folder\n"
         "that cannot be used or is in use by another run, or a scene or level that cannot be\n"
         "loaded, 3 (play) the frames ran out before the level's result.\n";
}

std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error) {
  RunnerOptions o;
  const auto asksForHelp = [](const std::string& a) { return a == "--help" || a == "-h"; };
  if (args.empty() || args[0] == "help" || std::any_of(args.begin(), args.end(), asksForHelp)) {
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
    } else if (a == "--shot") {
      if (!value(v)) return std::nullopt;
      const size_t colon = v.find(':');
      long f = 0;
      if (colon == std::string::npos || !ParseNumber(v.substr(0, colon), f) || f < 1 || colon + 1 == v.size()) {
        error = "--shot needs FRAME:FILE.png, a frame of at least 1 and a file, not '" + v + "'";
        return std::nullopt;
      }
      o.shots.push_back({f, v.substr(colon + 1)});
    } else if (a == "--gizmos") {
      o.gizmos = true;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return std::nullopt;
    } else if (a == "--screen") {
      if (!value(v)) return std::nullopt;
      if (!ParseScreenSize(v, o.screenWidth, o.screenHeight)) {
        error = "--screen needs WIDTHxHEIGHT in pixels, such as 1280x720, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--content") {
      if (!value(o.contentDir)) return std::nullopt;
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

// The data folder, made when missing and held for the whole run.
bool PrepareDataFolder(const RunnerOptions& options, engine::DataFolderLock& lock, std::ostream& err) {
  if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
  std::string folderError;
  if (!engine::DataFolder::Create(folderError)) {
    err << "error: cannot use the data folder: " << folderError << "\n";
    return false;
  }
  switch (lock.Take(engine::DataFolder::Get(), folderError)) {
    case engine::DataFolderLock::Result::Held:
      return true;
    case engine::DataFolderLock::Result::InUse:
      err << "error: data folder in use: " << engine::DataFolder::Get().string() << "\n";
      return false;
    case engine::DataFolderLock::Result::Failed:
      break;
  }
  err << "error: cannot use the data folder: " << folderError << "\n";
  return false;
}

// The content installed with the executable: PREFIX/share/blorins/content beside PREFIX/bin.
std::filesystem::path InstalledContent() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  std::filesystem::path content = exe.parent_path().parent_path() / "share" / "blorins" / "content";
  return std::filesystem::is_directory(content / "scenes", ec) ? content : std::filesystem::path();
}

// The content folder of one run: --content DIR, else the installed content, else the one already
// set (the source tree's). The previous folder comes back when the run ends.
class ContentFolder {
 public:
  ContentFolder() : saved_(engine::AssetDatabase::contentRoot()) {}
  ~ContentFolder() { engine::AssetDatabase::SetContentRoot(saved_); }
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  bool Choose(const RunnerOptions& options, std::ostream& err) {
    const std::filesystem::path chosen =
        options.contentDir.empty() ? InstalledContent() : std::filesystem::path(options.contentDir);
    if (chosen.empty()) return true;
    std::error_code ec;
    if (!std::filesystem::is_directory(chosen / "scenes", ec)) {
      err << "error: no content folder at " << chosen.string() << " (it has no scenes folder)\n";
      return false;
    }
    engine::AssetDatabase::SetContentRoot(chosen.string());
    return true;
  }

 private:
  std::string saved_;
};

// The engine marks error lines up with rich-text colour tags; a terminal shows them as they are.
std::string WithoutColourTags(std::string text) {
  static const std::regex tags(R"(<color='#[0-9A-Fa-f]{6,8}'>|</color>)");
  return std::regex_replace(text, tags, "");
}

// Shows the engine's log while it lives: warnings and errors on err, the other lines on out when
// asked for; keeps the first error.
class LogToStreams {
 public:
  LogToStreams(std::ostream& out, std::ostream& err, bool showInfo) : out_(out), err_(err), showInfo_(showInfo) {
    sink_ = engine::Debug::AddSink([this](const engine::LogLine& line) { Show(line); });
  }
  ~LogToStreams() { engine::Debug::RemoveSink(sink_); }
  LogToStreams(const LogToStreams&) = delete;
  LogToStreams& operator=(const LogToStreams&) = delete;

  void ShowInfo(bool show) { showInfo_ = show; }
  const std::string& firstError() const { return firstError_; }

 private:
  void Show(const engine::LogLine& line) {
    const std::string text = WithoutColourTags(line.text);
    if (line.level == engine::LogLevel::Error && firstError_.empty()) firstError_ = text;
    if (line.level != engine::LogLevel::Info)
      err_ << text << "\n";
    else if (showInfo_)
      out_ << text << "\n";
  }

  std::ostream& out_;
  std::ostream& err_;
  bool showInfo_;
  std::string firstError_;
  int sink_ = 0;
};

// Tells the player what became of the save file: an unreadable file found at the start and where
// it was kept, each failed write, and in the closing line whether the save was written.
class SaveReporter {
 public:
  explicit SaveReporter(std::ostream& err) : err_(err) {}

  // Reports what is new since the last look; the last look also tells of an unreadable file that
  // was never kept.
  void Look(bool last = false) {
    const DesktopSaveManager* manager = Manager();
    if (!manager) return;
    const DesktopSaveManager::FileReport& report = manager->report();
    if (report.unreadableAtStart && !toldUnreadable_ && (last || !report.keptAs.empty())) {
      toldUnreadable_ = true;
      err_ << "warning: the save file " << manager->saveFileFullPath().string() << " cannot be read ("
           << (report.readError.empty() ? "damaged, not a save file, or written with another pass phrase"
                                        : report.readError)
           << "); "
           << (report.keptAs.empty() ? std::string("it is left as it is")
                                     : "it is kept as " + report.keptAs.string() + " and a new game starts")
           << "\n";
    }
    if (report.failedWrites > toldFailures_) {
      toldFailures_ = report.failedWrites;
      err_ << "error: the save file cannot be written: " << report.lastWriteError << "\n";
    }
  }

  std::string Closing() const {
    const DesktopSaveManager* manager = Manager();
    if (!manager || !manager->bound()) return "save: not written: no save manager is in use";
    const DesktopSaveManager::FileReport& report = manager->report();
    switch (report.lastWrite) {
      case DesktopSaveManager::FileReport::Write::Written:
        return "save: written to " + manager->saveFileFullPath().string();
      case DesktopSaveManager::FileReport::Write::Failed:
        return "save: not written: " + report.lastWriteError;
      case DesktopSaveManager::FileReport::Write::NotTried:
        break;
    }
    return "save: not written: nothing changed";
  }

 private:
  static const DesktopSaveManager* Manager() {
    const Tolvan::Platform::PlatformManager* front = Tolvan::Platform::PlatformManager::instance.get();
    return front ? dynamic_cast<const DesktopSaveManager*>(front->SaveManager()) : nullptr;
  }

  std::ostream& err_;
  bool toldUnreadable_ = false;
  int toldFailures_ = 0;
};

// What the game's project settings give every build: the scene files and the named layers; and
// what the machine tells about itself.
void PrepareEngine(engine::Engine& engine) {
  engine.persistentDataPath = engine::DataFolder::Get().string();
  engine::SystemInfo::Set(engine::SystemInfo::ReadMachine(engine::DataFolder::Get()));
  engine::InstallSceneFiles();
  Tolvan::Layers::RegisterPhysicsLayers();
}

std::string Frames(long count) { return std::to_string(count) + (count == 1 ? " frame" : " frames"); }

// A main camera made for pictures takes them itself, with the fog it pins.
bool WriteShot(const std::string& file, std::string& error) {
  engine::Camera* camera = engine::Camera::main();
  auto* shooter = camera ? camera->sceneObject()->GetComponent<Tolvan::Blorins::BlorinsWorld::ScreenshotCamera>() : nullptr;
  if (shooter && shooter->enabled())
    return shooter->WritePicture(file, engine::Screen::width(), engine::Screen::height(), error);
  return engine::ScreenCapture::WriteMainCameraPng(file, error);
}

// Writes the pictures asked for after this frame; a picture that cannot be written is reported
// and the run goes on.
void Shoot(const RunnerOptions& options, long frame, std::ostream& err) {
  bool gizmosDrawn = false;
  for (const RunnerOptions::Shot& shot : options.shots) {
    if (shot.frame != frame) continue;
    if (options.gizmos && !gizmosDrawn) {
      engine::RenderModule::Get().drawGizmos = true;
      // Every kind of collider gizmo, as the editor's switches would show them.
      Tolvan::GizmosCollider::drawFloor = Tolvan::GizmosCollider::drawWall = Tolvan::GizmosCollider::drawTrigger =
          Tolvan::GizmosCollider::drawDeath = true;
      engine::DebugLines::DrawGizmos();
      gizmosDrawn = true;
    }
    std::string error;
    if (!WriteShot(shot.file, error))
      err << "error: no picture at frame " << frame << " (" << shot.file << "): " << error << "\n";
  }
}

// The screen of the run and its input script, read before anything runs; false after telling
// what is wrong with the script.
bool PrepareInput(const RunnerOptions& options, std::optional<InputScript>& script, std::ostream& err) {
  // The orientation first: turning it swaps the sides of the size set before.
  engine::Screen::SetOrientation(options.screenHeight > options.screenWidth ? engine::ScreenOrientation::Portrait
                                                                            : engine::ScreenOrientation::LandscapeLeft);
  engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
  if (options.inputFile.empty()) return true;
  std::string error;
  script = InputScript::Load(options.inputFile, options.screenWidth, options.screenHeight, options.command == "play",
                             error);
  if (script) return true;
  err << "error: " << error << "\n";
  return false;
}

}  // namespace

int RunScene(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
  ContentFolder content;
  if (!content.Choose(options, err)) return kExitBadInput;
  engine::DataFolderLock lock;
  if (!PrepareDataFolder(options, lock, err)) return kExitBadInput;
  engine::Random::InitState(options.seed);
  engine::Engine engine;
  PrepareEngine(engine);
  std::optional<InputScript> script;
  if (!PrepareInput(options, script, err)) return kExitBadInput;
  if (script) script->Install(engine, 0);
  if (!engine::SceneManager::SceneExists(options.scene)) {
    err << "error: no scene named '" << options.scene << "' in " << engine::AssetDatabase::contentRoot()
        << "/scenes\n";
    return kExitBadInput;
  }
  LogToStreams log(out, err, true);
  SaveReporter save(err);
  if (!engine::SceneManager::LoadScene(options.scene)) {
    err << "error: scene '" << options.scene << "' cannot be loaded: " << log.firstError() << "\n";
    return kExitBadInput;
  }
  long frames = options.frames.value_or(kDefaultFrames);
  long ran = 0;
  while (ran < frames && !engine.quitRequested) {
    engine.Step();
    ++ran;
    save.Look();
    Shoot(options, ran, err);
  }
  save.Look(true);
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
  out << "ran " << Frames(ran) << " (" << engine::Time::time() << " s of game time) in scene '"
      << (scene ? scene->name() : "") << "': " << objects << " objects, " << active << " active, "
      << engine::SceneManager::dontDestroyOnLoadScene()->rootCount() << " kept across scene loads; "
      << "target frame rate " << engine::Application::targetFrameRate() << ", screen sleep "
      << (engine::Screen::sleepTimeout() == engine::Screen::NeverSleep ? "never" : "system") << "; "
      << engine::AudioModule::Get().playsStarted() << " sounds started, none heard\n";
  out << save.Closing() << "\n";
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

// The level variants' own moments: an endless level's level-ups and refills, a rotating level's
// turns, a runner level's checkpoints.
class VariantLines {
 public:
  explicit VariantLines(std::function<void(const std::string&)> line) : line_(std::move(line)) {
    SP_EndlessLevel::onLevelUpEvent.Add(this, [this](int32_t level) { line_("level up " + std::to_string(level)); });
    BlorinsInGameManager::onEndlessRefillEvent.Add(this, [this](int32_t batch) {
      refilled_ += batch;
      line_("endless refill: " + std::to_string(batch) + " new creatures");
    });
    SP_RotatingLevel::onLevelRotatedEvent.Add(this, [this](float azimuth) {
      char text[32];
      std::snprintf(text, sizeof(text), "%.1f", double(azimuth));
      line_(std::string("camera turned: azimuth ") + text);
    });
    SP_RunnerLevel::onCheckpointReachedEvent.Add(this, [this](SP_RunnerLevelCheckpoint* checkpoint, BlorinInGame* b) {
      line_("checkpoint " + checkpoint->sceneObject()->name() + " reached by " +
            (b ? b->sceneObject()->name() : std::string("?")));
    });
  }
  ~VariantLines() {
    SP_EndlessLevel::onLevelUpEvent.RemoveKey(this);
    BlorinsInGameManager::onEndlessRefillEvent.RemoveKey(this);
    SP_RotatingLevel::onLevelRotatedEvent.RemoveKey(this);
    SP_RunnerLevel::onCheckpointReachedEvent.RemoveKey(this);
  }
  VariantLines(const VariantLines&) = delete;
  VariantLines& operator=(const VariantLines&) = delete;

  // The creatures an endless level's refills added to its first roster.
  int32_t refilled() const { return refilled_; }

 private:
  std::function<void(const std::string&)> line_;
  int32_t refilled_ = 0;
};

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

  // Substates and tutorial cards switch inside the level's own calls; one look a frame tells
  // every change.
  void AfterFrame() {
    items_.AfterFrame();
    GameSubstates* substates = Substates();
    GameSubstate* current = substates ? substates->currentSubstate.get() : nullptr;
    if (current != lastSubstate_.get()) {
      lastSubstate_ = current;
      if (current) Line("substate " + current->GetType().shortName);
    }
    SP_UI_GameTutorials* cards = Tutorials();
    SP_UI_InGame_Tutorials_Screen* card = cards ? cards->activeTutorial.get() : nullptr;
    if (card != lastCard_.get()) {
      lastCard_ = card;
      if (card) Line("tutorial card " + card->sceneObject()->name());
    }
  }

  // The level's first-time trap tutorial cards, or none.
  SP_UI_GameTutorials* Tutorials() { return tutorials_.Get(); }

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

  GameSubstates* Substates() { return substates_.Get(); }

  // The active scene's first component of a type, looked up again only when the scene changes or
  // the one found is gone: a look through the whole scene every frame costs more than the level's
  // own frame.
  template <class T>
  class SceneLookup {
   public:
    T* Get() {
      engine::Scene* scene = engine::SceneManager::GetActiveScene();
      if (!scene) return nullptr;
      if (scene != scene_ || !found_) {
        found_ = FindInActiveScene<T>();
        scene_ = scene;
      }
      return found_.get();
    }

   private:
    engine::Ref<T> found_;
    const engine::Scene* scene_ = nullptr;
  };

  SceneLookup<GameSubstates> substates_;
  SceneLookup<SP_UI_GameTutorials> tutorials_;
  engine::Ref<SP_UI_InGame_Tutorials_Screen> lastCard_;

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
    result_ = SoundAndEffects();
    result_ += ItemReporter::Summary() + "\n";
    result_ += "score parts: blorins=" + std::to_string(score.blorins) + " seeds=" + std::to_string(score.seeds) +
              " killedViruses=" + std::to_string(score.killedViruses) + " perfect=" + std::to_string(score.perfect) +
              " extraSeconds=" + std::to_string(score.extraSeconds) +
              " played=" + (timer ? ExactText(timer->timeAccumulator) : std::string("?")) + " s\n";
    result_ += std::string("result: ") + (won ? "won" : "lost") + " rescued=" +
              std::to_string(playing ? playing->_numRescuedBlorins : 0) + "/" +
              std::to_string(playing ? playing->_numTotalBlorins + variants_.refilled() : 0) +
              " dead=" + std::to_string(playing ? playing->_numDeadBlorins : 0) +
              " score=" + std::to_string(session->score.GetTotal());
    finished_ = true;
  }

  // What the level played and launched, from the start of the run.
  static std::string SoundAndEffects() {
    std::string music;
    int sfx = 0, effects = 0;
    if (const Tolvan::AudioManager* audio = Tolvan::MainSystem::audioManager()) {
      for (const std::string& clip : audio->musicPlayed()) music += (music.empty() ? "" : ",") + clip;
      sfx = audio->sfxPlayed();
    }
    if (const ::EffectsManager* manager = Tolvan::MainSystem::effectsManager()) effects = manager->launchCount();
    return "sound: music=" + (music.empty() ? std::string("none") : music) + " sfx=" + std::to_string(sfx) +
           " effects=" + std::to_string(effects) + "\n";
  }

  std::ostream& out_;
  const long& frame_;
  ItemReporter items_{[this](const std::string& what) { Line(what); }};
  VariantLines variants_{[this](const std::string& what) { Line(what); }};
  engine::Ref<GameSubstate> lastSubstate_;
  bool levelLoaded_ = false;
  bool finished_ = false;
  std::string result_;
};

// What the player does at the level's widgets over a run.
struct PlayerInput {
  std::vector<RunnerOptions::Tap> taps;
  std::vector<InputScript::Swipe> swipes;
  std::vector<InputScript::Spin> spins;
  std::vector<long> shakes;
};

// The level's control registry when it holds `control`; otherwise none, with a warning when the
// event begins in this frame.
LevelControls* ControlsFor(const char* what, int control, long frame, bool begins, std::ostream& err) {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  auto controls = scene ? scene->FindComponents<LevelControls>(true) : std::vector<LevelControls*>{};
  const size_t count = controls.empty() ? 0 : controls.front()->playerControls.size();
  if (count != 0 && size_t(control) < count) return controls.front();
  if (begins)
    err << "warning: frame " << frame << ": " << what << " on control " << control << " ignored: "
        << (count == 0 ? std::string("the level's controls do not exist yet")
                       : "the level has " + std::to_string(count) + (count == 1 ? " control" : " controls") +
                             ", numbered from 0")
        << "\n";
  return nullptr;
}

// The widget of `control` on the screen and the element the player touches, its first button
// handler; none, with a warning when the event begins in this frame, when the level has no such
// control or the control no widget.
engine::RectTransform* WidgetElement(const char* what, int control, long frame, bool begins, std::ostream& err) {
  if (!ControlsFor(what, control, frame, begins, err)) return nullptr;
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  for (SP_UI_InGame_Control* widget : scene->FindComponents<SP_UI_InGame_Control>(false)) {
    if (widget->controlIdx != control) continue;
    auto* handler = widget->GetComponentInChildren<UI_ButtonHandler>();
    if (auto* rect = handler ? handler->GetComponent<engine::RectTransform>() : nullptr) return rect;
  }
  if (begins)
    err << "warning: frame " << frame << ": " << what << " on control " << control
        << " ignored: the control has no widget on the screen\n";
  return nullptr;
}

glm::vec2 Centre(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

// Each control's finger, apart from the script's own touches and its presses of UI elements.
int Finger(int control) { return 20 + control; }

// The pad's centre to a point well inside the quarter of a swipe direction (0 down right, 1 down
// left, 2 up left, 3 up right), past the pad's dead zone.
glm::vec2 SwipeReach(int direction) {
  static constexpr glm::vec2 kQuarters[4] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
  return kQuarters[direction] * 50.0f;
}

// The height on the speed slider that turns its control by `delta` a frame.
glm::vec2 SpinPoint(const engine::RectTransform& rect, float delta) {
  glm::vec2 at = Centre(rect);
  const auto* widget = rect.GetComponentInParent<SP_UI_InGame_ControlSpeed>();
  const engine::Slider* slider = widget ? widget->slider.get() : nullptr;
  const float step = engine::Time::deltaTime() * (widget ? widget->speedMultiplier : 0.0f);
  if (!slider || step == 0.0f || slider->maxValue() == slider->minValue()) return at;
  const float value = engine::Clamp(delta / step, slider->minValue(), slider->maxValue());
  const auto corners = rect.GetWorldCorners();
  at.y = corners[0].y + (value - slider->minValue()) / (slider->maxValue() - slider->minValue()) * (corners[1].y - corners[0].y);
  return at;
}

// The player's widget input that begins in this frame, played by a finger on the control's widget
// from this frame on, as the player would: a tap presses the widget and lets go in the next frame,
// a swipe drags from the pad's centre into the direction's quarter over three frames, a spin holds
// the speed slider at the height of its turn for its frames. Input the level cannot take is a
// warning.
void SendControlInput(const PlayerInput& input, long frame, engine::ScriptedInput& fingers, LevelReporter& reporter,
                      std::ostream& err) {
  for (const RunnerOptions::Tap& tap : input.taps) {
    if (tap.frame != frame) continue;
    const engine::RectTransform* element = WidgetElement("tap", tap.control, frame, true, err);
    if (!element) continue;
    const glm::vec2 at = Centre(*element);
    const int finger = Finger(tap.control);
    fingers.At(frame, [=](engine::InputState& s) { s.TouchDown(finger, at); });
    fingers.At(frame + 1, [=](engine::InputState& s) { s.TouchUp(finger, at); });
    reporter.Note("tap on control " + std::to_string(tap.control));
  }
  for (const InputScript::Swipe& swipe : input.swipes) {
    if (swipe.frame != frame) continue;
    const engine::RectTransform* element = WidgetElement("swipe", swipe.control, frame, true, err);
    if (!element) continue;
    const glm::vec2 at = Centre(*element);
    const glm::vec2 reach = SwipeReach(swipe.direction);
    const int finger = Finger(swipe.control);
    fingers.At(frame, [=](engine::InputState& s) { s.TouchDown(finger, at); });
    fingers.At(frame + 1, [=](engine::InputState& s) { s.TouchMove(finger, at + reach * 0.5f); });
    fingers.At(frame + 2, [=](engine::InputState& s) { s.TouchMove(finger, at + reach); });
    fingers.At(frame + 3, [=](engine::InputState& s) { s.TouchUp(finger, at + reach); });
    reporter.Note("swipe on control " + std::to_string(swipe.control) + " to " + std::to_string(swipe.direction));
  }
  for (const InputScript::Spin& spin : input.spins) {
    if (spin.frame != frame) continue;
    const engine::RectTransform* element = WidgetElement("spin", spin.control, frame, true, err);
    if (!element) continue;
    const glm::vec2 at = SpinPoint(*element, spin.delta);
    const int finger = Finger(spin.control);
    fingers.At(frame, [=](engine::InputState& s) { s.TouchDown(finger, at); });
    fingers.At(frame + spin.frames, [=](engine::InputState& s) { s.TouchUp(finger, at); });
    reporter.Note("spin on control " + std::to_string(spin.control));
  }
  // The script shakes the device itself; the line tells when.
  for (long shake : input.shakes)
    if (shake == frame) reporter.Note("shake of the device");
}

// The finger that closes the tutorial cards for a player who is not there.
constexpr int kCardFinger = 19;

// Without an input script nobody is at the level: a first-time tutorial card, which holds the
// game until its exit button is pressed, is closed as soon as its exit answers, as the loading
// screen's start button is pressed as soon as it waits.
void CloseTutorialCard(SP_UI_GameTutorials* cards, long frame, engine::ScriptedInput& fingers, LevelReporter& reporter,
                       long& pressedAt) {
  if (!cards || !cards->IsWaitingForExit() || frame <= pressedAt + 1) return;
  const Tolvan::UI::UI_Button* exit = cards->activeTutorial->exitButton.get();
  const auto* rect = exit ? exit->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  const glm::vec2 at = Centre(*rect);
  fingers.At(frame, [=](engine::InputState& s) { s.TouchDown(kCardFinger, at); });
  fingers.At(frame + 1, [=](engine::InputState& s) { s.TouchUp(kCardFinger, at); });
  pressedAt = frame;
  reporter.Note("press on the tutorial card's exit, with nobody at the level");
}

// Play goes from the boot straight into its level: the disclaimer does not lead on to the menu, and
// with nobody at the loading screen the change does not hold the game's time for its start button.
void SkipTheMenus() {
  using Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI::SP_UI_GroupIntro_IntroScene;
  using Tolvan::Blorins::BlorinsWorld::UI::SP_UI_Loading;
  if (engine::Scene* scene = engine::SceneManager::GetActiveScene())
    for (auto* disclaimer : scene->FindComponents<SP_UI_GroupIntro_IntroScene>(true)) disclaimer->SetEnabled(false);
  const SceneFader* fader = SceneFader::instance.get();
  if (engine::SceneObject* loading = fader ? fader->loading() : nullptr)
    for (auto* screen : loading->GetComponentsInChildren<SP_UI_Loading>(true)) screen->SetEnabled(false);
}

}  // namespace

int PlayLevel(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
  ContentFolder content;
  if (!content.Choose(options, err)) return kExitBadInput;
  engine::DataFolderLock lock;
  if (!PrepareDataFolder(options, lock, err)) return kExitBadInput;
  engine::Random::InitState(options.seed);
  engine::Engine engine;
  PrepareEngine(engine);
  std::optional<InputScript> script;
  if (!PrepareInput(options, script, err)) return kExitBadInput;
  if (!engine::SceneManager::SceneExists(options.scene)) {
    err << "error: no level scene named '" << options.scene << "' in " << engine::AssetDatabase::contentRoot()
        << "/scenes\n";
    return kExitBadInput;
  }
  LogToStreams log(out, err, true);
  SaveReporter save(err);
  if (!engine::SceneManager::LoadScene("Boot")) {
    err << "error: the boot scene cannot be loaded: " << log.firstError() << "\n";
    return kExitBadInput;
  }
  SkipTheMenus();
  // Warnings and errors of the level's build are shown; the rest of the log stays quiet.
  log.ShowInfo(false);
  for (int i = 0; i < kBootFrames; ++i) engine.Step();
  int32_t levelIdx = 0;
  WorldServer* world = FindLevelWorld(options.scene, levelIdx);
  if (!world) {
    err << "error: no world lists a level named '" << options.scene << "'\n";
    return kExitBadInput;
  }
  save.Look();
  // Frames are numbered from the level's choice, the same frames that --frames counts; a line
  // tells the frame it happened in.
  long frame = 0;
  LevelReporter reporter(out, frame);
  PlayerInput input;
  input.taps = options.taps;
  // The widgets' fingers go through the script's device events, so a run without a script has one.
  if (!script) script.emplace();
  for (const InputScript::Tap& tap : script->taps()) input.taps.push_back({tap.frame, tap.control});
  input.swipes = script->swipes();
  input.spins = script->spins();
  input.shakes = script->shakes();
  script->Install(engine, engine.time().frameCount);
  GameSession::Get()->BlorinsSelected(world, levelIdx);
  const long frames = options.frames.value_or(kDefaultPlayFrames);
  bool noLevel = false;
  long cardPressedAt = -2;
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
    SendControlInput(input, frame, script->source(), reporter, err);
    if (options.inputFile.empty()) CloseTutorialCard(reporter.Tutorials(), frame, script->source(), reporter, cardPressedAt);
    engine.Step();
    reporter.AfterFrame();
    save.Look();
    Shoot(options, frame, err);
  }
  save.Look(true);
  if (noLevel) {
    err << "error: level '" << options.scene << "' cannot be played: "
        << (log.firstError().empty() ? "its scene holds no level" : log.firstError()) << "\n";
    return kExitBadInput;
  }
  const int code = reporter.finished() ? kExitOk : kExitFramesRanOut;
  if (reporter.finished())
    out << reporter.result() << "\n";
  else
    out << "frames ran out after " << Frames(frame) << ": the level has no result yet\n";
  out << save.Closing() << "\n";
  return code;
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
    const std::filesystem::path installed = InstalledContent();
    out << "\nWithout options this run would use the content folder "
        << (installed.empty() ? engine::AssetDatabase::contentRoot() : installed.string()) << "\nand the data folder "
        << engine::DataFolder::FromEnvironment().string() << ".\n";
    return kExitOk;
  }
  if (options->command == "play") return PlayLevel(*options, out, err);
  return RunScene(*options, out, err);
}

}  // namespace blorins
