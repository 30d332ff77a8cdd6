#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace blorins {

// The command line of the `blorins` runner.
struct RunnerOptions {
  std::string command;  // "run", "play" or "help"
  std::string scene;    // the scene of "run", the level of "play"
  std::optional<long> frames;
  // play: taps on a control's widget, each pressed at its frame and let go at the next.
  struct Tap {
    long frame;
    int control;
  };
  std::vector<Tap> taps;
  // Pictures of what the main camera sees after a frame.
  struct Shot {
    long frame;
    std::string file;
  };
  std::vector<Shot> shots;
  // The pictures also show the debug shapes: the frame's debug lines and the gizmo pass.
  bool gizmos = false;
  // The player's input script (app/InputScript.h) and the screen its points are on.
  std::string inputFile;
  int screenWidth = 1280, screenHeight = 720;
  std::string dataDir;
  // Empty: the installed content, else the source tree's.
  std::string contentDir;
  int seed = 0;
};

// Parses argv; on a bad command line returns nothing and sets error to a one-line reason.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error);

// Exit codes.
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 2;
constexpr int kExitFramesRanOut = 3;

void PrintHelp(std::ostream& out);
// Boots the named scene and runs the frame loop headless; returns the exit code.
int RunScene(const RunnerOptions& options, std::ostream& out, std::ostream& err);
// Boots, enters the level through the game session as the menus do, runs it headless to its
// result, printing a line for each level event; returns the exit code.
int PlayLevel(const RunnerOptions& options, std::ostream& out, std::ostream& err);
int RunnerMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace blorins
