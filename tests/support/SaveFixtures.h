#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The reference save files of tests/fixtures/save, the records they hold, and the cipher vectors of
// tests/fixtures/cipher.json: one copy for every test of the save chain and of the ciphers.
namespace testsupport {

// The pass phrase of the reference save files.
inline constexpr const char* kPass = "abc123";

inline constexpr const char* kHeaderJson = R"({"magic":15899,"version":0,"flags":0,"devVersion":0,"reserved":0})";
// The record of save-fresh.dat.
inline constexpr const char* kFreshJson =
    R"({"_tutorialsCompleted":[],"unlockedProps":[],"blorins":[],"levelStatus":[],"worldStatus":[],)"
    R"("userStats":{"hubTutorialStatus":[false,false],)"
    R"("inGameTutorialStatus":[false,false,false,false,false,false,false,false,false]}})";
// The record of save-progress.dat.
inline constexpr const char* kProgressJson =
    R"({"_tutorialsCompleted":[],"unlockedProps":[1234567,-987654],"blorins":[{"_blorinDNA":{"_shape":1,)"
    R"("_family":2,"_dayTranche":0,"_globalZone":0,"_pupValue":3,"_adultValue1":1,"_adultValue2":0},)"
    R"("_propsAssetIds":[0,1234567,0]}],"levelStatus":[{"worldID":5,"levelID":0,"score":337,"seeds":2,)"
    R"("blorins":5}],"worldStatus":[{"worldID":5,"score":337}],"userStats":{"hubTutorialStatus":[true,false],)"
    R"("inGameTutorialStatus":[true,false,false,false,false,false,false,false,false]}})";

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A reference save file: save-fresh.dat, save-progress.dat or save-newer.dat.
inline std::vector<std::uint8_t> SaveFixture(const std::string& name) {
  return ReadBytes(std::filesystem::path(BLORINS_SOURCE_DIR) / "tests" / "fixtures" / "save" / name);
}

inline nlohmann::json CipherVectors() {
  std::ifstream in(std::filesystem::path(BLORINS_SOURCE_DIR) / "tests" / "fixtures" / "cipher.json");
  return nlohmann::json::parse(in);
}

}  // namespace testsupport
