#include "tests/support/TempFolder.h"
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
    {"Move_01", "", "36002381762019416993c505d5f9d712791258e7158f065773849d2723bb142e", "28560f349526f2a2f3d8e8a357f8a9110f066b72e79fa78e6a6fb148d1770f99"},
    {"Move_02", "", "219989ecf1a4c6c4e8c7a2d3a8228068024e3ee28d5b27882d297971346ffd66", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Move_02", "Move_02.txt", "a7df38875c57e007fdd9be0d7a7a1367d2f9e12f164c76fc679e6229ddae0473", "5e79541643b1a057782fc53ebb5610a71f1b918610bdfbd0a1fd63052bb1eb45"},
    {"Move_03", "", "767c9950bc8d617bcf30da5974017ed6af86b484827011ab7bf41a4ff3e85378", "5fde42cad4559844a7e68e6877f335b1f2381647fc243aed2b19044952ef7ef9"},
    {"Move_04", "", "1ac1d5930b89d8d4b7d4b1ae31569f6408f37e805bacbfd79f45ccc56335e392", "fe5dfc0552cbc1a91a66f5c9a9ab4592a88d308117c7f379ba1b6d0c37bc9dbf"},
    {"Move_05", "", "b784878d9e89d2a5d604aa3785eea995f4db1c14618cfcccb115ac44625beee7", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Move_05", "Move_05.txt", "bf8c7480d677a3f05433ace691b84ea1f9b753f721e5e1508b3a28b67b6b409a", "c4041003dc8b52c25776aefb52550da7b4825b4bbb8c1b6412e8be022c5e400a"},
    {"Move_06", "", "7fba6ca48d4299ad81591f3e14f1306f4faa0f48c08030ee002b5bb8d125bb70", "e025bbef0153d349eacb4a3935be45ff9cfcf8702b8b866dabc8065f43fc2c90"},
    {"Move_06", "Move_06.txt", "f090ac40ce5c56ef14488e1023176729fdcd56600214557a3d938e20c6ae666f", "8de6c55c1ee7de3b9d5005069c39d0afaae40082b824353298519f8aad3f23e6"},
    {"Move_07", "", "1899c8f93cf97d0042376e6ab33d7d3d443e642be85bc779574c6684829b1102", "a3f6c1befa7a140df68aa8311aec25a0a281dd0a41c42f33402dcfe192475a49"},
    {"Move_07", "Move_07.txt", "56aa6a104179db398d4b14d50d4aa0b3e792e2d8c8ad7965daeced668e206d52", "73df3b82636e533b3df47593e136b8b056651d81fb9134cdc0b94eb93212f372"},
    {"Move_08", "", "ee4f821a1adc6bd55c7d059f5080187cbe18d88bdefab0b8417ec9d192a73554", "4434da3c5c0090e0c0a047f670007569d6fdc9d2739d0ba073418df71ef9bc37"},
    {"Move_08", "Move_08.txt", "b100233c14846d2c81b6118c4af57ad71e07ecbf7419c69a747308c61ef733da", "151758fcc012e750cfd45720c105d0c4e5ea64f218e432d24c303cb0b1f4c2ff"},
    {"Virus_01", "", "72dd58dd72811b225aaaf70132d9770a2f56c17385cd6f12624d9b8601ae5faa", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_02", "", "a83b0f9d3b235cb4c2786a1c37add38b4fd1c5bf6feda054c9dd84a101f02d91", "1ed8906992cbe8a5ed0ec2a120e1c2163e5b2e89fc1d1d6c7410951d688a8ef8"},
    {"Virus_03", "", "4a99e4dd371010835d97350b61dd598e3f8b9fb4396c07b67139e14444b54ce8", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_04", "", "72f4c660f8b1b5cc9dc1820245b52c0be0d7091240e66e838eacefaf0a6567ec", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_01", "", "71d9f77d295509a7e85693af5f04f59c2b4a6120d0bcce4c01732435202730cb", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Traps_01", "Traps_01.txt", "475228080ac4c690eaca4c56ea9aafc8f1573eb659e955779cacf14b9144addd", "2e17a0070ec1fcaafc48720be3469e29ba6c1b94b9f4d453e6daa05ca98af8b5"},
    {"Traps_02", "", "87cf60481c6b46572419a590cd8de9cf827a5184021206e33c4be521ff4cc445", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Traps_02", "Traps_02.txt", "92db7dd0a8ec78698a0358023a08b25d5cd0e51f9884efc939b5fdb59a2a6379", "ff1240eae48d1a5abc9a827341e1affc21a2ca807b98d918ca2ee690a53176fc"},
    {"Traps_03", "", "71d9f77d295509a7e85693af5f04f59c2b4a6120d0bcce4c01732435202730cb", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Traps_03", "Traps_03.txt", "3d4502e35e02585d06d12482cb2dcfa6806cee91c8354c689fbda18a2602806e", "f49bf06de8c848df17cec0db7b73755805cca41060f65358684295b4a037e949"},
    {"Items_01", "", "e8a32cb6ee043be49cf71e8aa460c45ba1ebd57edc5ec1376601b1e866276b7b", "adcaf4abe8c6c48dfd254280bd9e67ba2885ff06cf284bc200756ac98bf5806a"},
    {"Items_02", "", "7d0b5c0cbd706525ae9d842f5f9648a74cd64bf8bc5e5cb4a3e969bf6a893300", "0dce128517f6a67700da28565dcf97fa55a3bbe57bae7859ca05e8a5482f3090"},
    {"Items_03", "", "86e8520cd433df305885d6c7639c56f5bfe0d474eed881c7008b8af80fc4f0ea", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Items_03", "Items_03.txt", "6cf73ccb52250d927243966aad33a1a8bcc0c5d8af7c77dd4650f8c301addfcb", "ed67690581b62a8f5dd37e0822919c1e941b36e6fe7a73b09dae5c91cb0a40df"},
    {"Items_04", "", "2696504b90ebac1af93d3b1265d2113e9d02d9f8b22664cccfa039518814677d", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Items_04", "Items_04.txt", "3894e4e9e324aeb32b00f06fd4d3f61a10de8f4a5187150bed39ec7ed6a9c368", "b85ebfbe76be55ce9a298c51efd58558848309a014c2fbff30739b0a6edbf526"},
    {"Endless_01", "", "06a7ea226892c2ff8a07cf93f2f334caa325b082a2d16a18e3c3eb5e24ee7274", "e495887bcc1907bae0b713417dfa076e6b5a2e125d1276e1c4d1bc0cb1b8d495"},
    {"Rotating_01", "", "30f79544c049c98058434dae8c0688f5b66d2ed3bd4836ecafc3b2431b3e7886", "dff0f8eba924264c9d5e77756c923d65b5c72d4a5e4934f60148ec9676f46ace"},
    {"Rotating_01", "Rotating_01.txt", "3edff74dda91f7f5a6d42d2dd687584d2703a6b2e8b647996a9da11e3e60377a", "dff0f8eba924264c9d5e77756c923d65b5c72d4a5e4934f60148ec9676f46ace"},
    {"Runner_01", "", "9fe384b9924865f7f1d17260aae10b6fb59776a93bb659f40d49bbb0da7be63f", "b8abe1b01965ed06c2fdb2d7eb3148b3b246f193096adeaa342d194d0773db8d"},
    {"Traps_04", "", "7bbd8b8bc367dec6f0a9f34ffe2595cbab7527b4124deb03c81fb2db41b7a58d", "f3766c5c3fdf1f0a26b55a753aafd1fa37355bfb9de80bbd39b5ebf652095e72"},
    {"Traps_04", "Traps_04.txt", "dacabaac3a57bf69d0d781d56381afb313ead8b3438563e5019e441041a370be", "e8acf4c257d78b4d334c9691aa686fc8c1f98b0684c92bd03914b64a092867cd"},
    {"Traps_05", "", "e5aa695d708a15ce07ef1e57ec0d57121c5430f4acb19fd8d5b8837afd243e72", "b44add2016c415ad37eeb0d96bed8c435277726c6458ae22c50ee906ef7ebc76"},
    {"Traps_05", "Traps_05.txt", "0ce3322aee85e0ec4eae5394f75fccddf1c3c11b0b1ad04f1ea95d0864a43090", "cca2f3c969a3e7662dcda53d97e93d0daae1e83ed441d2f40658237cf095a4aa"},
    {"Traps_06", "", "875e7dbe7e2cad9bcede01c25f32c148b80d79725410caeabf5efdc3ecc6f3de", "f6a8929b1e2d568cc85d37ea052d670a002c11e8a6bfa7406f6d2cd28f7d678b"},
    {"Traps_06", "Traps_06.txt", "a05fecd6f30b9d71e7c734ae4391734a321b3a9f50432e42a16f183a0d1f096f", "7818f27a63d584c24c1c35ba51d1808708cb0b509bca7cac818f1fa3db59e324"},
    {"Traps_07", "", "cee2439a452f23379c665106e27ac4a69b4cedfbbaa8c3a1a911775871e13ff8", "a3f6c1befa7a140df68aa8311aec25a0a281dd0a41c42f33402dcfe192475a49"},
    {"Traps_07", "Traps_07.txt", "4c816f6a64e26593af97b43510ddf261d45aa4a84dcae6ce027e5bed9d632725", "452fe248829d00cbc365a4dffcd50740e14a49f215874fba2c55a41a1db897e8"},
    {"Traps_08", "", "c4669cd7ea842ba9c16f365dcd57a0b0c1ba34f8c66b47c9e4c1e2d275be8a3c", "f3766c5c3fdf1f0a26b55a753aafd1fa37355bfb9de80bbd39b5ebf652095e72"},
    {"Traps_08", "Traps_08.txt", "aee09db988ad64267432c2836b7573ab0f765db1bc0fe750b7880269cef65ebc", "cf877170a19fa50ce9cecebb52a46f4f05b5b9cb21546a63935201f0e7a79a63"},
    {"Traps_09", "", "b8160b79184201dc12790ef401c4f34cce3d221cf3275dda5f2df88f1cf3104d", "f710ef84be46021a6817a9a2ba1f0f7871723e60d872296c14f9532c5ffd8b6a"},
    {"Traps_09", "Traps_09.txt", "50512c4560a5d5bd4dd8f6e17e42a5b7a720c3b2f7b24e61de32f40a7d15272a", "fdc775e653014fda5167dbd14d8ace87f98efb6bfb3ea90004527a2d1d377418"},
    {"Traps_10", "", "62a7eef7325aa000c7157baf185b0cbda64a8e372d45d51420bb99e406c8079a", "f6a8929b1e2d568cc85d37ea052d670a002c11e8a6bfa7406f6d2cd28f7d678b"},
    {"Traps_10", "Traps_10.txt", "9c7f1dfa7258b7e2514a74d68cd456a4ea4aaa00995c3815aaff5d6331bb3b3e", "e3899ae4e83b6d06c6bcd90304b8a26a583f3267be993174aa9df05751daad6b"},
    {"Traps_11", "", "2cf68a15d6e99c0ec494fec6913bfcd56a5037f39fedb95ea28b10b1c00b46dc", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_11", "Traps_11.txt", "ebb578fb700386c2dfcac674d21692555a66368c995adb36b73e2a9cf2ee852e", "62608b7434a38f7cf980d89817ab4d21f1498e60a646191b5f09ea3779a7bd78"},
    {"Light_01", "", "0c9a4aff601e776cfff4b425ae4909fb138523e15ae8b61b6077cf453be211e9", "3c792f0f872932ccd565863becfa179530228a94952c4baf2ea65a96bb762d1d"},
    {"Light_02", "", "04911987421b60725e083caf3b6cac6eb6871bf1363c31d9b8560f7a83a0a169", "eef9f51d63474229c1f892e0e64b0920d08f99d7f476aba460cc73b821332afe"},
    {"Light_03", "", "bebfe5c7075f468322200ec80036c763ea2ab6a937a9aa0bb36323640768d9ad", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Light_03", "Light_03.txt", "70fd2348cce1282264c46e37cf14822e235c8895016b00ed903a49f71f320488", "f1e01ceef48730a2f2c7ad57b21a209c5a8b03c47d63bf96445465d27ec7d1fd"},
    {"Items_05", "", "0264257e42b6e0f75eef43d8e774bbc83384f667bbbd77819b7e16a06d3a46ae", "211db396abea1f3c2461b42c31e76f7375778c29f9ab786e074f11cb5edcfd7b"},
};

class GoldenRunTest : public testing::TestWithParam<GoldenRun> {};

}  // namespace

TEST_P(GoldenRunTest, EventLogAndSaveHashAsRecorded) {
  const GoldenRun& run = GetParam();
  EnvironmentGuard passPhraseGuard(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable);
  ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, kPass, 1);
  const std::filesystem::path folder = testsupport::NewTempFolder("blorins-golden");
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
