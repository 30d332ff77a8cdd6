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
    {"Move_02", "", "c61a2ddd6714de452ee142dc7519b412fadb5f933cda3a19abbf02d1670edd08", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_02", "Move_02.txt", "e961b88cef64f066856820e07ab7aab22e9820d582c9c5333ebef5d1e6234c47", "a8fab8e4761088cb99e67a9154d01109776fd494df247bb3ec444384780e152d"},
    {"Move_03", "", "767c9950bc8d617bcf30da5974017ed6af86b484827011ab7bf41a4ff3e85378", "5fde42cad4559844a7e68e6877f335b1f2381647fc243aed2b19044952ef7ef9"},
    {"Move_04", "", "1ac1d5930b89d8d4b7d4b1ae31569f6408f37e805bacbfd79f45ccc56335e392", "fe5dfc0552cbc1a91a66f5c9a9ab4592a88d308117c7f379ba1b6d0c37bc9dbf"},
    {"Move_05", "", "5225cf50457bc6264526d20bd2287c6c36b004aa545a240117fb762d568908ac", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_05", "Move_05.txt", "0b1f8742401712bb82ac6b198005a3fa34d98a8a935ae6bc33501d350fdb60a6", "89557e8ac68f60d2a34fe2a75e21e5584165669b528a56c7eb3c0d4762bfc9c7"},
    {"Move_06", "", "c61a2ddd6714de452ee142dc7519b412fadb5f933cda3a19abbf02d1670edd08", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_06", "Move_06.txt", "db9cf45d7aaeb4b2a49dfb847ad5886fbc52e3e241ca04faac2f3bae87966251", "2741ac4a1693f5d21caa942d19368aef1210964935e8d40ba8ac384eddf3f8e4"},
    {"Move_07", "", "c1128322e7c2bfeb1b98049a71d1be03e3fc5d1f2480935d494af27e2f81ffec", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_07", "Move_07.txt", "1811e20a57a85c4604eb846dddff4756835730795fb75fadb9d26f6ea2fd3a6c", "5b52d4e641727776fa28f4193613fdb51eec5384e3efb1ab9b12ae3421417812"},
    {"Move_08", "", "bf99ffe755548f5326493c9df251ab9d6a2639fc2816728398cc742d9c1e6bbd", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_08", "Move_08.txt", "143fdcb36484c1263461769be3e4f79e58dd178673166972352b58c06b1b5f5e", "35c5b44a1fe04c773ba63931b8873a0c11f8bf2d7d14dea8d9e2a6d332dbd36d"},
    {"Virus_01", "", "72dd58dd72811b225aaaf70132d9770a2f56c17385cd6f12624d9b8601ae5faa", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_02", "", "75cb2999c2cf8d52f2e88c9e3d185cff5aed4b80185393003124800614497bc1", "a8f9fafbf39e2ff91f04a1979c07621b0cbe5760a78e4c3dabf7e71b37467f9c"},
    {"Virus_03", "", "4a99e4dd371010835d97350b61dd598e3f8b9fb4396c07b67139e14444b54ce8", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_04", "", "72f4c660f8b1b5cc9dc1820245b52c0be0d7091240e66e838eacefaf0a6567ec", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_01", "", "1c4be6fd4c6845c64941667548a33023bdefad57f65d103ee120453909cb2291", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_01", "Traps_01.txt", "793d8c2eb988334fb811c897763db80ce0f11a134225373405eb2b0895262503", "035473dc82176e825d9db2d49ab9b1d8bce06bd14dac734f63abc8ab51fd4520"},
    {"Traps_02", "", "2cf68a15d6e99c0ec494fec6913bfcd56a5037f39fedb95ea28b10b1c00b46dc", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_02", "Traps_02.txt", "b05dee8f48205f8fd33cb26e070509f94113b7cfedbf69fd29a5f341e50cae48", "33b0d151fa4d19b3498be720f3b02d48eaea85011f308c6da17ae507cdf61311"},
    {"Traps_03", "", "1c4be6fd4c6845c64941667548a33023bdefad57f65d103ee120453909cb2291", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_03", "Traps_03.txt", "1300bcd656600efe59325cfd9332d194ddded4d6539226e512a4ccda270bcd90", "d389237de0b32973dd86247b328985119f2f70c417e61bc2acfa6ba8ad2a9e51"},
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
    {"Traps_04", "", "7f7d69ae315db4a1ef5efa08311d8d8e380cf37ee7081713e0c4262bf52cad62", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_04", "Traps_04.txt", "2735e74e66cdc0c530f82e0c6a94f510b077c85d545abc12e1a731ddee134400", "9799dccc94077cea2d03f337bdf4b0876ae517d180f7f7d806b1d0eb5f8ef6ae"},
    {"Traps_05", "", "b30a4a85b6aa826f1f47a975616926370eea02afd06e8cb25119a021fc450f7f", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_05", "Traps_05.txt", "8656ecbf8ac731a0c3b6ddc4eac2441dea17cd1bec678ba15b2b6d72bdefb30b", "d08ce2d006d5917bdc630ba82231b1151bb37c34b9cae096ca56cf4fff35c927"},
    {"Traps_06", "", "bd63eadf3f637f3b3e977f78ed244128a1a6751bacc3cc28a876e1e8b1fbc4a7", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_06", "Traps_06.txt", "572595d2023b5e750bc7b5d848d36d577fca5d97d0a2cf59bf316e4048c89098", "53faf18d64535922046e592d9acf6abdeb804ef1ce2443b2f8ae01adcb90f7b5"},
    {"Traps_07", "", "cdae29504c70cf00ccf663eb22f8a1455fa7163475e5bdd6693ccbc923216681", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_07", "Traps_07.txt", "096a23c8ab5cad4fc59320daaa700e5101191361ad8c431d83311e7897482e25", "e0fd7854d11ebbbe6d3fcee21408b2501e4af81866e57ed60750a48e568a5cbb"},
    {"Traps_08", "", "b3598558174206828fd80e428a2cfe55e3d0f2f83eaa6e394acb89efef0752f4", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_08", "Traps_08.txt", "36e1dac99531403945ac74a7db2e7911768bafd8143e14d613610a2642c41d4e", "a32678d2e74e3b87f46153f68ac16c7b7d3a99a8cfec30312d49220c08ecea22"},
    {"Traps_09", "", "a6e7a30ea93cb39c8e7627b2f003ae128ae44fa6ea7f0c358eb5a2d729c351e1", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_09", "Traps_09.txt", "ebb578fb700386c2dfcac674d21692555a66368c995adb36b73e2a9cf2ee852e", "07013310fe7be6803225a8680377b2d2a4bd7c1714de496a6e21376c1c81c958"},
    {"Traps_10", "", "2cf68a15d6e99c0ec494fec6913bfcd56a5037f39fedb95ea28b10b1c00b46dc", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_10", "Traps_10.txt", "3edbacfd16a9b5ea55ebb13ef5177720901617b878b1b02f815225e15e7bf523", "52ef81622f72ed3026091e572d500c5f090fa72c34a62f2029b2b427767961a9"},
    {"Traps_11", "", "2cf68a15d6e99c0ec494fec6913bfcd56a5037f39fedb95ea28b10b1c00b46dc", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_11", "Traps_11.txt", "ebb578fb700386c2dfcac674d21692555a66368c995adb36b73e2a9cf2ee852e", "62608b7434a38f7cf980d89817ab4d21f1498e60a646191b5f09ea3779a7bd78"},
    {"Light_01", "", "0c9a4aff601e776cfff4b425ae4909fb138523e15ae8b61b6077cf453be211e9", "3c792f0f872932ccd565863becfa179530228a94952c4baf2ea65a96bb762d1d"},
    {"Light_02", "", "04911987421b60725e083caf3b6cac6eb6871bf1363c31d9b8560f7a83a0a169", "eef9f51d63474229c1f892e0e64b0920d08f99d7f476aba460cc73b821332afe"},
    {"Light_03", "", "0230bc80e9d0705e7ff0813baec7def2a37c2407a7c9a342fdf23c2a761b88ac", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Light_03", "Light_03.txt", "627fd26b9b565076193ccc9403df1a5d263275e0737450351e77d68762141bbf", "09c6c4980f1e4e53a12df582976531df2e6c44437ca8db0a4c6e5e902dddda99"},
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
