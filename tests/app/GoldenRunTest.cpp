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
    {"Move_01", "", "61ad3cf5bff8b099dd8716573d396bfe260437ebcf1fa6b1096037c34114e3b5", "28560f349526f2a2f3d8e8a357f8a9110f066b72e79fa78e6a6fb148d1770f99"},
    {"Move_02", "", "9d25afd04252d2373cde83df2258cf4ffebf5583d22d72419c6e08adea68a5e1", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_02", "Move_02.txt", "f55b93885d4b8fc458ba6e12e378b7adcabb65c7ed61ee2b939ee29d37d2e8cb", "a8fab8e4761088cb99e67a9154d01109776fd494df247bb3ec444384780e152d"},
    {"Move_03", "", "fdcc640063fc1cc587cfd136edbeb53391c417389d1ccdd2764bb7ddcce5cf86", "5fde42cad4559844a7e68e6877f335b1f2381647fc243aed2b19044952ef7ef9"},
    {"Move_04", "", "9afdd6506d83f5394bc26fe4581448a00c550c9f5da7dfd562982d1f8b73efbd", "fe5dfc0552cbc1a91a66f5c9a9ab4592a88d308117c7f379ba1b6d0c37bc9dbf"},
    {"Move_05", "", "2b65a16fc2766f1faa16b85c45698f02247e8f724321a721d9e9fd7a7e9a8763", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_05", "Move_05.txt", "b88fd9027f8a073cdbb8a3bcb5687e97abb36f3ebbf4757d2ed4a24fdff9f4ac", "f60758378ba0c495721fb91ca20591735af5e9681ec5cd01e1c5c4ec2f4e01c7"},
    {"Virus_01", "", "1a605d4fc3b229183b2f248df7a985579d284d7f11a6bf858a47c2366676d80a", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_02", "", "64abb8ba54c9e10e83310313355115e805c1e388b092f96702d70324da2fe36f", "a8f9fafbf39e2ff91f04a1979c07621b0cbe5760a78e4c3dabf7e71b37467f9c"},
    {"Virus_03", "", "c182badcffb5fabd159c42d30c0aa661f67e0011984bfa3ce2fb1e683bdd4f0a", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_04", "", "4b2fca4d97a5dc549567c8ba282cc11236e94acf2bdcf5d4ec52be3c6eb34948", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_01", "", "a936cabe5b466cfd1e232861c75eee95e4d2fa976112249bf3718f4f47d1b062", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_01", "Traps_01.txt", "8e87b26447c5c22945bc22457e454b17cc03f15ccf5da107d725c36e4897d7aa", "035473dc82176e825d9db2d49ab9b1d8bce06bd14dac734f63abc8ab51fd4520"},
    {"Traps_02", "", "e6dafdba93294799893077ae559c0fad362c8f6e46f810dde80c38f5d443fddf", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_02", "Traps_02.txt", "1ef03acaf44cb189cf2f7d7a0c076e689a6cca36f068dd95e38cd489112602b4", "33b0d151fa4d19b3498be720f3b02d48eaea85011f308c6da17ae507cdf61311"},
    {"Traps_03", "", "a936cabe5b466cfd1e232861c75eee95e4d2fa976112249bf3718f4f47d1b062", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_03", "Traps_03.txt", "35e3aebeac8a4ce35526b4b67f9143598ddba515c26372b16d8d3bc6d2ee00fe", "d389237de0b32973dd86247b328985119f2f70c417e61bc2acfa6ba8ad2a9e51"},
    {"Traps_04", "", "a6feacb040784c93a700f674f6523bd0a9d23d6aa6f29d089f83eb5d179847f7", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_04", "Traps_04.txt", "87d6e5fab2d9ffc8344723778a4a8977aa015b350b9ddc18d038ff3f1e51b0fa", "9799dccc94077cea2d03f337bdf4b0876ae517d180f7f7d806b1d0eb5f8ef6ae"},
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
