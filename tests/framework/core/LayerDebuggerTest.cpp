/*
 * Checks a component that collects the layers no active object uses and writes them to layers.txt
 * after about three seconds of stepped time. The fixture gives each test its own temporary data
 * folder, an engine and a loaded scene. Tests place objects or an earlier report first and add the
 * debugger afterwards, because it picks its starting layers when it is added.
 */
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/core/Core.h"
#include "framework/core/LayerDebugger.h"

using namespace engine;
using Tolvan::LayerDebugger;

namespace {

class LayerDebuggerTest : public ::testing::Test {
 protected:
  LayerDebuggerTest() {
    // Has to be set before a debugger is added, since the component looks for an earlier report
    // there right away.
    engine.persistentDataPath = folder.string();
    SceneManager::RegisterScene("Level", [](Scene&, std::string&) { return true; });
    EXPECT_TRUE(SceneManager::LoadScene("Level"));
  }
  ~LayerDebuggerTest() override {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  static std::filesystem::path MakeFolder() {
    return testsupport::NewTempFolder("blorins-layers");
  }
  std::string Report() const {
    std::ifstream in(folder / "layers.txt");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void WriteReport(const std::string& text) const { std::ofstream(folder / "layers.txt") << text; }
  static void AddObject(int layer, bool active = true) {
    auto* object = SceneObject::Create("Layer" + std::to_string(layer));
    object->SetLayer(layer);
    object->SetActive(active);
  }
  static LayerDebugger* AddDebugger() { return SceneObject::Create("Debugger")->AddComponent<LayerDebugger>(); }

  std::filesystem::path folder = MakeFolder();
  Engine engine;
  LogCapture log;
};

TEST_F(LayerDebuggerTest, TheReportHoldsTheLayersNoActiveObjectUses) {
  AddObject(8);
  auto* parent = SceneObject::Create("Parent");
  parent->SetLayer(30);
  // Children count too. The 24 user layers 8 to 31 lose 8, 9 and 30, while the inactive object on
  // 10 does not count as a user, which leaves 21.
  SceneObject::Create("Child", parent->transform())->SetLayer(9);
  AddObject(10, false);
  LayerDebugger* debugger = AddDebugger();
  EXPECT_EQ(debugger->layers.size(), 24u);
  engine.RunFrames(89);  // just under three seconds of the stepped clock
  EXPECT_FALSE(std::filesystem::exists(folder / "layers.txt"));
  engine.RunFrames(2);
  EXPECT_EQ(Report(), "[10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,31]\n");
}

TEST_F(LayerDebuggerTest, ItStartsFromAnEarlierReportOrFallsBackToTheUserLayers) {
  struct Case {
    const char* file;
    std::size_t layers;
    bool warns;
  };
  // An array keeps its whole numbers and drops the rest, so the first case yields 12 and 13. Valid
  // JSON that is not an array falls back to the 24 user layers quietly; only text that does not
  // parse also logs a warning.
  for (const Case& c : {Case{"[12, 13, \"x\", 14.5]", 2, false}, Case{"{\"a\": 1}", 24, false}, Case{"[1, 2", 24, true}}) {
    SCOPED_TRACE(c.file);
    log.Clear();
    WriteReport(c.file);
    EXPECT_EQ(AddDebugger()->layers.size(), c.layers);
    EXPECT_EQ(log.Contains("[LayerDebugger] The layer report could not be read"), c.warns);
  }
}

TEST_F(LayerDebuggerTest, AReportThatCannotBeWrittenIsToldAndPlayGoesOn) {
  LayerDebugger* debugger = AddDebugger();
  debugger->path = (folder / "report-is-a-folder").string();
  // A directory at the report path makes opening it for writing fail with EISDIR, which the log
  // line has to carry.
  std::filesystem::create_directories(debugger->path);
  engine.RunFrames(100);
  EXPECT_TRUE(log.Contains("[LayerDebugger] Could not write the layer report " + debugger->path + ": " +
                           std::generic_category().message(EISDIR)))
      << log.Text();
  EXPECT_TRUE(std::filesystem::is_directory(debugger->path));
}

}  // namespace
