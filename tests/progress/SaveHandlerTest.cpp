#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/progress/SaveTest.h"
#include "engine/platform/BinaryStrings.h"
#include "engine/platform/MemoryStream.h"
#include "framework/platform/PlatformManagerBlorinsWorld.h"

namespace save_test {
namespace {

using Tolvan::SaveData::SaveData;

// A record of another game, of the same save version as the game's.
class OtherRecord : public SaveData {
 public:
  std::uint16_t version() const override { return 0; }
};

// A record that knows how to take over the game's record.
class AdoptingRecord : public SaveData {
 public:
  std::uint16_t version() const override { return 0; }
  bool InitFromAnotherSaveVersion(const SaveData& loaded) override {
    _tutorialsCompleted = loaded._tutorialsCompleted;
    _tutorialsCompleted.push_back(true);
    return true;
  }
};

// A later record version.
class LaterRecord : public SaveData {
 public:
  std::uint16_t version() const override { return 2; }
};

// A front that only notes the versions it is asked to manage.
class RecordingFront : public Tolvan::Platform::PlatformManagerBlorinsWorld {
  ENGINE_TYPE(RecordingFront, Tolvan::Platform::PlatformManagerBlorinsWorld)
  std::vector<int> versions;
  void ManageSaveVersion(int headerVersion) override { versions.push_back(headerVersion); }
};

class Handler : public SaveTest {
 protected:
  SaveHandler* MakeHandler() { return engine::SceneObject::Create("SaveHandler")->AddComponent<SaveHandler>(); }
};

TEST_F(Handler, RegistersItselfOnCreation) {
  SaveHandler* handler = MakeHandler();
  EXPECT_EQ(SaveHandler::instance.get(), handler);
  EXPECT_FALSE(handler->initialized());
  EXPECT_EQ(SaveHandler::GetSaveData<Record>(), nullptr);
}

TEST_F(Handler, LoadingBeforeInitLogsTheErrorAndChangesNothing) {
  SaveHandler* handler = MakeHandler();
  EXPECT_FALSE(handler->LoadRetrievedData<Record>(SaveFixture("save-progress.dat")));
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].text, "[SaveHandler] SaveHandler not initialized.");
  EXPECT_EQ(log_.lines()[0].level, engine::LogLevel::Error);
  EXPECT_FALSE(handler->initialized());
}

TEST_F(Handler, GetSaveDataAnswersOnlyForTheCurrentRecordsType) {
  SaveHandler* handler = MakeHandler();
  handler->Init<Record>();
  EXPECT_NE(SaveHandler::GetSaveData<Record>(), nullptr);
  EXPECT_EQ(SaveHandler::GetSaveData<SaveData>(), handler->saveData());
  EXPECT_EQ(SaveHandler::GetSaveData<OtherRecord>(), nullptr);
  handler->Init<OtherRecord>();
  EXPECT_EQ(SaveHandler::GetSaveData<Record>(), nullptr);
  EXPECT_NE(SaveHandler::GetSaveData<OtherRecord>(), nullptr);
}

TEST_F(Handler, InitAlwaysMakesANewEmptyRecord) {
  SaveHandler* handler = MakeHandler();
  handler->Init<Record>();
  ASSERT_TRUE(handler->LoadRetrievedData<Record>(SaveFixture("save-progress.dat")));
  handler->Init<Record>();
  EXPECT_EQ(handler->saveData()->ToJsonText(), kFreshJson);
}

TEST_F(Handler, TheDataToSaveIsTheWholeFile) {
  SaveHandler* handler = MakeHandler();
  handler->Init<Record>();
  ASSERT_TRUE(handler->LoadRetrievedData<Record>(SaveFixture("save-progress.dat")));
  std::int64_t length = -1;
  const std::vector<std::uint8_t> bytes = handler->GetDataToSave(length);
  ASSERT_EQ(static_cast<std::size_t>(length), bytes.size());
  EXPECT_GE(bytes.capacity(), SaveData::kSaveDataMaxSize);
  const auto result = Tolvan::SaveData::SaveFileCodec(kPass).Decode<Record>(bytes);
  ASSERT_TRUE(result.report.Loaded());
  EXPECT_EQ(result.record->ToJsonText(), kProgressJson);
}

TEST_F(Handler, WithoutARecordThereIsNothingToSave) {
  SaveHandler* handler = MakeHandler();
  std::int64_t length = 0;
  EXPECT_THROW(handler->GetDataToSave(length), std::logic_error);
}

TEST_F(Handler, ARecordOfAnotherTypeIsHandedToTheCurrentOne) {
  SaveHandler* handler = MakeHandler();
  handler->Init<AdoptingRecord>();
  EXPECT_TRUE(handler->LoadRetrievedData<Record>(SaveFixture("save-progress.dat")));
  ASSERT_NE(SaveHandler::GetSaveData<AdoptingRecord>(), nullptr);
  EXPECT_EQ(SaveHandler::GetSaveData<AdoptingRecord>()->_tutorialsCompleted, std::vector<bool>{true});
  EXPECT_EQ(log_.lines().size(), 0u) << log_.Text();
}

TEST_F(Handler, ARecordTypeThatCannotTakeItOverSaysSo) {
  SaveHandler* handler = MakeHandler();
  handler->Init<OtherRecord>();
  EXPECT_FALSE(handler->LoadRetrievedData<Record>(SaveFixture("save-progress.dat")));
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].text, "No override for SaveDataBlorinsWorld version!");
  EXPECT_NE(SaveHandler::GetSaveData<OtherRecord>(), nullptr);
}

TEST_F(Handler, AnOlderFileGoesToTheFrontAndTheRecordStays) {
  auto* front = engine::SceneObject::Create("Front")->AddComponent<RecordingFront>();
  SaveHandler* handler = MakeHandler();
  handler->Init<LaterRecord>();
  const SaveData* before = handler->saveData();
  EXPECT_TRUE(handler->LoadRetrievedData<LaterRecord>(SaveFixture("save-progress.dat")));
  EXPECT_EQ(front->versions, std::vector<int>{0});
  EXPECT_EQ(handler->saveData(), before);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].text,
            "[SAVEHANDLER] WARNING: Loading save data from a PREVIOUS Save Data version. Current: 2, Found: 0");
}

TEST_F(Handler, LoadAsReadsTheNextTextOrSaysWhyNot) {
  SaveHandler* handler = MakeHandler();
  {
    engine::MemoryStream stream = engine::MemoryStream::FromBytes(SaveFixture("save-progress.dat"));
    engine::BinaryReader reader(stream);
    EXPECT_EQ(handler->LoadAs<Record>(reader), nullptr);
    EXPECT_TRUE(log_.Contains("[SaveHandler] SaveHandler not initialized."));
  }
  handler->Init<Record>();
  log_.Clear();
  engine::MemoryStream stream = engine::MemoryStream::FromBytes(SaveFixture("save-progress.dat"));
  engine::BinaryReader reader(stream);
  // The first text is the header, which no record reads from.
  reader.ReadString();
  const auto loaded = handler->LoadAs<Record>(reader);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->ToJsonText(), kProgressJson);
  EXPECT_EQ(handler->LoadAs<Record>(reader), nullptr);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].text.rfind("[SAVEHANDLER] ERROR: Deserialization of the save failed: ", 0), 0u);
}

}  // namespace
}  // namespace save_test
