#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "app/Runner.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveFileCodec.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"

using namespace blorins;

namespace {

using Record = ::Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;

constexpr const char* kPass = "golden-pass";

std::string Sha256(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
  std::string hex;
  char byte[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(byte, sizeof byte, "%02x", digest[i]);
    hex += byte;
  }
  return hex;
}

struct GoldenRun {
  const char* level;
  const char* input;  // under content/input, or empty
  const char* logHash;
  const char* saveHash;
};

// The event log is the runner's whole output but its closing "save: " line, which names the data
// folder; the save is the record of the file it writes (the file's cipher bytes are salted anew
// each time). After a change of behaviour on purpose, scripts/golden-hashes.sh prints new values.
const GoldenRun kRuns[] = {
    {"Move_01", "", "e124c3f50fc5e3dfd897f3cf9bf26b27bebae4259ebf69db9b3a6ec28c33b09c", "28560f349526f2a2f3d8e8a357f8a9110f066b72e79fa78e6a6fb148d1770f99"},
    {"Move_02", "", "194fbce35d720258198a2830c2c41402ab3b305be9f8ef7847ac67185a6b4216", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_02", "Move_02.txt", "b3081838fff3d16a4d864d752592cf5dcf54ab53df3d2040fca4cabe44cef1ee", "a8fab8e4761088cb99e67a9154d01109776fd494df247bb3ec444384780e152d"},
    {"Move_03", "", "89763b3537f2f599d5d4d70345ad2d622666b98417e48975aaa532e1f6306820", "5fde42cad4559844a7e68e6877f335b1f2381647fc243aed2b19044952ef7ef9"},
    {"Move_04", "", "7c204fc6685b78c05e4c8c5a7d40da33903a4cc715ef4fd5c20ee629b739b8b3", "fe5dfc0552cbc1a91a66f5c9a9ab4592a88d308117c7f379ba1b6d0c37bc9dbf"},
    {"Move_05", "", "1d6808902a5661546bc7cab9b9f0742ad4a6aa84714ab4797756ade4b7bfcd49", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_05", "Move_05.txt", "61c53e70abec35a851fef544bd5a7e58c0293938eba050c46ed0347f47f7f6ab", "f60758378ba0c495721fb91ca20591735af5e9681ec5cd01e1c5c4ec2f4e01c7"},
    {"Virus_01", "", "d500ba7108093190abf07a5d2ebf02187ae2e7e25c87ca2f9f32b4a7b3e74aa1", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_02", "", "cf6f9421ff6ee81e76b1383e41118550a0f6082de9cae9ef6ca752a5a2bffd43", "a8f9fafbf39e2ff91f04a1979c07621b0cbe5760a78e4c3dabf7e71b37467f9c"},
    {"Virus_03", "", "eaaeb441812c7cf2e72655c9dea5d181114a906f5a35d635430c87c520e4486e", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_04", "", "341f3f6e0561b764bf33f1f097b09c017b4a551ad0bf7acdf701ea9979f7285a", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Items_01", "", "d0d7c644d9e9a68ac3e188962b2ec114eb5d9d8bff65620b2ca4db14668abad5", "adcaf4abe8c6c48dfd254280bd9e67ba2885ff06cf284bc200756ac98bf5806a"},
    {"Items_02", "", "75fe5baadec1283f3cf22e94df39974a0ce4a22f2e639cfda604c6240cac1cc9", "0dce128517f6a67700da28565dcf97fa55a3bbe57bae7859ca05e8a5482f3090"},
};

class GoldenRunTest : public testing::TestWithParam<GoldenRun> {};

}  // namespace

TEST_P(GoldenRunTest, EventLogAndSaveHashAsRecorded) {
  const GoldenRun& run = GetParam();
  EnvironmentGuard passPhraseGuard(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable);
  ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, kPass, 1);
  std::string pattern = (std::filesystem::temp_directory_path() / "blorins-golden-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  std::vector<std::string> args = {"play", run.level, "--data-dir", folder.string()};
  if (*run.input) {
    args.push_back("--input");
    args.push_back(std::string(BLORINS_SOURCE_DIR) + "/content/input/" + run.input);
  }
  std::ostringstream out, err;
  const int code = RunnerMain(args, out, err);

  std::string log = out.str();
  if (const size_t save = log.rfind("save: "); save != std::string::npos && (save == 0 || log[save - 1] == '\n'))
    log.resize(save);
  std::ifstream in(folder / "save.dat", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto saved = ::Tolvan::SaveData::SaveFileCodec(kPass).Decode<Record>(bytes);
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(saved.report.Loaded()) << saved.report.detail << "\n" << err.str();

  const std::string logHash = Sha256(log);
  const std::string saveHash = Sha256(saved.record->ToJsonText());
  if (std::getenv("BLORINS_PRINT_GOLDEN"))
    std::printf("golden: {\"%s\", \"%s\", \"%s\", \"%s\"},\n", run.level, run.input, logHash.c_str(), saveHash.c_str());
  EXPECT_TRUE(code == kExitOk || code == kExitFramesRanOut) << code << "\n" << err.str();
  EXPECT_EQ(logHash, run.logHash) << log;
  EXPECT_EQ(saveHash, run.saveHash) << saved.record->ToJsonText();
}

INSTANTIATE_TEST_SUITE_P(DemoLevels, GoldenRunTest, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<GoldenRun>& info) {
                           std::string name = info.param.level;
                           if (*info.param.input) name += "_Replay";
                           return name;
                         });
