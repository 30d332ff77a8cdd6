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
    {"Move_01", "", "7826ca16b463035a5151667559e05d50e915d83462a28dfe252dac793397485b", "28560f349526f2a2f3d8e8a357f8a9110f066b72e79fa78e6a6fb148d1770f99"},
    {"Move_02", "", "eff7fb6e6c9c8644255e24fb1db6020229250263aa54be99dd47945934625836", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_02", "Move_02.txt", "e9f687f8cb835d75e33bf10c4362214798a770566dbcbb7f24c704a6767dcc62", "a8fab8e4761088cb99e67a9154d01109776fd494df247bb3ec444384780e152d"},
    {"Move_03", "", "ddd8ed4f9ea5226510d0d3a16bf93eb815acc068a953ac8501162143acf0f2cb", "5fde42cad4559844a7e68e6877f335b1f2381647fc243aed2b19044952ef7ef9"},
    {"Move_04", "", "2b7f1ee30c07f4299361801f17bfc27617ad445876d8eab89a64f7eec6b33417", "fe5dfc0552cbc1a91a66f5c9a9ab4592a88d308117c7f379ba1b6d0c37bc9dbf"},
    {"Move_05", "", "47cfe11fbf3ca2eda26b2b4fc374378f444678732aa2b34c9c0d552a8d93b0d3", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_05", "Move_05.txt", "fa832a7e15aea26d4905ee76c4d83117b2683c74cfd8d0b07b30232efa7fc97d", "89557e8ac68f60d2a34fe2a75e21e5584165669b528a56c7eb3c0d4762bfc9c7"},
    {"Move_06", "", "eff7fb6e6c9c8644255e24fb1db6020229250263aa54be99dd47945934625836", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_06", "Move_06.txt", "abd46c6fb5c3f57090668e8ffa793ef78fbd7ddd01c00d75e95c6ea55c3a464d", "2741ac4a1693f5d21caa942d19368aef1210964935e8d40ba8ac384eddf3f8e4"},
    {"Move_07", "", "110202f6b4efa3934c800df81a1e760380c2b7fd8fa45419f6f75350ee635b0d", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_07", "Move_07.txt", "7dec7695087cde5c42ab902e9e6efeeedc2d2854126b70df945b9622d5d51dbf", "5b52d4e641727776fa28f4193613fdb51eec5384e3efb1ab9b12ae3421417812"},
    {"Move_08", "", "ee56a82c26d406066eeb45b94932411804daac775f86e424796de41d7e46a119", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Move_08", "Move_08.txt", "1a3905212356f7b2cdc758ea4c80f88e589a36e975d71151f19520a0775cd436", "35c5b44a1fe04c773ba63931b8873a0c11f8bf2d7d14dea8d9e2a6d332dbd36d"},
    {"Virus_01", "", "b779010d9e3210a8c6b7ec16949d9a634e9ce9b49c4f5b0c8e39b039995ecb12", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_02", "", "a76b42def69d5525fc6f9b471b0539f5082359563e6e988472b6f98bb58bcf8d", "a8f9fafbf39e2ff91f04a1979c07621b0cbe5760a78e4c3dabf7e71b37467f9c"},
    {"Virus_03", "", "bd35f748c69981a693b6b3b8795a662dc495f2525dd2fbf739fee4d1730aa85e", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_04", "", "b074cebab35fdc7afd0faba8f34f036de221e230c72807c3fad881a129d5c16d", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_01", "", "3ab17abf5243809c1a44acc1543446753b0a6a1e082288cb70f12ed375c9c588", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_01", "Traps_01.txt", "da4a546a52cc04654e779e5bbd5c4b100631f11cc62b978735ebc9ec19a66ecb", "035473dc82176e825d9db2d49ab9b1d8bce06bd14dac734f63abc8ab51fd4520"},
    {"Traps_02", "", "62ce591c60fa1e15b32537230b33b0d19b18e5e9da329e70ac51f3bc933d4767", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_02", "Traps_02.txt", "ea0ed8bb2db0c0507a12f04a28b74f25906029e75657b3a18cf95ab8befd63e6", "33b0d151fa4d19b3498be720f3b02d48eaea85011f308c6da17ae507cdf61311"},
    {"Traps_03", "", "3ab17abf5243809c1a44acc1543446753b0a6a1e082288cb70f12ed375c9c588", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_03", "Traps_03.txt", "eff3fca4e49455f20f324dbfed12a8b93f392f5cd68a0e281178a55a0df56b98", "d389237de0b32973dd86247b328985119f2f70c417e61bc2acfa6ba8ad2a9e51"},
    {"Items_01", "", "354a279fc10542cfefa6bef2b8257f74fcda44c3c8acd51eb5c7ddad301ac3c3", "adcaf4abe8c6c48dfd254280bd9e67ba2885ff06cf284bc200756ac98bf5806a"},
    {"Items_02", "", "69888ae64fec6e803e2c8d4a74698545c178245193e6e50167a9288b898d8dc1", "0dce128517f6a67700da28565dcf97fa55a3bbe57bae7859ca05e8a5482f3090"},
    {"Items_03", "", "e5ff3b82eb74a12c68003541f635810ab657314127176073f8428597db7dbb89", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Items_03", "Items_03.txt", "dc52e9e296c1a88b0f5e2fbb2410c630c3fa96812e69ab03a2a4ed2ab45aeb5f", "ed67690581b62a8f5dd37e0822919c1e941b36e6fe7a73b09dae5c91cb0a40df"},
    {"Items_04", "", "26b6043d83546cd4e2e9365ad87d67766b3517fbd2eeac56c06a261f862ec367", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Items_04", "Items_04.txt", "3d5f076a7a7dee0b5253df6931043b3971a2fbbc57a08d651022f178da537036", "b85ebfbe76be55ce9a298c51efd58558848309a014c2fbff30739b0a6edbf526"},
    {"Endless_01", "", "1447dee954a1e56fe7203c5a4a11e4e24e6da1c670c1624ca3472aa8df562166", "e495887bcc1907bae0b713417dfa076e6b5a2e125d1276e1c4d1bc0cb1b8d495"},
    {"Rotating_01", "", "e239b2b43808bdabefe759f1ffb3fbfad6c2b833636c11d20a9814a1909d672b", "dff0f8eba924264c9d5e77756c923d65b5c72d4a5e4934f60148ec9676f46ace"},
    {"Rotating_01", "Rotating_01.txt", "a1059e8cc3895bb3067d8e6567a3e4feabed5ee0f27a511c1fe78812b7a4f1ce", "dff0f8eba924264c9d5e77756c923d65b5c72d4a5e4934f60148ec9676f46ace"},
    {"Runner_01", "", "07a546c32845d6f7dccc3c0f0e5294a550a3f52e600f5b6de7476d7be0029dfb", "b8abe1b01965ed06c2fdb2d7eb3148b3b246f193096adeaa342d194d0773db8d"},
    {"Traps_04", "", "6e30a434e7736f29c2222dae4b1fd882f48eed43d7a82294d90c0f04fd375821", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_04", "Traps_04.txt", "9d386f244a95a928d457d66397594a2ca8132724cc39e5b5f628bd06d601120f", "9799dccc94077cea2d03f337bdf4b0876ae517d180f7f7d806b1d0eb5f8ef6ae"},
    {"Traps_05", "", "a9e9c0f0b77996d8b66e72496423fec8021fb63c0d4145d00ce947d13bd88ec8", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_05", "Traps_05.txt", "6897ff0ed3724b9d86206f510d1dc446f34d8038983a1ecf7373423e7cc4e1b4", "d08ce2d006d5917bdc630ba82231b1151bb37c34b9cae096ca56cf4fff35c927"},
    {"Traps_06", "", "e9f0c4aa58ed6e7d112ac1638b1e3171a7e6c28469ec0ed6564c1c8435e61c9b", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_06", "Traps_06.txt", "b1012e9e172e9e2bd1744ce96f4bb2aff684a4314a587a843ff61b3884bb26b6", "53faf18d64535922046e592d9acf6abdeb804ef1ce2443b2f8ae01adcb90f7b5"},
    {"Traps_07", "", "7fbcfb83e00bc239a63618507c352dd64ce02ee22728dbc3597bc2c12117f94f", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_07", "Traps_07.txt", "2f0618e9b9922a83530428e88725e0226a605e35457cc7b4509892f4a8ee2010", "e0fd7854d11ebbbe6d3fcee21408b2501e4af81866e57ed60750a48e568a5cbb"},
    {"Traps_08", "", "87c3c2e3a6f1bccad524e103a3d8f4effee1cee71985aeab2aa7e8dcdbdb3214", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_08", "Traps_08.txt", "190099623645be8a1e95fdf664f9f125a909d3ea2b09b31eff9aa8a8ce87f2f7", "a32678d2e74e3b87f46153f68ac16c7b7d3a99a8cfec30312d49220c08ecea22"},
    {"Traps_09", "", "e18631d71b838be3552c3370bb8e434f61aac0cabd015291314d67a24ffe4e84", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_09", "Traps_09.txt", "7b9ee1dfcb011a3f9460394abb17f49ec556447f384ebb567e628299488a0cb8", "07013310fe7be6803225a8680377b2d2a4bd7c1714de496a6e21376c1c81c958"},
    {"Traps_10", "", "62ce591c60fa1e15b32537230b33b0d19b18e5e9da329e70ac51f3bc933d4767", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_10", "Traps_10.txt", "de7e6cf933161ab78178344539096a90d15b0dd7a3c376a6e3f118125f3e1fab", "52ef81622f72ed3026091e572d500c5f090fa72c34a62f2029b2b427767961a9"},
    {"Traps_11", "", "62ce591c60fa1e15b32537230b33b0d19b18e5e9da329e70ac51f3bc933d4767", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_11", "Traps_11.txt", "7b9ee1dfcb011a3f9460394abb17f49ec556447f384ebb567e628299488a0cb8", "62608b7434a38f7cf980d89817ab4d21f1498e60a646191b5f09ea3779a7bd78"},
    {"Light_01", "", "69b2a80b91e0c72c917a3543e804b5e41b0b50d90e5f16ccd2f88156c6ff940c", "3c792f0f872932ccd565863becfa179530228a94952c4baf2ea65a96bb762d1d"},
    {"Light_02", "", "26e473465f8e49e86f6e8526e5f66ef568096094752c3c7bd6f46674e4edb8e6", "eef9f51d63474229c1f892e0e64b0920d08f99d7f476aba460cc73b821332afe"},
    {"Light_03", "", "de82630c29c51faa2c5a865f0362a16d8f8dcaa9b4203df86e1470d110781012", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Light_03", "Light_03.txt", "cf3ef2e4e3389777efb6ccd2b5a782851f8a7e3771e1c40e2ed59196f9e54744", "09c6c4980f1e4e53a12df582976531df2e6c44437ca8db0a4c6e5e902dddda99"},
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
