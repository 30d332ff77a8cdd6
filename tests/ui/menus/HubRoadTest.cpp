#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/render/Texture2D.h"
#include "progress/SaveDataBlorinsWorld.h"
#include "progress/SaveFileCodec.h"
#include "progress/SavePassPhrase.h"
#include "tests/support/EnvironmentGuard.h"

namespace {

using Record = ::Tolvan::Blorins::BlorinsWorld::SaveData::V0::SaveDataBlorinsWorld;

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The input script kept in content/input: from the boot through the world select into the hub
// scene, a hat unlocked and fitted, a selfie taken and shared, and back to the menu scene.
TEST(HubRoad, TheBootLeadsIntoTheHubWhereAPropIsFittedAndASelfieShared) {
  EnvironmentGuard passPhraseGuard(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable);
  ::setenv(::Tolvan::SaveData::SavePassPhrase::kEnvironmentVariable, "hub-road", 1);
  std::string pattern = (std::filesystem::temp_directory_path() / "blorins-hubroad-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  const std::filesystem::path script = std::filesystem::path(BLORINS_FIXTURES) / "../../content/input/HubRoad.txt";
  std::ostringstream out, err;
  const int code = blorins::RunnerMain(
      {"run", "Boot", "--data-dir", folder.string(), "--frames", "650", "--input", script.string()}, out, err);
  const std::string text = out.str();
  EXPECT_EQ(code, blorins::kExitOk) << err.str();
  EXPECT_EQ(err.str().find("no UI element"), std::string::npos) << err.str();
  size_t at = 0;
  // The screens of the menu scene, then of the hub scene, and the run ends back in the menu scene.
  for (const char* step : {"Welcome -> Worlds", "Hub -> Blorin", "Blorin -> Props", "Props -> Blorin",
                           "Blorin -> Photo", "Photo -> Blorin", "Blorin -> Hub", "in scene 'Menu'"}) {
    at = text.find(step, at);
    EXPECT_NE(at, std::string::npos) << step << "\n" << text;
  }

  // The selfie: JPEG bytes in the cache folder of the data folder.
  const std::vector<std::uint8_t> jpeg = Bytes(folder / "cache" / "shared img.png");
  ASSERT_GT(jpeg.size(), 2u);
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);
  std::string error;
  const auto photo = engine::Texture2D::Decode(jpeg, error);
  ASSERT_TRUE(photo) << error;
  // Beside the creature the photo shows the front camera's colour bars, pure colours, and none
  // of the hub's scenery.
  for (const int y : {4, photo->height() / 2, photo->height() - 5})
    for (const int x : {photo->width() / 20, photo->width() * 19 / 20}) {
      const glm::vec4 c = photo->GetPixel(x, y);
      for (const float channel : {c.r, c.g, c.b})
        EXPECT_TRUE(channel < 0.2f || channel > 0.8f) << x << "," << y << ": " << c.r << " " << c.g << " " << c.b;
    }

  // The hat is unlocked and worn by the stored creature.
  const auto saved = ::Tolvan::SaveData::SaveFileCodec("hub-road").Decode<Record>(Bytes(folder / "save.dat"));
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(saved.report.Loaded()) << saved.report.detail;
  ASSERT_EQ(saved.record->unlockedProps.size(), 1u);
  ASSERT_EQ(saved.record->blorins.size(), 1u);
  EXPECT_EQ(saved.record->blorins[0]._propsAssetIds[0], saved.record->unlockedProps[0]);
}

}  // namespace
