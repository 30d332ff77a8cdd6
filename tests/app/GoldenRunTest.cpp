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
    {"Move_01", "", "d1bdb76d910eb9e622ee659b3aac67c203551600891702c584c89a66b0c0eef0", "e23c32ec997ec6f0c18a5814a5ce902efdcd47610420ac9383e802c047138124"},
    {"Move_02", "", "8648c46805cfa8d4230c4cc2295ed4dbc31f21b58e3219e05fa362ad4227083b", "389bbf33970941b9b13b643ae4badd85160f7218c8d681f78c79d0d5d553194e"},
    {"Move_02", "Move_02.txt", "ef14744fa3cd111c9971bd8c400146a92e83e5355b15a22542b2705d9b3660d3", "1b06ed9f30149f8b520f387691cffb04bd04cf6e7af51cae3e966b486fd56d98"},
    {"Move_03", "", "bee136b4f50ded94e77acd1707cd2b41a3997912369113a8c0baf2f7bd3c7689", "6d88e61a2e7c7d784933d66ec2edc5f059e0a706ae562f97d7069343dd4641d9"},
    {"Move_04", "", "7e7c985e70f35bbda377c551766a5d11694899f1cd7004836354c3f6aad8dda9", "4779bffee155246eb84d65eee86d77ca27df1eef7148c9d2f41dd5990fd86678"},
    {"Move_05", "", "434f6428174af6367559f6cf87eebedcc80017f513f359f214f44d013e8da541", "389bbf33970941b9b13b643ae4badd85160f7218c8d681f78c79d0d5d553194e"},
    {"Move_05", "Move_05.txt", "191653c2ed4d430faa9b6fc4c210a1ef5fd87578e26b84b632d5fa748e35f583", "c6eea45f4101d497c6032adabead9a9c83d115c1a76027b8f58c2b9d2fd8f460"},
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
