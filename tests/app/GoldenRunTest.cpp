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
    {"Move_06", "", "9d25afd04252d2373cde83df2258cf4ffebf5583d22d72419c6e08adea68a5e1", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_06", "Move_06.txt", "797c95a60bafa57cba291dcdae24dc1679ce2ea2193ac010b71eb7b5a39a8efa", "2741ac4a1693f5d21caa942d19368aef1210964935e8d40ba8ac384eddf3f8e4"},
    {"Move_07", "", "e6dafdba93294799893077ae559c0fad362c8f6e46f810dde80c38f5d443fddf", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_07", "Move_07.txt", "5bbfcdbcf1fbdd2e48790b90eca7583cbd9404c0a3b22071f1a181481be69c2c", "5b52d4e641727776fa28f4193613fdb51eec5384e3efb1ab9b12ae3421417812"},
    {"Move_08", "", "de35f613a816a5778e3b2047d41bc64a84ed6668ee4f47cc6597f1099e71ab9c", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_08", "Move_08.txt", "654ded7a5764822fdedf0aee6f6fd57f0395793269cddf8e63a7408cee4d010c", "35c5b44a1fe04c773ba63931b8873a0c11f8bf2d7d14dea8d9e2a6d332dbd36d"},
    {"Virus_01", "", "1508aac07524ba8dc34f664ddf54ca68a75eb695a0f85c8b43181e76cc89c12e", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_02", "", "870f840ae1712717b55d9564abbdc5903a595fd26cde87cb667ca08a952b9ba7", "a8f9fafbf39e2ff91f04a1979c07621b0cbe5760a78e4c3dabf7e71b37467f9c"},
    {"Virus_03", "", "311696976613bc88925b6f00a7272c0eb8e89bf5a6332adef5f741fb977d1d98", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_04", "", "a9fadc7b659312b465eb8cffb51f006e499836836e60c4934e1e8664a29ab67f", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_01", "", "a936cabe5b466cfd1e232861c75eee95e4d2fa976112249bf3718f4f47d1b062", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_01", "Traps_01.txt", "8e87b26447c5c22945bc22457e454b17cc03f15ccf5da107d725c36e4897d7aa", "035473dc82176e825d9db2d49ab9b1d8bce06bd14dac734f63abc8ab51fd4520"},
    {"Traps_02", "", "e6dafdba93294799893077ae559c0fad362c8f6e46f810dde80c38f5d443fddf", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_02", "Traps_02.txt", "1ef03acaf44cb189cf2f7d7a0c076e689a6cca36f068dd95e38cd489112602b4", "33b0d151fa4d19b3498be720f3b02d48eaea85011f308c6da17ae507cdf61311"},
    {"Traps_03", "", "a936cabe5b466cfd1e232861c75eee95e4d2fa976112249bf3718f4f47d1b062", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_03", "Traps_03.txt", "35e3aebeac8a4ce35526b4b67f9143598ddba515c26372b16d8d3bc6d2ee00fe", "d389237de0b32973dd86247b328985119f2f70c417e61bc2acfa6ba8ad2a9e51"},
    {"Items_01", "", "525dc20a2e0465cd9f28377af2da9db2480e9cb50905c1f44da2bf6a31d69907", "adcaf4abe8c6c48dfd254280bd9e67ba2885ff06cf284bc200756ac98bf5806a"},
    {"Items_02", "", "928dac63828b6d672b7e3cd40eaacd2e1f24c155b9d969caf232a33614016625", "0dce128517f6a67700da28565dcf97fa55a3bbe57bae7859ca05e8a5482f3090"},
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
