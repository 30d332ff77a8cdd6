/*
 * Checks how a record becomes the bytes of a save file and how those bytes are read back or
 * refused. A file is two length-prefixed texts, a header with magic and version and then the
 * record, both JSON that is enciphered and Base64 encoded. Decoding works through them in that
 * order, so the reported status tells which stage failed. The helpers build files from chosen
 * texts or from chosen JSON, letting a test break one stage while the others stay valid. Reference
 * files and a record built by hand pin the format itself.
 */
#include "progress/SaveFileCodec.h"

#include <gtest/gtest.h>

#include <ostream>

#include <random>

#include "engine/platform/Base64.h"
#include "engine/platform/BinaryStrings.h"
#include "engine/platform/MemoryStream.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/StringCipher.h"
#include "tests/support/SaveFixtures.h"

namespace Tolvan::SaveData {
namespace {

using ::Tolvan::Blorins::BlorinsWorld::SaveData::LevelStatus;
using ::Tolvan::Blorins::BlorinsWorld::SaveData::WorldStatus;
using ::Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;
using ::Tolvan::Blorins::SaveData::V0::BlorinSaveData;
using Criptography::StringCipher;
using testsupport::kPass;
using testsupport::SaveFixture;

// The record of save-progress.dat, built by hand.
SaveDataBlorinsWorld ProgressRecord() {
  // The tests compare this record's JSON as text, so the values and the order of the keys must
  // both match the reference.
  SaveDataBlorinsWorld record;
  record.unlockedProps = {1234567, -987654};
  BlorinSaveData blorin;
  blorin._blorinDNA._shape = Blorins::BlorinShape::Triangle;
  blorin._blorinDNA._family = Blorins::BlorinFamily::Movement;
  blorin._blorinDNA._pupValue = 3;
  blorin._blorinDNA._adultValue1 = 1;
  blorin._blorinDNA._adultValue2 = 0;
  blorin._propsAssetIds = {0, 1234567, 0};
  record.blorins.push_back(blorin);
  // The order is world, level, score, seeds, blorins. In the JSON this reads as worldID 5, levelID
  // 0, score 337, seeds 2, blorins 5.
  record.levelStatus.push_back(LevelStatus{5, 0, 337, 2, 5});
  record.worldStatus.push_back(WorldStatus{5, 337});
  record.userStats.hubTutorialStatus[0] = true;
  record.userStats.inGameTutorialStatus[0] = true;
  return record;
}

// The texts of a save file, deciphered, in order.
std::vector<std::string> Texts(const std::vector<std::uint8_t>& file, const std::string& pass) {
  engine::MemoryStream stream = engine::MemoryStream::FromBytes(file);
  engine::BinaryReader reader(stream);
  std::vector<std::string> texts;
  // A save file has two texts. If one can't be read the loop stops, and the shorter list then
  // fails the caller's comparison.
  for (int i = 0; i < 2; ++i) {
    const auto text = reader.ReadString();
    if (!text) break;
    texts.push_back(StringCipher::Decrypt(*text, pass).text);
  }
  return texts;
}

// Takes texts that are already enciphered and adds only the length prefixes, so a test can pass
// text that is not valid Base64 or cipher text.
std::vector<std::uint8_t> FileOf(const std::vector<std::string>& enciphered) {
  engine::MemoryStream stream;
  engine::BinaryWriter writer(stream);
  for (const auto& text : enciphered) writer.WriteString(text);
  return stream.TakeBuffer();
}

// Both texts are properly enciphered with the right pass phrase, so a refusal of such a file comes
// from the JSON inside and not from the cipher layer.
std::vector<std::uint8_t> FileWithHeader(const std::string& headerJson, const std::string& recordJson) {
  return FileOf({StringCipher::Encrypt(headerJson, kPass), StringCipher::Encrypt(recordJson, kPass)});
}

class SaveFileCodecTest : public testing::Test {
 protected:
  SaveLoadResult<SaveDataBlorinsWorld> Decode(const std::vector<std::uint8_t>& file) const {
    return codec_.Decode<SaveDataBlorinsWorld>(file);
  }
  // A refusal has three parts that belong together: the status, no record, and a report that tells
  // the caller to reset. An older version is not a refusal in this sense: it yields no record
  // either, but MustReset is false.
  void ExpectRefused(const SaveLoadResult<SaveDataBlorinsWorld>& result, SaveLoadStatus status) const {
    EXPECT_EQ(result.report.status, status) << result.report.detail;
    EXPECT_EQ(result.record, nullptr);
    EXPECT_TRUE(result.report.MustReset());
  }

