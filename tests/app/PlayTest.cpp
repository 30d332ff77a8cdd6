/*
 * Drives the runner's `play` command inside the test process and checks what it prints, returns,
 * draws and saves. Play captures both streams and Ended splits the output into lines with the
 * closing save line set apart, so tests can search events with With and FrameOf and read the save
 * back with SavedRecord. Runs started with PlayHere share their test's data folder, so a later run
 * begins with the save an earlier one left. Other tests swap the content folder, hold the data
 * folder's lock, or fork a child that has no right to write.
 */
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>

#include <grp.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/data/AssetDatabase.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/render/Texture2D.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveFileCodec.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"

using namespace blorins;

namespace {

using Record = ::Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;

// Goes both into the environment for the runner and into the codec that reads the save back; the
// two must agree or the record cannot be decoded.
constexpr const char* kPass = "play-pass";
// The demo world's id in the save records.
constexpr std::int32_t kMoveWorld = 5;
// The score settings of the boot scene's progression (its defaults).
constexpr std::int32_t kPointsPerBlorin = 50;
constexpr std::int32_t kPointsPerPerfect = 1000;
// Caps the saved score only: the printed total is compared uncapped, and the record with the
// smaller of the two. A total of 1288 is stored as it is.
constexpr std::int32_t kMaxScore = 9999;
// Thirty frames make a second, so the 30 second limit is 900 frames and a wait of 90 frames is 3
// seconds.
constexpr double kFrameSeconds = 1.0 / 30.0;

// The newline that ends the text adds no empty line: "a\nb\n" gives two lines, so the last entry
// is the last line really printed.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One finished run, taken apart for searching. The full text stays in out, while lines leaves out
// the save line, whose path differs between data folders.
struct PlayRun {
  // Stays -1 when the forked run further down hands back no readable report, so the check of its
  // exit code fails.
  int code = -1;
  std::string out;
  std::string err;
  // The lines of out but the closing "save: " line, which is in save.
  std::vector<std::string> lines;
  std::string save;

