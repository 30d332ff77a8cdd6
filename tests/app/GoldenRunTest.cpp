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
    {"Move_02", "", "4e819675ba665ba78d2f4e14bbe9963a586cf10c21d04019065d0232f91dba6c", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Move_02", "Move_02.txt", "98e75b6adf941640542254313dee38b202b7d0acf3d688b88b5b55ad73c24db1", "5e79541643b1a057782fc53ebb5610a71f1b918610bdfbd0a1fd63052bb1eb45"},
    {"Move_03", "", "b8f1bb75f12354034269139c6fb7745a40611c7701b07b66463419bac90d59fb", "29efdf359def061e0831360dc8fb8f30a873de03693dd5437f0b55a043e21ede"},
    {"Move_04", "", "2b7f1ee30c07f4299361801f17bfc27617ad445876d8eab89a64f7eec6b33417", "fe5dfc0552cbc1a91a66f5c9a9ab4592a88d308117c7f379ba1b6d0c37bc9dbf"},
    {"Move_05", "", "06322911b4bb15c0c4cf307a3376a4dff463eb7c30b6920c8deb80d592e105b3", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Move_05", "Move_05.txt", "d612ce2bb1d4bfa4d4d964ff376b78d0e59602e9eac8b635e97fb0dbc7a126ca", "691baa0ec201cafcef91d8513939a6e8c81b80fb9475d2dc8070c962552ccc2e"},
    {"Move_06", "", "41910efbde1a5342179f1dbc032a67f0b82564b52669082cef7f6b14aed748ae", "e025bbef0153d349eacb4a3935be45ff9cfcf8702b8b866dabc8065f43fc2c90"},
    {"Move_06", "Move_06.txt", "fc4babce89457eb78b2cd901d0bdb1c6fc3071422f96519fb304a061e2640fbc", "8de6c55c1ee7de3b9d5005069c39d0afaae40082b824353298519f8aad3f23e6"},
    {"Move_07", "", "d337eb532e93a7909a1f39aa722511ee62a1b78ecc2fdf39de61274f39b9a217", "a3f6c1befa7a140df68aa8311aec25a0a281dd0a41c42f33402dcfe192475a49"},
    {"Move_07", "Move_07.txt", "665d3dd263d8317a84080c247232fe095d56c2dea4f95b98ff61e0299d9423a4", "73df3b82636e533b3df47593e136b8b056651d81fb9134cdc0b94eb93212f372"},
    {"Move_08", "", "0354bc460b496f280febd06302f13f7cf50e909f5a31cc5f7915c22eb21ad20e", "4434da3c5c0090e0c0a047f670007569d6fdc9d2739d0ba073418df71ef9bc37"},
    {"Move_08", "Move_08.txt", "d07a73e8f8e1994a8a821a5a42d3c3e2c4d0966636d5ae84dd3cf4daef4c2448", "151758fcc012e750cfd45720c105d0c4e5ea64f218e432d24c303cb0b1f4c2ff"},
    {"Move_09", "", "a68466d3f53348cb86f15867da12d8deed231ec99e9aec36156bc4b7d51854ed", "7a539d68ad0b8efa3ac5b58e465ac779c715cec2b1451b32dac3173af1cb947f"},
    {"Move_09", "Move_09.txt", "ba98e0c1a3dcf3c73a88cf4dd11be1e18e7e5e2d4a69aa9e67e644e3e93a9711", "139f1a51648c4095878f28c46152b3d7c93456dababd1032e5f8a16c03df8481"},
    {"Move_10", "", "cfff27a035d771bb823ea76473c3e4ca2aff5036cbe33adebf6e572a144b5c7a", "7a539d68ad0b8efa3ac5b58e465ac779c715cec2b1451b32dac3173af1cb947f"},
    {"Move_10", "Move_10.txt", "691aedd9fe1d89579a5af8646bfe0b6b862e1381d65c04693c2f3f3db7b33eb2", "0c8e6fba4e7d85f6ae1256381b8eaf3d9f76100e89c6ebab908bb0c4b9f14a89"},
    {"Move_11", "", "6ef6f8efc9bed8ec292b30664919065a0e19f07cb10d7d523f02e048b40e411f", "f710ef84be46021a6817a9a2ba1f0f7871723e60d872296c14f9532c5ffd8b6a"},
    {"Move_11", "Move_11.txt", "bf87a3175c926e12869f1209a43e1d462a4eb4b7e43a8c822d32cf4c29d42213", "00ff35b7a56602b6711617a8181121ac07994f96ef1a0a92a76dad57c16cc1d3"},
    {"Move_12", "", "20321b5800491edc43cc3b654845a61a4771ff8fa16efd52308a11c13747d688", "f710ef84be46021a6817a9a2ba1f0f7871723e60d872296c14f9532c5ffd8b6a"},
    {"Move_12", "Move_12.txt", "102030cd90facf1a7847d2300f292fdb559acbe40a1aad0debc487a517233e18", "497f81ecfdfe1725bb4192574b3cf790f9700e77154c46786aadf230c24c6922"},
    {"Virus_01", "", "b779010d9e3210a8c6b7ec16949d9a634e9ce9b49c4f5b0c8e39b039995ecb12", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_02", "", "f1da1f113053252f135cca6501437a7a268d2a2c7337b03fe8d66e8f48c2d7c6", "1ed8906992cbe8a5ed0ec2a120e1c2163e5b2e89fc1d1d6c7410951d688a8ef8"},
    {"Virus_03", "", "bd35f748c69981a693b6b3b8795a662dc495f2525dd2fbf739fee4d1730aa85e", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_04", "", "b074cebab35fdc7afd0faba8f34f036de221e230c72807c3fad881a129d5c16d", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Virus_05", "", "9311e16377a11e06ac117a08eb168ee0271b5980535e7a83524009bf363d9335", "a3f6c1befa7a140df68aa8311aec25a0a281dd0a41c42f33402dcfe192475a49"},
    {"Virus_05", "Virus_05.txt", "49dc0f3fe3bf5bec7faa8c6b556ee16774629ce94821c832c95b22c3876be2e6", "9d78176af976d1c60dece5968a5e7eb4921c05b0ed2048263d7df900448cab5a"},
    {"Traps_01", "", "4e819675ba665ba78d2f4e14bbe9963a586cf10c21d04019065d0232f91dba6c", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Traps_01", "Traps_01.txt", "3b3cb702e70fc85be600767a07a484a4115752a9c487bed1abeb8b42799d7fe0", "2e17a0070ec1fcaafc48720be3469e29ba6c1b94b9f4d453e6daa05ca98af8b5"},
    {"Traps_02", "", "2ea39aae35a1f92b0acc04da693f1db86f6e84a2237da10d7cc42e9cf1d04e1d", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Traps_02", "Traps_02.txt", "ef18279c303cb885c9371858ab876559311bc3afd32f021752b9df7f9ecbeeac", "ff1240eae48d1a5abc9a827341e1affc21a2ca807b98d918ca2ee690a53176fc"},
    {"Traps_03", "", "4e819675ba665ba78d2f4e14bbe9963a586cf10c21d04019065d0232f91dba6c", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Traps_03", "Traps_03.txt", "11b4ee89e442694c6c8b4c23905074dc9371c4d59551925a5c299f2d67afafa0", "f49bf06de8c848df17cec0db7b73755805cca41060f65358684295b4a037e949"},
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
    {"Traps_04", "", "d86a4159a56a3840c6642c0c94a7bfdc98071bfa60d1ddf8615b092d4c95d204", "f3766c5c3fdf1f0a26b55a753aafd1fa37355bfb9de80bbd39b5ebf652095e72"},
    {"Traps_04", "Traps_04.txt", "adee27d9b2e1f88069b19b4bae100bfbc283d2ef850e6697df923d37a32191c9", "e8acf4c257d78b4d334c9691aa686fc8c1f98b0684c92bd03914b64a092867cd"},
    {"Traps_05", "", "aeca256b7d0c56fd8022bd48f55dded705e610e71e78d7b5a6cde442f274cf04", "b44add2016c415ad37eeb0d96bed8c435277726c6458ae22c50ee906ef7ebc76"},
    {"Traps_05", "Traps_05.txt", "2c1ed7e26c3d800b31671d9a89a9f6b172aaf87e6708b8bcc0c45c2ebcba647f", "cca2f3c969a3e7662dcda53d97e93d0daae1e83ed441d2f40658237cf095a4aa"},
    {"Traps_06", "", "2f456e460ae25e9717deb64b14a2e7689b26695c7d14d03f51e8e97c47d8e7f6", "f6a8929b1e2d568cc85d37ea052d670a002c11e8a6bfa7406f6d2cd28f7d678b"},
    {"Traps_06", "Traps_06.txt", "495524077fe85c376bedf2c27e17a7d20cf2bbe37c09e07ed17b0fde2b2ddb94", "7818f27a63d584c24c1c35ba51d1808708cb0b509bca7cac818f1fa3db59e324"},
    {"Traps_07", "", "fc0727a608149411af64ca89d57ac9215bc59fa0bebc88247a129ec9abe8452f", "a3f6c1befa7a140df68aa8311aec25a0a281dd0a41c42f33402dcfe192475a49"},
    {"Traps_07", "Traps_07.txt", "7b6a3e7155416342ba265d51a9c4c6002ca04e5c79e6e550701ce8000685f49f", "17b62f9cf953731176cba7f398815bea0a30fd72421b6f56a5960c39cb69e1c2"},
    {"Traps_08", "", "f0a1fb3a101e186fc23e53da45ef54ba2b7fe925568807c89c04a7de6b46443d", "f3766c5c3fdf1f0a26b55a753aafd1fa37355bfb9de80bbd39b5ebf652095e72"},
    {"Traps_08", "Traps_08.txt", "79b872a8b124aea7fccd6a98c02fb994b2339281ee39c75b5918ecf7c0b70c9d", "cf877170a19fa50ce9cecebb52a46f4f05b5b9cb21546a63935201f0e7a79a63"},
    {"Traps_09", "", "4a54014017b22c88aa7bd072bd28744da659f96e8cae32c1f2acc155130566eb", "f710ef84be46021a6817a9a2ba1f0f7871723e60d872296c14f9532c5ffd8b6a"},
    {"Traps_09", "Traps_09.txt", "a995d0f71e4e23f53ee081dae3107d30df3dfed1d13cd5471bd3d8da0649a28d", "fdc775e653014fda5167dbd14d8ace87f98efb6bfb3ea90004527a2d1d377418"},
    {"Traps_10", "", "b4276e699cee99eec85fce0abcad049b32d7be2582ac23e3794c566bcc4fb781", "f6a8929b1e2d568cc85d37ea052d670a002c11e8a6bfa7406f6d2cd28f7d678b"},
    {"Traps_10", "Traps_10.txt", "0e41343a20eb83b0f792bccd7d36f7d044c2a06e57751c2bd69ed47ed156b9c4", "e3899ae4e83b6d06c6bcd90304b8a26a583f3267be993174aa9df05751daad6b"},
    {"Traps_11", "", "62ce591c60fa1e15b32537230b33b0d19b18e5e9da329e70ac51f3bc933d4767", "fc454db00202f7652adfa5b2480bd96ea35198097621a3cad6529eeb58bec8fe"},
    {"Traps_11", "Traps_11.txt", "7b9ee1dfcb011a3f9460394abb17f49ec556447f384ebb567e628299488a0cb8", "62608b7434a38f7cf980d89817ab4d21f1498e60a646191b5f09ea3779a7bd78"},
    {"Traps_12", "", "9e39b386af39c082ec8bcdff784f990de00ddf92992abb6989c7b729468f8b2a", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Traps_12", "Traps_12.txt", "024d94f2aaf3dd179d18d48281998601063cdf248eef51aadf01af31fe20ccc6", "f8e5c19d72ac5e05ab3bc626cc506698fbed7c1f07ca628b93b43a0ab3fc4e18"},
    {"Traps_13", "", "2ea39aae35a1f92b0acc04da693f1db86f6e84a2237da10d7cc42e9cf1d04e1d", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Traps_13", "Traps_13.txt", "1ca2046406e695cc46506a747f78409522f80fd35cf918ad53e997991abcd0cb", "08020dcc1b3cb778ce1f0bc6b779a6869e0e4d3ef076b7fed5df8db7297aef5c"},
    {"Light_01", "", "0cb96779617e42cf0caaafcfab3bf8e40a8a713fc414a6b722e11ad076628027", "3c792f0f872932ccd565863becfa179530228a94952c4baf2ea65a96bb762d1d"},
    {"Light_02", "", "e3ce212e37bb2a0be15f6207389a40895dc9f1bd02e573ef383412b54ce22293", "1a8eca692978e253c70ee4f216314f25252851358f145e49a1c582884b6f072f"},
    {"Light_03", "", "bd8295f8c4bd668186870e4e3edc0bb49a4029b1155b8ded823168e420964431", "dfc9574008c98e13724b3b4c5c5598133474a9d8075e3b54bfbca53bb737996e"},
    {"Light_03", "Light_03.txt", "d1b3491d407e767154c6d01782f4d77ec226c2ccde7dc93075a562e69cc8a50d", "f1e01ceef48730a2f2c7ad57b21a209c5a8b03c47d63bf96445465d27ec7d1fd"},
    {"Items_05", "", "00d020980e0bf812745fbe868905996f080a127b9b4e43bffc48808f1a5776fd", "211db396abea1f3c2461b42c31e76f7375778c29f9ab786e074f11cb5edcfd7b"},
    {"Light_04", "", "ce4f6437af96feb399d92d07595e81eee8ef1decb182614b0aa2745e225639d8", "e025bbef0153d349eacb4a3935be45ff9cfcf8702b8b866dabc8065f43fc2c90"},
    {"Light_04", "Light_04.txt", "181a2a3a0bda14bac219c2892f45814a87e8483867e5adb5361722a6833bd16c", "23ba8c17fe535e95460a6410c25525f06d29edd5938fee3c19a5c7cee6ed525a"},
    {"Items_06", "", "fcfc2de12aafb9d8bb59a033f55fa13c01a0ceb977badf7c705481f63a91c212", "0d7d37e57cd228c19ec6d112f43e998ae819e1505d92457ca542fef8e4df54de"},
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
