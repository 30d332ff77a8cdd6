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
    {"Move_01", "", "ae009115e67656d700e86d965703d3b22fe2aaf8c4d21aac9b6ad127d4853dd7", "28560f349526f2a2f3d8e8a357f8a9110f066b72e79fa78e6a6fb148d1770f99"},
    {"Move_02", "", "3254ca770fdd3bbeae61e063b796b35ebc02d6307c56f0f4dd008ed5952f2117", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_02", "Move_02.txt", "54ae4931516ec44f000255d57cbd9638d88bd93a30300dc4e8cd5ab870fce83e", "a8fab8e4761088cb99e67a9154d01109776fd494df247bb3ec444384780e152d"},
    {"Move_03", "", "b81ceb42cefc4e58326069c535799cd3ea61d8f85a24d05b44150ce60c8f0af2", "5fde42cad4559844a7e68e6877f335b1f2381647fc243aed2b19044952ef7ef9"},
    {"Move_04", "", "748e968c90dbe276204f3981cd1b949cf26e2cb76a461d31700a9b39c46733fc", "fe5dfc0552cbc1a91a66f5c9a9ab4592a88d308117c7f379ba1b6d0c37bc9dbf"},
    {"Move_05", "", "9da00c7d7ee3468c32026267bd61a49ea3364717bfafab54006d30e833be1ffa", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_05", "Move_05.txt", "c6233ac66e76bea3fa98d3c6b9a2c85d3d7e24ba7e4fd549ab2a9ede8a323bd0", "89557e8ac68f60d2a34fe2a75e21e5584165669b528a56c7eb3c0d4762bfc9c7"},
    {"Move_06", "", "3254ca770fdd3bbeae61e063b796b35ebc02d6307c56f0f4dd008ed5952f2117", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_06", "Move_06.txt", "48ce583152aeb1bb8872cd832d450e1abcd86e8c43299cb6aca4e072e3556874", "2741ac4a1693f5d21caa942d19368aef1210964935e8d40ba8ac384eddf3f8e4"},
    {"Move_07", "", "3b45e99370140fdee60c90be9b9b8e6d55d301168d132f1f5f000df404d0cd5a", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_07", "Move_07.txt", "d69a12b01e4aa48d2b0352f3415a2b850a8d2ac8a0d188a7bbce1ab51cb01ce2", "5b52d4e641727776fa28f4193613fdb51eec5384e3efb1ab9b12ae3421417812"},
    {"Move_08", "", "2eddcc17c480c3bbcc0321bba2be4efb2e84924fd43add457ba4e71675dcdb6d", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_08", "Move_08.txt", "df8007ac46358c4010c0cd4af9a2ac843b063c1e951facb14bdcf737d8bb6be3", "35c5b44a1fe04c773ba63931b8873a0c11f8bf2d7d14dea8d9e2a6d332dbd36d"},
    {"Virus_01", "", "f3e87d8e84313f1496843008b2f5e874416086e20a9691abef6b8e1482c1c588", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_02", "", "ae81b92c21ebe50a1522cb422061727fd97a3b09858bc5cc2a1312c6778a84bd", "a8f9fafbf39e2ff91f04a1979c07621b0cbe5760a78e4c3dabf7e71b37467f9c"},
    {"Virus_03", "", "a09a29490a53797718f0dacd2aa4fb414bbf7e2dfe57a2df83a42d29d1ed0f6e", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_04", "", "5e464aad41ad36a10e7a05e9290eea8316041ce44b6f4153ca61c6183bbc035d", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_01", "", "7a24ca0a1c2bcd62b1d60ce751f1d0d2d71e9e319102a6a57ba3deca9b553d41", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_01", "Traps_01.txt", "3907d236447433f91b7ea39f7217537e833e5fe60bf87a6590ea22e94654cbe1", "035473dc82176e825d9db2d49ab9b1d8bce06bd14dac734f63abc8ab51fd4520"},
    {"Traps_02", "", "c204382dae0a34bf7ef96d252a234643e79ef2263357718ddd73ac7fdfcdd65b", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_02", "Traps_02.txt", "65bea435a75575f380c61df303e7b964d5460b82f7d13bc8a1c1841bbe1e39b6", "33b0d151fa4d19b3498be720f3b02d48eaea85011f308c6da17ae507cdf61311"},
    {"Traps_03", "", "7a24ca0a1c2bcd62b1d60ce751f1d0d2d71e9e319102a6a57ba3deca9b553d41", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_03", "Traps_03.txt", "250248f1f3b221c2c18df8d5a2faa4e37a0ffdf8d6ab5f5709117e564ca35246", "d389237de0b32973dd86247b328985119f2f70c417e61bc2acfa6ba8ad2a9e51"},
    {"Items_01", "", "fda93474701dbb1040eb49d8e1e8cdf113fd2e47490e34fe61a6b54f0c581c0a", "adcaf4abe8c6c48dfd254280bd9e67ba2885ff06cf284bc200756ac98bf5806a"},
    {"Items_02", "", "4e4d00841829efd107cc0ad753328e388cb9a05629809f75dcb52c3a703b8572", "0dce128517f6a67700da28565dcf97fa55a3bbe57bae7859ca05e8a5482f3090"},
    {"Items_03", "", "b541c2f3cd2e3b083c901a71011c109d10bc25158a930e236632448ca94da143", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Items_03", "Items_03.txt", "e4e96df72ba049d40ab63826cde5f23f6716bdf179974f3d616f135f3300e3f2", "ed67690581b62a8f5dd37e0822919c1e941b36e6fe7a73b09dae5c91cb0a40df"},
    {"Items_04", "", "a773e4f24cce38f24e6759c8029b36b89ff3a8cb4de0046bea97cdccfead4c9e", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Items_04", "Items_04.txt", "cd952da10c0134ddee18f01453789916ca70169192bef6e4a29616ffc1421fcc", "b85ebfbe76be55ce9a298c51efd58558848309a014c2fbff30739b0a6edbf526"},
    {"Endless_01", "", "0c0d4136b2d7cee783f159876f32bf46e03705075a0bfbd4a330d82b70954cc8", "e495887bcc1907bae0b713417dfa076e6b5a2e125d1276e1c4d1bc0cb1b8d495"},
    {"Rotating_01", "", "0cf87c566b770f9b21591f3c97a211bc78e71c9e8c9ddb495ea4073a227095b7", "dff0f8eba924264c9d5e77756c923d65b5c72d4a5e4934f60148ec9676f46ace"},
    {"Rotating_01", "Rotating_01.txt", "9aca66c53a61ae1fb93ff72f4603f567426ccb8f88f12eb983f49ed5c30edace", "dff0f8eba924264c9d5e77756c923d65b5c72d4a5e4934f60148ec9676f46ace"},
    {"Runner_01", "", "92cb55cf57e37fa44a18f22fa333e164a818862c6f10d7f6ef917e6c8890ca3b", "b8abe1b01965ed06c2fdb2d7eb3148b3b246f193096adeaa342d194d0773db8d"},
    {"Traps_04", "", "ef10e600f4770b599a3df952e2a73ed57acd1ef9eafd383a46f36b570e469334", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_04", "Traps_04.txt", "79c4ec00457f54c9ac76e622599475786e105a94dae6481220388e803aee56ca", "9799dccc94077cea2d03f337bdf4b0876ae517d180f7f7d806b1d0eb5f8ef6ae"},
    {"Traps_05", "", "6aa067b4ea57fbda6600ba6622d592f626ac629ee6ac600b7d6063fa60225f99", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_05", "Traps_05.txt", "6aaeb1069e759b5466b0e9865bac964e9d0831a199f1e7673fdd6cd7e71981c6", "d08ce2d006d5917bdc630ba82231b1151bb37c34b9cae096ca56cf4fff35c927"},
    {"Traps_06", "", "5ac794112400ab05d919a20ce3d45c5660b47d6d3080e1fd8cda80f6b6809092", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_06", "Traps_06.txt", "e2b3e861454273bfbddf8122288d031118b88945260fc2b6c26757c85dd23792", "53faf18d64535922046e592d9acf6abdeb804ef1ce2443b2f8ae01adcb90f7b5"},
    {"Traps_07", "", "2bc989cb4d82b2a31fa0f026fe94774a6fcc46b7d8bf9ac80e6193a36202fec2", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_07", "Traps_07.txt", "9b7322e33f0b1bf10559c243968309ea7abe952c9102ef2234fb9c78de906690", "e0fd7854d11ebbbe6d3fcee21408b2501e4af81866e57ed60750a48e568a5cbb"},
    {"Traps_08", "", "b2d7b95f795a0b0aa00affe1ce407fc2f5be278b6e0bf52d673b4dead2097979", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_08", "Traps_08.txt", "6febca9f40cf3cb95e1d782502a3b2c7c003b5039ed0b254ff60ec515ec3a14e", "a32678d2e74e3b87f46153f68ac16c7b7d3a99a8cfec30312d49220c08ecea22"},
    {"Traps_09", "", "60a9227f7365e76d9e54c96a6493490250dc80bf666f8cce50277d33f649e2a9", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_09", "Traps_09.txt", "c8762fec2105582f00205f28bc6459f90e8d3fb0912f5c3cc95cec1eddf8a715", "07013310fe7be6803225a8680377b2d2a4bd7c1714de496a6e21376c1c81c958"},
    {"Traps_10", "", "c204382dae0a34bf7ef96d252a234643e79ef2263357718ddd73ac7fdfcdd65b", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_10", "Traps_10.txt", "eca3b16b24f955502fa6a308d97c71b02c8f95215e008e706b9cd6458abdb2f4", "52ef81622f72ed3026091e572d500c5f090fa72c34a62f2029b2b427767961a9"},
    {"Traps_11", "", "c204382dae0a34bf7ef96d252a234643e79ef2263357718ddd73ac7fdfcdd65b", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_11", "Traps_11.txt", "c8762fec2105582f00205f28bc6459f90e8d3fb0912f5c3cc95cec1eddf8a715", "62608b7434a38f7cf980d89817ab4d21f1498e60a646191b5f09ea3779a7bd78"},
    {"Light_01", "", "7f8b566ad47e1249f3d658b7f7808a79a337eead1354f4cc1f7679a3fa6cd16a", "3c792f0f872932ccd565863becfa179530228a94952c4baf2ea65a96bb762d1d"},
    {"Light_02", "", "90e9cb7831b4be9996141a5e65392cb72cd88daf9a19beb10d3115f72e3ae4da", "eef9f51d63474229c1f892e0e64b0920d08f99d7f476aba460cc73b821332afe"},
    {"Light_03", "", "00b235d9a1b1c61636b9f6f8350cb633ae22c9937fe7b5f0fab7646c95e451ad", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Light_03", "Light_03.txt", "de6b8e41049ef32c8adee33e74a62abf0a870f1aa7057eb6a99bedf7cfc4ff65", "09c6c4980f1e4e53a12df582976531df2e6c44437ca8db0a4c6e5e902dddda99"},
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