  std::string last() const { return lines.empty() ? std::string() : lines.back(); }
  // The lines that hold the text, in order.
  std::vector<std::string> With(const std::string& text) const {
    std::vector<std::string> found;
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
  }
  // The frame number of the first line that holds the text; -1 when none does.
  long FrameOf(const std::string& text) const {
    // Only lines that begin with `frame N t=` have a frame number. A line that holds the text
    // without that start is passed over and the search goes on.
    static const std::regex frameLine(R"(^frame (\d+) t=)");
    for (const auto& line : lines) {
      std::smatch m;
      if (line.find(text) != std::string::npos && std::regex_search(line, m, frameLine)) return std::stol(m[1]);
    }
    return -1;
  }
};

// Builds the result from raw streams. It is shared by the runs in this process and the forked one,
// so both are split in the same way.
PlayRun Ended(int code, std::string out, std::string err) {
  PlayRun run;
  run.code = code;
  run.out = std::move(out);
  run.err = std::move(err);
  run.lines = Lines(run.out);
  // Only the last line is looked at. A run that was refused before it printed anything leaves both
  // lines and save empty.
  if (!run.lines.empty() && run.lines.back().rfind("save: ", 0) == 0) {
    run.save = run.lines.back();
    run.lines.pop_back();
  }
  return run;
}

// The arguments come by value because the command is put in front of them: {"Move_01"} becomes
// {"play", "Move_01"}.
PlayRun Play(std::vector<std::string> args) {
  std::ostringstream out, err;
  args.insert(args.begin(), "play");
  const int code = RunnerMain(args, out, err);
  return Ended(code, out.str(), err.str());
}

std::filesystem::path MakeFolder(const char* name) {
  return testsupport::NewTempFolder(name);
}

// The score parts the runner prints before the result.
struct ScoreParts {
  // The order matters: ParseScoreParts fills these five by position, in the order the runner
  // prints them.
  std::int32_t blorins = 0, seeds = 0, killedViruses = 0, perfect = 0, extraSeconds = 0;
  float played = 0.0f;
};

std::optional<ScoreParts> ParseScoreParts(const std::string& line) {
  static const std::regex form(
      R"(^score parts: blorins=(-?\d+) seeds=(-?\d+) killedViruses=(-?\d+) perfect=(-?\d+) extraSeconds=(-?\d+) played=(\S+) s$)");
  std::smatch m;
  // The whole line must match, so a part that is added, missing or renamed gives nullopt instead
  // of half-read numbers.
  if (!std::regex_match(line, m, form)) return std::nullopt;
  ScoreParts parts{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
  const std::string played = m[6];
  // from_chars does not depend on the locale, and it must use up the text: "12.5x" stops before
  // the x and is refused.
  auto [end, ec] = std::from_chars(played.data(), played.data() + played.size(), parts.played);
  if (ec != std::errc() || end != played.data() + played.size()) return std::nullopt;
  return parts;
}

// Each test plays in a fresh data folder with the pass phrase from the environment.
class PlayTest : public ::testing::Test {
 protected:
  // The guard member is already built when this body runs, so it comes before the change to the
  // variable.
  PlayTest() { ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, kPass, 1); }
  ~PlayTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Uses the fixture's folder each time. Two calls in one test therefore follow each other on the
  // same save, unlike Play, which leaves the folder to its caller.
  PlayRun PlayHere(const std::string& level, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {level, "--data-dir", folder_.string()};
    args.insert(args.end(), more.begin(), more.end());
    return Play(args);
  }

  // Reads the save back with the same codec and phrase. A missing file reads as no bytes; the
  // failed EXPECT does not stop the test, so callers assert the pointer before they use the
  // record.
  std::unique_ptr<Record> SavedRecord() const {
    std::ifstream in(folder_ / "save.dat", std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto result = ::Tolvan::SaveData::SaveFileCodec(kPass).Decode<Record>(bytes);
    EXPECT_TRUE(result.report.Loaded()) << result.report.detail;
    return std::move(result.record);
  }

  EnvironmentGuard passPhraseGuard_{::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
  std::filesystem::path folder_ = MakeFolder("blorins-play");
};

// Plays the level without input and follows one win through all its traces: the event lines, the
// frames of the substates, the score parts, the total and the saved record must agree with each
// other.
TEST_F(PlayTest, FirstDemoLevelIsWonOnItsOwnAndItsRecordIsSaved) {
  PlayRun run = PlayHere("Move_01");
  ASSERT_EQ(run.code, kExitOk) << run.out << run.err;
  EXPECT_EQ(run.err, "");
  std::smatch m;
  const std::string result = run.last();
  ASSERT_TRUE(std::regex_match(result, m, std::regex(R"(^result: won rescued=6/6 dead=0 score=(-?\d+)$)"))) << run.out;
  const std::int32_t total = std::stoi(m[1]);

  // Every creature comes out and reaches the exit, counted up one by one.
  EXPECT_EQ(run.With(": spawned ").size(), 6u) << run.out;
  const auto rescued = run.With(": rescued ");
  ASSERT_EQ(rescued.size(), 6u) << run.out;
  // The count in the line must follow the order of the lines: the first says "(1 rescued)" and the
  // sixth "(6 rescued)".
  for (size_t i = 0; i < rescued.size(); ++i)
    EXPECT_NE(rescued[i].find("(" + std::to_string(i + 1) + " rescued)"), std::string::npos) << rescued[i];
  EXPECT_EQ(run.With(": dead ").size(), 0u);
  const long playing = run.FrameOf("substate PlayingSubstate");
  const long won = run.FrameOf("substate WinGameSubstate");
  // FrameOf gives -1 for a missing line, so this also proves that the substate was told at all.
  ASSERT_GT(playing, 0) << run.out;
  ASSERT_GT(won, playing) << run.out;
  // The last rescue ends the level in its own frame.
  EXPECT_EQ(won, run.FrameOf("(6 rescued)")) << run.out;
  EXPECT_LT(won, run.FrameOf("level ended: won"));

  // Keeps the index below from wrapping around when there are fewer than two lines.
  ASSERT_GE(run.lines.size(), 2u);
  auto parts = ParseScoreParts(run.lines[run.lines.size() - 2]);
  ASSERT_TRUE(parts) << run.out;
  EXPECT_EQ(parts->blorins, 6 * kPointsPerBlorin);
  EXPECT_EQ(parts->seeds, 0);
  EXPECT_EQ(parts->killedViruses, 0);
  EXPECT_EQ(parts->perfect, kPointsPerPerfect);
  // The level timer ran from the playing substate's frame to the win's.
  EXPECT_NEAR(parts->played, double(won - playing) * kFrameSeconds, 2 * kFrameSeconds);
  // The time part takes off one point for each whole second played. With played=12.4 it is -12,
  // and the total is 300 + 1000 - 12 = 1288.
  EXPECT_EQ(parts->extraSeconds, -static_cast<std::int32_t>(std::floor(parts->played)));
  EXPECT_EQ(total, 6 * kPointsPerBlorin + kPointsPerPerfect + parts->extraSeconds);

  EXPECT_EQ(run.save, "save: written to " + (folder_ / "save.dat").string());
  auto record = SavedRecord();
  ASSERT_TRUE(record);
  ASSERT_EQ(record->levelStatus.size(), 1u);
  const auto& level = record->levelStatus.front();
  EXPECT_EQ(level.worldID, kMoveWorld);
  EXPECT_EQ(level.levelID, 0);
  EXPECT_EQ(level.score, std::min(total, kMaxScore));
  EXPECT_EQ(level.blorins, 6);
  EXPECT_EQ(level.seeds, 0);
  // Searched by id, so the test does not depend on where the world stands among the records.
  auto world = std::find_if(record->worldStatus.begin(), record->worldStatus.end(),
                            [](const auto& w) { return w.worldID == kMoveWorld; });
  ASSERT_NE(world, record->worldStatus.end());
  EXPECT_EQ(world->score, level.score);  // The new game sized the tutorial flags from the boot scene's registry, which holds one tutorial.
  EXPECT_EQ(record->_tutorialsCompleted, std::vector<bool>{false});
}

// Nobody opens the door, so this follows the way to a loss: the time limit, the wait after it, a
// score of zero, and a save that holds the new game but no level record.
TEST_F(PlayTest, SecondDemoLevelTimesOutLostAndSavesNoLevelRecord) {
  PlayRun run = PlayHere("Move_02");
  ASSERT_EQ(run.code, kExitOk) << run.out << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.last(), "result: lost rescued=0/4 dead=0 score=0") << run.out;
  // The level's 30 seconds run out; the time-out waits three seconds before it hands over to the
  // loss.
  const long playing = run.FrameOf("substate PlayingSubstate");
  const long timeOut = run.FrameOf("substate TimeOutSubstate");
  ASSERT_GT(playing, 0) << run.out;
  // 30 seconds at 30 frames each are 900 frames, with two frames of slack. A missing time-out line
  // gives -1 and falls far outside.
  EXPECT_NEAR(double(timeOut - playing), 30.0 / kFrameSeconds, 2.0) << run.out;
  EXPECT_EQ(run.FrameOf("substate LoseGameSubstate") - timeOut, 90) << run.out;
  EXPECT_EQ(run.With(": rescued ").size(), 0u);
  // No time part on a loss.
  ASSERT_GE(run.lines.size(), 2u);
  auto parts = ParseScoreParts(run.lines[run.lines.size() - 2]);
  ASSERT_TRUE(parts) << run.out;
  EXPECT_EQ(parts->extraSeconds, 0);
  EXPECT_EQ(parts->perfect, 0);
  EXPECT_NEAR(parts->played, 30.0, 2 * kFrameSeconds);

  auto record = SavedRecord();
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->levelStatus.empty()) << record->levelStatus.size() << " level records";
  // The new game's world record stays as it was.
  ASSERT_EQ(record->worldStatus.size(), 1u);
  EXPECT_EQ(record->worldStatus.front().worldID, kMoveWorld);
  EXPECT_EQ(record->worldStatus.front().score, 0);
}

// The player opens the door of the second demo level by tapping its widget: every creature gets
// through and the level is won and saved.
TEST_F(PlayTest, ATapOnTheDoorWinsTheSecondDemoLevel) {
  // The value is FRAME:CONTROL, so this taps control 0 at frame 200.
  PlayRun run = PlayHere("Move_02", {"--tap", "200:0"});
  ASSERT_EQ(run.code, kExitOk) << run.out << run.err;
  // The tap has to be reported at the very frame that was asked for, not merely at some time.
  EXPECT_EQ(run.FrameOf("tap on control 0"), 200) << run.out;
  ASSERT_EQ(run.last().rfind("result: won rescued=4/4 dead=0 score=", 0), 0u) << run.out;
  auto record = SavedRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->levelStatus.size(), 1u);
}

