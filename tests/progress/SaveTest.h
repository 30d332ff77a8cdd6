#pragma once
#include "tests/support/TempFolder.h"
#include "tests/support/EnvironmentGuard.h"
#include "tests/support/SaveFixtures.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "framework/core/DontDestroy.h"
#include "progress/PlatformManagerSinglePlayer.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveFileCodec.h"
#include "progress/SaveHandler.h"
#include "progress/SavePassPhrase.h"

namespace save_test {

using Record = ::Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;
using ::Tolvan::Platform::PlatformManagerSinglePlayer;
using ::Tolvan::SaveData::SaveHandler;

using testsupport::kFreshJson;
using testsupport::kPass;
using testsupport::kProgressJson;
using testsupport::ReadBytes;
using testsupport::SaveFixture;
using testsupport::WriteBytes;

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  WriteBytes(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The record a save file holds under the pass phrase, or empty when it does not read.
inline std::optional<std::string> RecordJsonOf(const std::filesystem::path& file, const std::string& pass) {
  const auto result = ::Tolvan::SaveData::SaveFileCodec(pass).Decode<Record>(ReadBytes(file));
  if (!result.report.Loaded()) return std::nullopt;
  return result.record->ToJsonText();
}

enum class Order { HandlerFirst, FrontFirst, FrontOnly };

struct Boot {
  engine::Ref<SaveHandler> handler;
  engine::Ref<PlatformManagerSinglePlayer> front;
};

// A fresh engine per test whose persistent-data folder is a new temporary folder, the pass phrase
// of the reference files in the environment, and every log line captured.
class SaveTest : public ::testing::Test {
 protected:
  SaveTest() {
    ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, kPass, 1);
    engine_.persistentDataPath = folder_.string();
  }
  ~SaveTest() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  static std::filesystem::path MakeFolder() {
    return testsupport::NewTempFolder("blorins-save");
  }

  std::filesystem::path SaveFile() const { return folder_ / "save.dat"; }
  std::filesystem::path UnreadableFile() const { return folder_ / "save.dat.unreadable"; }
  std::filesystem::path SettingsFile() const { return folder_ / "settings.json"; }

  // Loads a first scene with the save handler and the platform front, each on an object kept alive
  // across scene loads, created in the given order.
  Boot LoadFirstScene(Order order = Order::HandlerFirst) {
    Boot boot;
    engine::SceneManager::RegisterScene("Boot", [&boot, order](engine::Scene&, std::string&) {
      auto addHandler = [&boot] {
        auto* object = engine::SceneObject::Create("SaveHandler");
        object->AddComponent<Tolvan::DontDestroy>();
        boot.handler = object->AddComponent<SaveHandler>();
      };
      auto addFront = [&boot] {
        auto* object = engine::SceneObject::Create("PlatformManager");
        object->AddComponent<Tolvan::DontDestroy>();
        boot.front = object->AddComponent<PlatformManagerSinglePlayer>();
      };
      if (order == Order::HandlerFirst) addHandler();
      addFront();
      if (order == Order::FrontFirst) addHandler();
      return true;
    });
    EXPECT_TRUE(engine::SceneManager::LoadScene("Boot"));
    return boot;
  }

  static Record* CurrentRecord() { return SaveHandler::GetSaveData<Record>(); }
  static void AutoSave() { PlatformManagerSinglePlayer::instance->SaveManager()->AutoSave(false); }

  // The captured lines that hold the fragment.
  std::vector<engine::LogLine> LinesWith(std::string_view fragment) const {
    std::vector<engine::LogLine> found;
    for (const auto& line : log_.lines())
      if (line.text.find(fragment) != std::string::npos) found.push_back(line);
    return found;
  }

  EnvironmentGuard passPhraseGuard_{::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable};
  std::filesystem::path folder_ = MakeFolder();
  engine::Engine engine_;
  engine::LogCapture log_;
};

}  // namespace save_test