  SaveFileCodec codec_{kPass};
};

// The reference files.

TEST_F(SaveFileCodecTest, TheReferenceFilesHoldTheseTexts) {
  EXPECT_EQ(Texts(SaveFixture("save-fresh.dat"), kPass),
            (std::vector<std::string>{testsupport::kHeaderJson, testsupport::kFreshJson}));
  EXPECT_EQ(Texts(SaveFixture("save-progress.dat"), kPass),
            (std::vector<std::string>{testsupport::kHeaderJson, testsupport::kProgressJson}));
}

TEST_F(SaveFileCodecTest, DecodesTheFreshFile) {
  const auto result = Decode(SaveFixture("save-fresh.dat"));
  ASSERT_EQ(result.report.status, SaveLoadStatus::Loaded) << result.report.detail;
  ASSERT_NE(result.record, nullptr);
  EXPECT_EQ(result.record->ToJsonText(), testsupport::kFreshJson);
  EXPECT_FALSE(result.report.MustReset());
  // A successful load has an empty log line, so a caller can tell from the text alone that there
  // is nothing to report.
  EXPECT_EQ(result.report.LogLine(), "");
}

TEST_F(SaveFileCodecTest, DecodesTheProgressFile) {
  const auto result = Decode(SaveFixture("save-progress.dat"));
  ASSERT_EQ(result.report.status, SaveLoadStatus::Loaded) << result.report.detail;
  EXPECT_EQ(result.record->ToJsonText(), testsupport::kProgressJson);
  ASSERT_EQ(result.record->blorins.size(), 1u);
  // The age is worked out from the genome's values. With the pup value 3 and the adult values 1
  // and 0 it comes out as Adult.
  EXPECT_EQ(result.record->blorins[0]._blorinDNA.GetAge(), Blorins::BlorinAge::Adult);
  EXPECT_EQ(result.record->blorins[0], ProgressRecord().blorins[0]);
  EXPECT_EQ(result.record->levelStatus, ProgressRecord().levelStatus);
  EXPECT_EQ(result.record->userStats, ProgressRecord().userStats);
}

TEST_F(SaveFileCodecTest, RefusesTheNewerFile) {
  const auto result = Decode(SaveFixture("save-newer.dat"));
  ExpectRefused(result, SaveLoadStatus::NewerVersion);
  // The header's version is reported even though the record is refused. The record type is at
  // version 0 and the file says 1.
  EXPECT_EQ(result.report.headerVersion, 1);
  EXPECT_EQ(result.report.LogLine(),
            "[SAVEHANDLER] ERROR: Can't load from a newer version of the save. Current: 0, Found: 1");
}

// Records and their JSON.

TEST_F(SaveFileCodecTest, ANewRecordHasTheFreshForm) { EXPECT_EQ(SaveDataBlorinsWorld().ToJsonText(), testsupport::kFreshJson); }

TEST_F(SaveFileCodecTest, ABuiltRecordHasTheProgressForm) {
  EXPECT_EQ(ProgressRecord().ToJsonText(), testsupport::kProgressJson);
}

TEST_F(SaveFileCodecTest, EncodeWritesTheHeaderThenTheRecord) {
  const auto file = codec_.Encode(ProgressRecord());
  EXPECT_EQ(Texts(file, kPass), (std::vector<std::string>{testsupport::kHeaderJson, testsupport::kProgressJson}));
  // This is about capacity, not size: the buffer that Encode returns has room for at least the
  // largest save, however small the record is.
  EXPECT_GE(file.capacity(), SaveData::kSaveDataMaxSize);
}

TEST_F(SaveFileCodecTest, EncodeThenDecodeGivesTheSameRecord) {
  auto record = ProgressRecord();
  record._tutorialsCompleted = {true, false, true};
  for (int i = 0; i < 100; ++i) {
    BlorinSaveData blorin;
    blorin._blorinDNA._pupValue = i;
    // The ids cover zero, negative and larger values, for example {7, -7, 7000} for i = 7, and the
    // hundred blorins make the record text much longer than the reference.
    blorin._propsAssetIds = {i, -i, i * 1000};
    record.blorins.push_back(blorin);
  }
  const auto result = Decode(codec_.Encode(record));
  ASSERT_EQ(result.report.status, SaveLoadStatus::Loaded) << result.report.detail;
  EXPECT_EQ(result.record->ToJsonText(), record.ToJsonText());
  EXPECT_EQ(result.record->_tutorialsCompleted, record._tutorialsCompleted);
}

TEST_F(SaveFileCodecTest, TwoEncodingsDifferButReadBackTheSame) {
  const auto record = ProgressRecord();
  const auto first = codec_.Encode(record);
  const auto second = codec_.Encode(record);
  // Enciphering uses new random bytes each time, so equal records give unequal files. Files can be
  // compared byte by byte to detect a write, but not to compare their content.
  EXPECT_NE(first, second);
  EXPECT_EQ(Decode(first).record->ToJsonText(), testsupport::kProgressJson);
  EXPECT_EQ(Decode(second).record->ToJsonText(), testsupport::kProgressJson);
}

TEST_F(SaveFileCodecTest, TheFirstLengthPrefixAnnouncesTheHeaderText) {
  // 66 bytes of header JSON: 64 + 96 bytes enciphered, 216 Base64 characters, prefix 0xD8 0x01.
  const auto file = codec_.Encode(SaveDataBlorinsWorld());
  ASSERT_GE(file.size(), 2u);
  // The prefix stores 7 bits per byte, lowest first, with the top bit set while more follow. 216
  // is 1 * 128 + 88, and 88 with the top bit set is 0xD8, followed by 0x01.
  EXPECT_EQ(file[0], 0xD8);
  EXPECT_EQ(file[1], 0x01);
  const auto reference = SaveFixture("save-fresh.dat");
  // The sizes can match although the bytes differ, because the length of the cipher text depends
  // only on the length of the JSON.
  EXPECT_EQ(file.size(), reference.size());
}

TEST_F(SaveFileCodecTest, BytesAfterTheSecondTextAreIgnored) {
  auto file = SaveFixture("save-progress.dat");
  // The added bytes form a readable third text: the prefix 5, then the five bytes j, u, n, k and
  // 0xFF. The decoder must stop after two texts, not read on until the stream fails.
  file.insert(file.end(), {0x05, 'j', 'u', 'n', 'k', 0xFF, 0x00});
  const auto result = Decode(file);
  ASSERT_EQ(result.report.status, SaveLoadStatus::Loaded) << result.report.detail;
  EXPECT_EQ(result.record->ToJsonText(), testsupport::kProgressJson);
}

TEST_F(SaveFileCodecTest, LoadAsReadsTheNextText) {
  const auto file = SaveFixture("save-progress.dat");
  engine::MemoryStream stream = engine::MemoryStream::FromBytes(file);
  engine::BinaryReader reader(stream);
  // LoadAs reads from wherever the reader stands, so the header text has to be consumed first.
  ASSERT_TRUE(reader.ReadString());
  std::string error;
  const auto record = codec_.LoadAs<SaveDataBlorinsWorld>(reader, error);
  ASSERT_NE(record, nullptr) << error;
  EXPECT_EQ(record->ToJsonText(), testsupport::kProgressJson);
  // The first call used up the record text, so a second one finds the end of the stream. It
  // answers null and gives the reason in error.
  EXPECT_EQ(codec_.LoadAs<SaveDataBlorinsWorld>(reader, error), nullptr);
  EXPECT_NE(error.find("end of stream"), std::string::npos) << error;
}

// Refusals. None of these may crash or read out of bounds (run under the sanitizers too).

TEST_F(SaveFileCodecTest, AWrongPassPhraseIsRefused) {
  const SaveFileCodec other("abc124");
  // The newer file is included to show the order of the checks: with the wrong pass phrase its
  // version can't be read, so the status is WrongPassPhrase and not NewerVersion.
  for (const char* name : {"save-fresh.dat", "save-progress.dat", "save-newer.dat"}) {
    const auto result = other.Decode<SaveDataBlorinsWorld>(SaveFixture(name));
    ExpectRefused(result, SaveLoadStatus::WrongPassPhrase);
    EXPECT_EQ(result.report.LogLine(), "[SAVEHANDLER] ERROR: Exception during data load.");
  }
}

TEST_F(SaveFileCodecTest, AnEmptyFileIsDamaged) {
  const auto result = Decode({});
  ExpectRefused(result, SaveLoadStatus::Damaged);
  EXPECT_EQ(result.report.LogLine(), "[SAVEHANDLER] ERROR: Exception during data load.");
}

TEST_F(SaveFileCodecTest, EveryTruncationIsRefused) {
  const auto file = SaveFixture("save-progress.dat");
  // The header takes 2 prefix bytes and 216 characters, 218 in all. A cut at 217 still damages the
  // header, while at 218 the header is whole and the missing record is what fails.
  const std::size_t headerEnd = 2 + 216;
  // The full length is left out, since the whole file loads.
  for (std::size_t length = 0; length < file.size(); ++length) {
    const auto result = Decode({file.begin(), file.begin() + static_cast<long>(length)});
    const SaveLoadStatus expected = length < headerEnd ? SaveLoadStatus::Damaged : SaveLoadStatus::RecordDamaged;
    EXPECT_EQ(result.report.status, expected) << "length " << length;
    EXPECT_EQ(result.record, nullptr);
  }
}

TEST_F(SaveFileCodecTest, RandomBytesAreRefused) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(11);
  for (std::size_t size : {1u, 2u, 17u, 300u, 948u, 5000u}) {
    for (int round = 0; round < 5; ++round) {
      std::vector<std::uint8_t> bytes(size);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
      const auto result = Decode(bytes);
      // Raw bytes may fail at the prefix, the Base64 or a later stage, so only the refusal is
      // checked and not a particular status.
      EXPECT_FALSE(result.report.Loaded()) << size;
      EXPECT_TRUE(result.report.MustReset());
      EXPECT_EQ(result.record, nullptr);
    }
  }
}

TEST_F(SaveFileCodecTest, RandomEncipheredTextsAreRefused) {
  // Well-formed prefixes and Base64 around random bytes, so that deciphering itself sees the garbage.
  std::mt19937 random(5);
  for (std::size_t size : {0u, 10u, 64u, 96u, 128u, 160u, 500u}) {
    for (int round = 0; round < 4; ++round) {
      std::vector<std::uint8_t> bytes(size);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
      const std::string text = engine::Base64::Encode(bytes);
      const auto result = Decode(FileOf({text, text}));
      // Valid cipher text has 64 leading bytes and then whole blocks of 32. 96, 128 and 160 bytes
      // fit and fail only when deciphered. 0, 10 and 64 leave no block, and 500 leaves 436, which
      // is 13 blocks and 20 bytes over.
      const bool wholeBlocks = size > 64 && (size - 64) % 32 == 0;
      EXPECT_EQ(result.report.status, wholeBlocks ? SaveLoadStatus::WrongPassPhrase : SaveLoadStatus::Damaged)
          << size;
      EXPECT_EQ(result.record, nullptr);
    }
  }
}

TEST_F(SaveFileCodecTest, ABadBase64HeaderIsDamaged) {
  // Spaces and "!" are outside the Base64 alphabet. The second text is just as bad, but the header
  // is read first, so the status is Damaged and not RecordDamaged.
  const auto result = Decode(FileOf({"this is no base64 text!", "x"}));
  ExpectRefused(result, SaveLoadStatus::Damaged);
  EXPECT_NE(result.report.detail.find("Base64"), std::string::npos) << result.report.detail;
}

TEST_F(SaveFileCodecTest, ABadBase64RecordIsRecordDamaged) {
  const auto result = Decode(FileOf({StringCipher::Encrypt(testsupport::kHeaderJson, kPass), "@@@@"}));
  ExpectRefused(result, SaveLoadStatus::RecordDamaged);
  // Unlike damage to the header, which logs one general sentence, damage to the record adds its
  // detail to the log line.
  EXPECT_EQ(result.report.LogLine(),
            "[SAVEHANDLER] ERROR: Deserialization of the save failed: the enciphered text is not Base64");
}

TEST_F(SaveFileCodecTest, ADamagedRecordCipherTextIsRefused) {
  const auto reference = SaveFixture("save-progress.dat");
  // Flip one Base64 character in every 32nd position of the record text for a spread of damage.
  const std::size_t recordStart = 2 + 216 + 2;
  // The 64 leading bytes take up about 86 Base64 characters, so an offset of 90 lands in the first
  // cipher block. A step of 32 characters is 24 bytes, less than a block, so no block is stepped
  // over. The last four characters, where padding can stand, are left alone.
  for (std::size_t at = recordStart + 90; at < reference.size() - 4; at += 32) {
    auto file = reference;
    // The replacement must differ from the character it replaces and still be valid Base64, so
    // that the damage reaches the cipher text and is not caught as bad encoding.
    file[at] = file[at] == 'A' ? 'B' : 'A';
    const auto result = Decode(file);
    EXPECT_EQ(result.report.status, SaveLoadStatus::RecordDamaged) << "at " << at;
    EXPECT_EQ(result.record, nullptr);
  }
}

TEST_F(SaveFileCodecTest, AForeignMagicIsRefused) {
  const auto result = Decode(FileWithHeader(R"({"magic":1234,"version":0})", testsupport::kFreshJson));
  ExpectRefused(result, SaveLoadStatus::ForeignMagic);
  EXPECT_EQ(result.report.foundMagic, 1234);
  EXPECT_EQ(result.report.LogLine(),
            "[SAVEHANDLER] ERROR: Mismatched SAVE magic!. Expected: 15899, found: 1234. Aborting load.");
}

TEST_F(SaveFileCodecTest, AHeaderWithoutMagicIsForeign) {
  // A missing magic reads as 0, which differs from the expected number, so an empty header object
  // counts as foreign and not as damaged.
  const auto result = Decode(FileWithHeader("{}", testsupport::kFreshJson));
  ExpectRefused(result, SaveLoadStatus::ForeignMagic);
  EXPECT_EQ(result.report.foundMagic, 0);
}

struct HeaderCase {
  const char* name;
  const char* header;
  SaveLoadStatus status;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class BadHeader : public SaveFileCodecTest, public testing::WithParamInterface<HeaderCase> {};

TEST_P(BadHeader, IsRefused) {
  ExpectRefused(Decode(FileWithHeader(GetParam().header, testsupport::kFreshJson)), GetParam().status);
}

// Text that deciphers but is not JSON counts as a wrong pass phrase, while JSON of the wrong shape
// counts as damage. 81435 is 65536 + 15899, so cut down to 16 bits it would pass as the right
// magic; the range must be checked before narrowing. Likewise -1 must not wrap round to a large
// version.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadHeader,
    testing::Values(HeaderCase{"NotJson", "magic 15899", SaveLoadStatus::WrongPassPhrase},
                    HeaderCase{"Array", "[15899,0]", SaveLoadStatus::Damaged},
                    HeaderCase{"MagicAsText", R"({"magic":"15899","version":0})", SaveLoadStatus::Damaged},
                    HeaderCase{"MagicTooBig", R"({"magic":81435,"version":0})", SaveLoadStatus::Damaged},
                    HeaderCase{"NegativeVersion", R"({"magic":15899,"version":-1})", SaveLoadStatus::Damaged},
                    HeaderCase{"NewerVersion", R"({"magic":15899,"version":7})", SaveLoadStatus::NewerVersion}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

struct RecordCase {
  const char* name;
  const char* record;
  // A part of the expected message, which is searched for within the report's detail, so the text
  // around it may vary.
  const char* detail;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class BadRecord : public SaveFileCodecTest, public testing::WithParamInterface<RecordCase> {};

TEST_P(BadRecord, IsRecordDamaged) {
  const auto result = Decode(FileWithHeader(testsupport::kHeaderJson, GetParam().record));
  ExpectRefused(result, SaveLoadStatus::RecordDamaged);
  EXPECT_NE(result.report.detail.find(GetParam().detail), std::string::npos) << result.report.detail;
  EXPECT_EQ(result.report.LogLine(), "[SAVEHANDLER] ERROR: Deserialization of the save failed: " + result.report.detail);
}

// The header is valid in these cases, so the status is the same throughout and only the detail
// tells them apart. 2147483648 is one more than a 32-bit signed id can hold and must be refused,
// not wrapped. Type errors name the key they were found at.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecord,
    testing::Values(RecordCase{"NotJson", "{\"blorins\":[", "parse error"},
                    RecordCase{"NotAnObject", "[]", "not a JSON object"},
                    RecordCase{"BlorinsNotAList", R"({"blorins":5})", "\"blorins\" is not an array"},
                    RecordCase{"NullUserStats", R"({"userStats":null})", "\"userStats\" is not a JSON object"},
                    RecordCase{"PropIdTooBig", R"({"unlockedProps":[2147483648]})", "out of range"},
                    RecordCase{"TextScore", R"({"levelStatus":[{"score":"337"}]})", "\"score\" is not an integer"},
                    RecordCase{"BadGenome", R"({"blorins":[{"_blorinDNA":{"_pupValue":true}}]})",
                               "\"_pupValue\" is not an integer"}),
    [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

TEST_F(SaveFileCodecTest, MissingKeysKeepTheFreshValues) {
  // Keys absent from the JSON keep the values of a new record, and the unknown key "extra" is
  // ignored. A record type can therefore gain a field without making earlier files unreadable.
  const auto result = Decode(FileWithHeader(testsupport::kHeaderJson, R"({"unlockedProps":[42],"extra":1})"));
  ASSERT_EQ(result.report.status, SaveLoadStatus::Loaded) << result.report.detail;
  EXPECT_EQ(result.record->unlockedProps, std::vector<std::int32_t>{42});
  EXPECT_EQ(result.record->userStats, Blorins::BlorinsWorld::SaveData::UserStats{});
}

// Short lists fill only the first places, so [9] becomes {9, 0, 0}. Surplus entries are dropped,
// so three flags become two. An empty list leaves all nine places in being.
TEST_F(SaveFileCodecTest, FixedListsOfAnotherLengthKeepTheirLength) {
  const auto result = Decode(FileWithHeader(
      testsupport::kHeaderJson,
      R"({"blorins":[{"_propsAssetIds":[9]}],"userStats":{"hubTutorialStatus":[true,true,true],"inGameTutorialStatus":[]}})"));
  ASSERT_EQ(result.report.status, SaveLoadStatus::Loaded) << result.report.detail;
  EXPECT_EQ(result.record->blorins.at(0)._propsAssetIds, (std::array<std::int32_t, 3>{9, 0, 0}));
  EXPECT_EQ(result.record->userStats.hubTutorialStatus, (std::array<bool, 2>{true, true}));
  EXPECT_EQ(result.record->ToJson()["userStats"]["inGameTutorialStatus"].size(), 9u);
}

// A later record version reading a version-0 file: the hook for migrations.
class SaveDataVersionOne : public SaveDataBlorinsWorld {
 public:
  // Only the version changes and the JSON form is inherited, so the tests below isolate the effect
  // of the version number.
  std::uint16_t version() const override { return 1; }
};

TEST_F(SaveFileCodecTest, AnOlderFileIsLeftToTheCaller) {
  const auto result = codec_.Decode<SaveDataVersionOne>(SaveFixture("save-progress.dat"));
  EXPECT_EQ(result.report.status, SaveLoadStatus::OlderVersion);
  EXPECT_EQ(result.record, nullptr);
  // The file is sound, so it must not be reset. The caller gets the version found but no record,
  // and has to decide about the migration itself.
  EXPECT_FALSE(result.report.MustReset());
  EXPECT_EQ(result.report.headerVersion, 0);
  EXPECT_EQ(result.report.LogLine(),
            "[SAVEHANDLER] WARNING: Loading save data from a PREVIOUS Save Data version. Current: 1, Found: 0");
}

TEST_F(SaveFileCodecTest, AVersionOneRecordEncodesItsVersion) {
  const auto result = codec_.Decode<SaveDataVersionOne>(codec_.Encode(SaveDataVersionOne()));
  EXPECT_EQ(result.report.status, SaveLoadStatus::Loaded) << result.report.detail;
  // The same bytes are judged by the type asked for: version 1 loads as SaveDataVersionOne but is
  // too new for the version-0 record.
  EXPECT_EQ(Decode(codec_.Encode(SaveDataVersionOne())).report.status, SaveLoadStatus::NewerVersion);
}

TEST_F(SaveFileCodecTest, TheBaseRecordHasNoMigration) {
  SaveDataBlorinsWorld record = ProgressRecord();
  // The base record answers false, meaning nothing was taken over, and has to leave its own
  // content as it was.
  EXPECT_FALSE(record.InitFromAnotherSaveVersion(SaveDataVersionOne()));
  EXPECT_EQ(record.ToJsonText(), testsupport::kProgressJson);
}

TEST_F(SaveFileCodecTest, NoMessageCarriesThePassPhrase) {
  const SaveFileCodec codec("Zq7#pX");
  // The files fail at different stages: an empty stream, two files enciphered with another pass
  // phrase, and a header that is not Base64. Both the detail and the log line are searched, since
  // either may end up in a log.
  const std::vector<std::vector<std::uint8_t>> files = {
      {}, SaveFixture("save-progress.dat"), SaveFixture("save-newer.dat"), FileOf({"!!!!"})};
  for (const auto& file : files) {
    const auto report = codec.Decode<SaveDataBlorinsWorld>(file).report;
    EXPECT_EQ(report.detail.find("Zq7#pX"), std::string::npos);
    EXPECT_EQ(report.LogLine().find("Zq7#pX"), std::string::npos);
  }
}

}  // namespace
}  // namespace Tolvan::SaveData