// The traffic level: the creatures keep each other at a distance in front of its closed door until
// the player opens it late, then all of them get home.
TEST_F(PlayTest, TheTrafficLevelIsWonOnceTheDoorOpens) {
  // The idle run comes first to show that the level is lost with the door shut; without it the win
  // below would say nothing about the tap.
  PlayRun shut = PlayHere("Move_05");
  ASSERT_EQ(shut.code, kExitOk) << shut.out << shut.err;
  EXPECT_EQ(shut.last(), "result: lost rescued=0/5 dead=0 score=0") << shut.out;
  // Frame 700 is about 23.3 seconds into the run, counted from its first frame and not from the
  // start of play.
  PlayRun run = PlayHere("Move_05", {"--tap", "700:0"});
  ASSERT_EQ(run.code, kExitOk) << run.out << run.err;
  EXPECT_EQ(run.With(": spawned ").size(), 5u) << run.out;
  ASSERT_EQ(run.last().rfind("result: won rescued=5/5 dead=0 score=", 0), 0u) << run.out;
}

// A picture the runner wrote; null (a failure) when it cannot be read.
std::unique_ptr<engine::Texture2D> ReadPicture(const std::string& file) {
  // A file that was never written reads as no bytes, and the failure then names the file and the
  // decoder's reason.
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  auto picture = engine::Texture2D::Decode(bytes, error);
  EXPECT_NE(picture, nullptr) << file << ": " << error;
  return picture;
}

