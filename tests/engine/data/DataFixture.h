/*
 * Gives each test its own engine with the content root set to the fixture folder, and puts the
 * earlier root back afterwards, because that setting is static and would carry over into other
 * tests.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/data/TestComponents.h"
#include "engine/data/Data.h"

// An engine per test, reading scenes and assets from the fixture folder.
class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::AssetDatabase::contentRoot();
    engine::AssetDatabase::SetContentRoot(BLORINS_FIXTURES "/data");
    engine::InstallSceneFiles();
  }
  void TearDown() override { engine::AssetDatabase::SetContentRoot(saved_); }

  static int ErrorCount(const engine::LogCapture& logs) {
    int n = 0;
    for (auto& line : logs.lines())
      if (line.level == engine::LogLevel::Error) ++n;
    return n;
  }
  // Looks at the roots of the active scene, not at their children; the first match wins, and null
  // means none.
  static engine::SceneObject* Root(const std::string& name) {
    for (auto* r : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
      if (r->name() == name) return r;
    return nullptr;
  }
  static engine::Template* LoadTemplate(const std::string& path) {
    return engine::AssetDatabase::Get().Load<engine::Template>(path);
  }

  engine::Engine engine_;

 private:
  std::string saved_;
};