// Plays the level with and without pictures and compares the event text, then samples the pictures
// for the colours the level should show.
TEST_F(PlayTest, ShotsShowTheLevelAndChangeNothingInIt) {
  const std::filesystem::path pictures = MakeFolder("blorins-shots");
  const std::string early = (pictures / "early.png").string(), late = (pictures / "late.png").string();
  // The folders in between do not exist, so this write has to fail. The run must report it and
  // still end with the level's own exit code.
  const std::string lost = (pictures / "no" / "such" / "folder.png").string();
  // The plain run gets a data folder of its own, so neither run starts from the other's save.
  PlayRun plain = Play({"Move_01", "--data-dir", (pictures / "plain").string()});
  PlayRun shot = PlayHere("Move_01", {"--shot", "300:" + early, "--shot", "600:" + late, "--shot", "610:" + lost});
  ASSERT_EQ(shot.code, kExitOk) << shot.err;
  // The closing save line names each run's own data folder.
  auto withoutSaveLine = [](const std::string& text) { return text.substr(0, text.rfind("save: ")); };
  EXPECT_EQ(withoutSaveLine(shot.out), withoutSaveLine(plain.out)) << "taking pictures changes no event and no result";
  EXPECT_NE(shot.err.find("error: no picture at frame 610"), std::string::npos) << shot.err;
  for (const std::string& file : {early, late}) {
    auto picture = ReadPicture(file);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 1280);
    EXPECT_EQ(picture->height(), 720);
    // The sky, the green floor and the creatures, dressed in warm body colours, are all in the picture.
    int sky = 0, floor = 0, creature = 0;
    // Every fourth pixel each way gives 320 x 180 = 57600 samples. The limits below count samples,
    // not pixels, so a sky of 10000 is about a sixth of the picture.
    for (int y = 0; y < 720; y += 4)
      for (int x = 0; x < 1280; x += 4) {
        const glm::vec4 c = picture->GetPixel(x, y);
        // Each comparison adds 1 or 0, and a sample that fits none of the three colours is not
        // counted.
        sky += c.b > 0.8f && c.r < 0.7f;
        floor += c.g > 0.45f && c.r < 0.45f && c.b < 0.35f;
        creature += c.r > 0.5f && c.r > c.b + 0.2f;
      }
    EXPECT_GT(sky, 10000) << file;
    EXPECT_GT(floor, 200) << file;
    EXPECT_GT(creature, 20) << file;
  }
  std::filesystem::remove_all(pictures);
}

// The collider gizmos of the first demo level in a picture: the same picture but for the boxes'
// edges, in the gizmos' colours, and the same run.
TEST_F(PlayTest, GizmosDrawTheColliderBoxesIntoThePictures) {
  // The plain run's data and both pictures go here, while the run with gizmos uses the fixture's
  // folder, so both begin with a new game.
  const std::filesystem::path pictures = MakeFolder("blorins-gizmos");
  const std::string plainFile = (pictures / "plain.png").string(), gizmoFile = (pictures / "gizmos.png").string();
  PlayRun plain = Play({"Move_01", "--data-dir", (pictures / "plain").string(), "--shot", "300:" + plainFile});
  PlayRun gizmos = PlayHere("Move_01", {"--shot", "300:" + gizmoFile, "--gizmos"});
  ASSERT_EQ(gizmos.code, kExitOk) << gizmos.err;
  auto withoutSaveLine = [](const std::string& text) { return text.substr(0, text.rfind("save: ")); };
  EXPECT_EQ(withoutSaveLine(gizmos.out), withoutSaveLine(plain.out)) << "drawing gizmos changes nothing in the run";
  auto without = ReadPicture(plainFile), with = ReadPicture(gizmoFile);
  // Stops here on a missing picture, since the loop below reads both without asking again.
  ASSERT_TRUE(without && with);
  // Each changed pixel leans toward a gizmo colour: green floor, yellow tubes, cyan trigger.
  int changed = 0, gizmoColoured = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) {
      const glm::vec4 a = without->GetPixel(x, y), b = with->GetPixel(x, y);
      // Differences in colour shorter than 0.01 count as no change.
      if (glm::length(glm::vec3(a - b)) < 0.01f) continue;
      ++changed;
      // Green is the channel the three gizmo colours share: a drawn pixel must not lose green by
      // more than 0.01 and must end above 0.4.
      gizmoColoured += b.g >= a.g - 0.01f && b.g > 0.4f;
    }
  EXPECT_GT(changed, 1000) << "the boxes' edges span the level";
  // The limit is a tenth of the picture, 92160 pixels. Filled boxes could pass it, edges should
  // not.
  EXPECT_LT(changed, 1280 * 720 / 10) << "only lines, not surfaces";
  // Equality leaves no exceptions: a single changed pixel of another colour means that something
  // besides the gizmos moved or was redrawn.
  EXPECT_EQ(gizmoColoured, changed);
  std::filesystem::remove_all(pictures);
}

// The level comes in from black: the fader's overlay lies over the first pictures of the level.
TEST_F(PlayTest, TheLevelFadesInFromBlack) {
  const std::filesystem::path pictures = MakeFolder("blorins-fade");
  const std::string black = (pictures / "black.png").string(), clear = (pictures / "clear.png").string();
  // Sixty frames are too few for a result, so only errors are looked for here and the exit code is
  // left alone. The second picture falls on the last frame asked for.
  PlayRun run = PlayHere("Move_01", {"--frames", "60", "--shot", "30:" + black, "--shot", "60:" + clear});
  EXPECT_TRUE(run.err.find("error") == std::string::npos) << run.err;
  // Gives the highest channel value among every eighth pixel. An unreadable picture gives 0, which
  // would pass for black, but ReadPicture has failed the test by then.
  auto brightest = [](const std::string& file) {
    auto picture = ReadPicture(file);
    float most = 0.0f;
    for (int y = 0; picture && y < 720; y += 8)
      for (int x = 0; x < 1280; x += 8) {
        const glm::vec4 c = picture->GetPixel(x, y);
        most = std::max({most, c.r, c.g, c.b});
      }
    return most;
  };
  // Both limits are needed: a picture that stays dark fails the second, and a level shown at full
  // brightness from the start fails the first.
  EXPECT_LT(brightest(black), 0.05f);
  EXPECT_GT(brightest(clear), 0.8f);
  std::filesystem::remove_all(pictures);
}

// Runs three limits one after another in the same folder. The order counts: the run with 0 frames
// comes first and is the one that writes the new game.
TEST_F(PlayTest, TooFewFramesEndWithoutAResult) {
  for (long frames : {0L, 1L, 100L}) {
    PlayRun run = PlayHere("Move_01", {"--frames", std::to_string(frames)});
    EXPECT_EQ(run.code, kExitFramesRanOut) << frames << "\n" << run.out << run.err;
    // The whole line is compared, with its plural: 1 gives "1 frame", while 0 and 100 give
    // "frames".
    EXPECT_EQ(run.last(), "frames ran out after " + std::to_string(frames) + (frames == 1 ? " frame" : " frames") +
                              ": the level has no result yet");
    // The first boot's new game was saved; the later runs in the same folder change nothing.
    EXPECT_EQ(run.save, frames == 0 ? "save: written to " + (folder_ / "save.dat").string()
                                    : std::string("save: not written: nothing changed"))
        << run.out;
    EXPECT_TRUE(run.With("result:").empty()) << run.out;
    // No line tells a frame beyond the ones asked for.
    for (const auto& line : run.lines) {
      std::smatch m;
      if (std::regex_search(line, m, std::regex(R"(^frame (\d+) )"))) {
        // Guards the limit itself: with --frames 100 a line for frame 101 would mean that the run
        // went one step too far.
        EXPECT_LE(std::stol(m[1]), frames) << line;
      }
    }
  }
}

// The names fail for two reasons: Move_99 has no scene, while the other two are refused because no
// world lists them.
TEST_F(PlayTest, LevelsThatCannotBePlayedAreRefusedWithOneLine) {
  struct Case {
    std::string level, reason;
  };
  const std::vector<Case> cases = {
      {"Move_99", "error: no level scene named 'Move_99'"},
      {"TestLevel", "error: no world lists a level named 'TestLevel'"},
      {"Boot", "error: no world lists a level named 'Boot'"},
  };
  for (const auto& c : cases) {
    PlayRun run = PlayHere(c.level);
    EXPECT_EQ(run.code, kExitBadInput) << c.level;
    // Only the start is compared, since the message may go on, as it does with the folder that was
    // searched.
    EXPECT_EQ(run.err.rfind(c.reason, 0), 0u) << run.err;
    // One newline means one line: no second message and no missing line end.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// Each bad line must be turned away with its reason as the first words on standard error and
// nothing on standard output.
TEST(Play, BadCommandLinesGiveOneLineReasonAndExitCode2) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // The cases mark the edges of each value. Frames in --tap and --shot count from 1, so `0:1` and
  // `0:a.png` are refused, while controls count from 0. Numbers too long for 64 bits must be
  // refused instead of wrapping round or being cut to the largest value.
  const std::vector<Case> cases = {
      {{}, "play needs a level name"},
      {{"Move_01", "Move_02"}, "play takes one level name"},
      {{"Move_01", "--frames"}, "--frames needs a value"},
      {{"Move_01", "--frames", "ten"}, "--frames needs a whole number"},
      {{"Move_01", "--frames", "-1"}, "--frames needs a whole number"},
      {{"Move_01", "--seed"}, "--seed needs a value"},
      {{"Move_01", "--seed", "1.5"}, "--seed needs a 32-bit whole number"},
      {{"Move_01", "--data-dir"}, "--data-dir needs a value"},
      {{"--fast", "Move_01"}, "unknown option '--fast'"},
      {{"Move_01", "--tap"}, "--tap needs a value"},
      {{"Move_01", "--tap", "200"}, "--tap needs FRAME:CONTROL"},
      {{"Move_01", "--tap", "0:1"}, "--tap needs FRAME:CONTROL"},
      {{"Move_01", "--tap", "10:-1"}, "--tap needs FRAME:CONTROL"},
      {{"Move_01", "--tap", "x:1"}, "--tap needs FRAME:CONTROL"},
      {{"Move_01", "--tap", "99999999999999999999:0"}, "--tap needs FRAME:CONTROL"},
      {{"Move_01", "--tap", "5:99999"}, "--tap needs FRAME:CONTROL"},
      {{"Move_01", "--frames", "99999999999999999999"}, "--frames needs a whole number"},
      {{"Move_01", "--content"}, "--content needs a value"},
      {{"Move_01", "--shot", "300"}, "--shot needs FRAME:FILE.png"},
      {{"Move_01", "--shot", "0:a.png"}, "--shot needs FRAME:FILE.png"},
      {{"Move_01", "--shot", "30:"}, "--shot needs FRAME:FILE.png"},
  };
  for (const auto& c : cases) {
    PlayRun run = Play(c.args);
    EXPECT_EQ(run.code, kExitBadInput) << c.reason;
    EXPECT_EQ(run.err.rfind("error: " + c.reason, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(Play, TheSameSeedPlaysTheSameLevel) {
  EnvironmentGuard passPhraseGuard(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable);
  ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, kPass, 1);
  // Each run gets a new folder that is removed before the result is looked at, so no save passes
  // from one seed to the next.
  auto playIn = [](const std::vector<std::string>& more) {
    auto folder = MakeFolder("blorins-play-seed");
    std::vector<std::string> args = {"Move_04", "--data-dir", folder.string()};
    args.insert(args.end(), more.begin(), more.end());
    PlayRun run = Play(args);
    std::filesystem::remove_all(folder);
    return run;
  };
  PlayRun first = playIn({"--seed", "7"});
  PlayRun second = playIn({"--seed", "7"});
  ASSERT_EQ(first.code, kExitOk) << first.out << first.err;
  EXPECT_EQ(first.last().rfind("result: won rescued=5/5 dead=0 score=", 0), 0u) << first.out;
  EXPECT_EQ(second.code, kExitOk);
  // Compares lines and not out, because the save line names the folder, which differs between the
  // runs.
  EXPECT_EQ(second.lines, first.lines);

  // Another seed makes other creatures: the first one out differs.
  const auto firstOut = first.With(": spawned ");
  ASSERT_FALSE(firstOut.empty());
  const long spawnFrame = first.FrameOf(": spawned ");
  // Stopping at the frame of the first spawn leaves one creature to compare and spares the rest of
  // the level. It relies on the seed not moving the moment of that spawn, and the count of one
  // below checks this.
  PlayRun other = playIn({"--seed", "8", "--frames", std::to_string(spawnFrame)});
  EXPECT_EQ(other.code, kExitFramesRanOut);
  const auto otherOut = other.With(": spawned ");
  ASSERT_EQ(otherOut.size(), 1u) << other.out;
  EXPECT_NE(otherOut.front(), firstOut.front());
}

// A copy of the content folder in which the demo world's second level cannot be built and the
// world lists a scene that holds no level.
class DamagedContentTest : public PlayTest {
 protected:
  // The order matters: the copy is made from the old root, then damaged, and only then does the
  // root point to it. The content in the source tree is never written to.
  DamagedContentTest() {
    namespace fs = std::filesystem;
    fs::copy(saved_, content_, fs::copy_options::recursive);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // runner reads it.
    std::ofstream(content_ / "scenes/Move_02.json") << R"({"version": 1, "objects": [{"name": "Broken",)"
                                                      R"( "components": [{"type": "NoSuchComponent"}]}]})";
    std::ofstream(content_ / "scenes/Empty.json") << R"({"version": 1, "objects": [{"name": "Nothing"}]})";
    std::ifstream in(content_ / "worlds/Move.json");
    std::string world{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string levels = R"("levels": [)";
    // Puts the new name first in the list. The world file must hold exactly this text, with its
    // one space, or find gives no usable position.
    world.insert(world.find(levels) + levels.size(), R"("Empty", )");
    std::ofstream(content_ / "worlds/Move.json") << world;
    engine::AssetDatabase::SetContentRoot(content_.string());
  }
  // The content root is static state shared with the other tests in this process, so it goes back
  // before the copy is deleted.
  ~DamagedContentTest() override {
    engine::AssetDatabase::SetContentRoot(saved_);
    std::error_code ec;
    // MakeFolder made the parent and content is a folder inside it, so deleting the parent leaves
    // nothing behind.
    std::filesystem::remove_all(content_.parent_path(), ec);
  }

  // Initialised before the constructor's body changes the root, so it keeps the value the
  // destructor has to put back.
  std::string saved_ = engine::AssetDatabase::contentRoot();
  std::filesystem::path content_ = MakeFolder("blorins-play-content") / "content";
};

TEST_F(DamagedContentTest, LevelSceneThatGivesNoLevelIsRefused) {
  struct Case {
    std::string level, reason;
  };
  const std::vector<Case> cases = {
      {"Move_02",
       "error: level 'Move_02' cannot be played: Scene 'Move_02' couldn't be loaded: scenes/Move_02.json: object "
       "'Broken', component 'NoSuchComponent', field 'type': unknown component type 'NoSuchComponent'"},
      {"Empty", "error: level 'Empty' cannot be played: its scene holds no level"},
  };
  for (const auto& c : cases) {
    PlayRun run = PlayHere(c.level);
    EXPECT_EQ(run.code, kExitBadInput) << c.level << "\n" << run.out << run.err;
    const auto errLines = Lines(run.err);
    ASSERT_FALSE(errLines.empty()) << c.level;
    // Only the last line is compared, and in full; other messages may come before it while the
    // scene loads.
    EXPECT_EQ(errLines.back(), c.reason) << run.err;
    EXPECT_TRUE(run.With("result:").empty()) << run.out;
    EXPECT_TRUE(run.With("frames ran out").empty()) << run.out;
  }
}

// The runner's data folder is held for the whole run: a second run on it stops at once, writes
// nothing, and says why.
TEST_F(PlayTest, ADataFolderInUseStopsASecondRunWithCode2) {
  // Holds the folder until the end of the test. The lock is taken in this same process, so the
  // runner must be turned away even when the holder is not another process.
  engine::DataFolderLock first;
  std::string error;
  ASSERT_EQ(first.Take(folder_, error), engine::DataFolderLock::Result::Held) << error;
  // Both commands are tried, since each has to take the lock before it does anything else with the
  // folder.
  for (const std::string command : {"play", "run"}) {
    std::ostringstream out, err;
    const std::string scene = command == "play" ? "Move_01" : "Boot";
    EXPECT_EQ(RunnerMain({command, scene, "--data-dir", folder_.string()}, out, err), kExitBadInput) << command;
    EXPECT_EQ(err.str(), "error: data folder in use: " + folder_.string() + "\n");
    EXPECT_EQ(out.str(), "");
  }
  // Neither refused run may leave a trace: no new game saved and no settings written.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "save.dat"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "settings.json"));
}

// Runs the runner in a child process that, even when the tests run as root, has no right to
// write into the data folder.
PlayRun PlayWithoutWriteRights(const std::filesystem::path& folder, const std::vector<std::string>& args) {
  // Reading and entering stay allowed for everyone, so the child can look into the folder but
  // cannot create a file there.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  int pipeFds[2];
  // The empty run has code -1, which the caller's assertion takes as a failure.
  if (::pipe(pipeFds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    constexpr gid_t kNobody = 65534;
    // The user id goes last: once it is given up, the process may no longer change its groups.
    // Without root the folder's rights already bind, and the step is skipped.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(99);
    // The child is a copy of the test program and leaves through _exit, so inherited exit handlers
    // do not run and buffered output is not written a second time.
    const PlayRun run = Play(args);
    // The length of out tells the parent where err begins. Code 0 with out "ab" and err "c" is
    // sent as "0\n2\nabc".
    const std::string report = std::to_string(run.code) + "\n" + std::to_string(run.out.size()) + "\n" + run.out + run.err;
    // write may take fewer bytes than offered, above all when the pipe is full, so the rest is
    // sent in further rounds.
    for (size_t sent = 0; sent < report.size();) {
      const ssize_t n = ::write(pipeFds[1], report.data() + sent, report.size() - sent);
      if (n <= 0) break;
      sent += size_t(n);
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  // The parent has closed its own writing end, or read would never see the end. It reads before it
  // waits, because a child stuck on a full pipe could not finish.
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof(buffer))) > 0;) report.append(buffer, size_t(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // The rights come back before the fixture removes the folder; otherwise the files in it could
  // not be deleted.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  std::istringstream in(report);
  std::string code, outSize;
  // A child that gave up before its report sends nothing, and the caller gets the empty run.
  if (!std::getline(in, code) || !std::getline(in, outSize)) return {};
  // After two getline calls the stream stands just behind the second newline, where the text of
  // out begins.
  const std::string rest = report.substr(size_t(in.tellg()));
  const size_t outLength = std::stoul(outSize);
  return Ended(std::stoi(code), rest.substr(0, outLength), rest.substr(outLength));
}

// A won level that cannot be saved is not reported as saved: the closing line says so with the
// reason, standard error tells each failed write, and the exit code stays the level's.
TEST_F(PlayTest, AReadOnlyDataFolderGivesSaveNotWritten) {
  PlayRun run = PlayWithoutWriteRights(folder_, {"Move_01", "--data-dir", folder_.string()});
  ASSERT_EQ(run.code, kExitOk) << run.out << run.err;
  EXPECT_EQ(run.last().rfind("result: won rescued=6/6", 0), 0u) << run.out;
  // The same reason has to appear both in the closing save line and on standard error, so it is
  // built once.
  const std::string reason = "cannot create a temporary file in " + folder_.string() + ": Permission denied";
  EXPECT_EQ(run.save, "save: not written: " + reason) << run.out;
  EXPECT_NE(run.err.find("error: the save file cannot be written: " + reason + "\n"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder_ / "save.dat"));
}

TEST_F(PlayTest, AnUnreadableSaveAtTheStartIsToldOnStandardErrorWithItsKeptCopy) {
  std::ofstream(folder_ / "save.dat") << "not a save";
  // With no frames to play, only the start is seen, and the warning must come from there.
  PlayRun run = PlayHere("Move_01", {"--frames", "0"});
  EXPECT_EQ(run.code, kExitFramesRanOut);
  EXPECT_EQ(run.err, "warning: the save file " + (folder_ / "save.dat").string() +
                         " cannot be read (damaged, not a save file, or written with another pass phrase); it is "
                         "kept as " +
                         (folder_ / "save.dat.unreadable").string() + " and a new game starts\n");
  // The new game takes the place of the bad file, whose content lives on under the other name.
  EXPECT_EQ(run.save, "save: written to " + (folder_ / "save.dat").string());
}

TEST_F(PlayTest, TapsTheLevelCannotTakeAreWarnings) {
  // Control 0 before the level is there, control 7 of a level with one control, and a frame that
  // never comes, at the end of the 64-bit range.
  PlayRun run = PlayHere("Move_02", {"--tap", "1:0", "--tap", "200:7", "--tap", "9223372036854775807:0"});
  ASSERT_EQ(run.code, kExitOk) << run.out << run.err;
  // The comparison covers all of standard error, so the third tap must leave no line: the run ends
  // long before its frame.
  EXPECT_EQ(run.err,
            "warning: frame 1: tap on control 0 ignored: the level's controls do not exist yet\n"
            "warning: frame 200: tap on control 7 ignored: the level has 1 control, numbered from 0\n");
  // A tap that was refused must not be told as an event, and the door stays shut, so the level is
  // lost as if nobody had played.
  EXPECT_TRUE(run.With("tap on control").empty()) << run.out;
  EXPECT_EQ(run.last(), "result: lost rescued=0/4 dead=0 score=0") << run.out;
}

// The option counts even after a complete command: the help is printed and the level is not
// played.
TEST(Play, HelpAfterTheLevelPrintsTheHelp) {
  std::ostringstream out, err;
  EXPECT_EQ(RunnerMain({"play", "Move_01", "--help"}, out, err), kExitOk);
  EXPECT_NE(out.str().find("blorins play LEVEL"), std::string::npos) << out.str();
  EXPECT_EQ(err.str(), "");
}

// The content can live anywhere: --content names it, and the level is played from that copy.
TEST_F(PlayTest, ContentElsewhereIsPlayedWithContent) {
  namespace fs = std::filesystem;
  const fs::path copy = MakeFolder("blorins-play-content-copy") / "content";
  fs::copy(engine::AssetDatabase::contentRoot(), copy, fs::copy_options::recursive);
  // Removed from the copy only. The refusal below thus shows that the runner looks in the named
  // folder and does not fall back to the usual one.
  fs::remove(copy / "scenes" / "Move_03.json");
  PlayRun won = PlayHere("Move_01", {"--content", copy.string()});
  EXPECT_EQ(won.code, kExitOk) << won.out << won.err;
  EXPECT_EQ(won.last().rfind("result: won rescued=6/6", 0), 0u) << won.out;
  PlayRun missing = PlayHere("Move_03", {"--content", copy.string()});
  EXPECT_EQ(missing.code, kExitBadInput);
  EXPECT_EQ(missing.err, "error: no level scene named 'Move_03' in " + copy.string() + "/scenes\n");
  // The folder does not exist, and it is refused before any search for the level, with a reason
  // that names the folder.
  PlayRun none = PlayHere("Move_01", {"--content", (copy / "nowhere").string()});
  EXPECT_EQ(none.code, kExitBadInput);
  EXPECT_EQ(none.err, "error: no content folder at " + (copy / "nowhere").string() + " (it has no scenes folder)\n");
  fs::remove_all(copy.parent_path());
}

}  // namespace
