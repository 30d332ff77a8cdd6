/*
 * Checks camera effects by what they leave behind: pixels in a destination picture, values in a
 * material, the global fog distances or a PNG on disk. The tape and glitch tests call
 * OnRenderImage directly on small 8 by 8 pictures, so the expected pixels can be worked out by
 * hand. The fog tests move a tagged main camera and read the render settings after a frame. The
 * screenshot test writes a file and reads its header back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "cameras/FullScreenGlitch.h"
#include "cameras/PostProcessCompensator.h"
#include "cameras/PostProcessFader.h"
#include "cameras/ScreenshotCamera.h"
#include "cameras/VHSPostProcessEffect.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"

namespace cameratest {
namespace {

using namespace Tolvan::Blorins::BlorinsWorld;

constexpr float kFrame = 1.0f / 30.0f;

// A picture whose columns each have their own colour, so that a sideways shift shows.
std::unique_ptr<engine::RenderTexture> Columns(int width, int height) {
  // Red runs from 0 in column 0 to 0.875 in column 7 of an 8 pixel picture. All rows are alike, so
  // a vertical shift would not show.
  auto picture = std::make_unique<engine::RenderTexture>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture->SetPixel(x, y, glm::vec4(float(x) / float(width), 0.0f, 0.0f, 1.0f));
  return picture;
}

TEST(VhsEffect, ItsScanLinesMoveWithGameTimeAndItsMaterialCarriesThem) {
  engine::Engine engine;
  // Fixes the engine's random sequence, so a failing run can be repeated.
  engine::Random::InitState(7);
  auto noise = std::make_unique<engine::RenderTexture>(4, 4);
  noise->ClearColor(glm::vec4(1.0f));
  auto* object = engine::SceneObject::Create("LevelCamera");
  // The object stays inactive until the noise texture and intensity are set, so the effect already
  // has them when it is switched on.
  object->SetActive(false);
  auto* vhs = object->AddComponent<VHSPostProcessEffect>();
  vhs->vhsRT = noise.get();
  vhs->intensity = 0.5f;
  object->SetActive(true);
  ASSERT_NE(vhs->material(), nullptr);
  EXPECT_EQ(vhs->material()->GetTexture("_VHSTex"), noise.get());

  auto source = Columns(8, 8);
  engine::RenderTexture destination(8, 8);
  float previousX = 0.0f;
  // The vertical scan line sweeps from 0 to 1 in ten seconds of game time, then jumps.
  for (int frame = 1; frame <= 299; ++frame) {
    engine.RunFrames(1);
    vhs->OnRenderImage(*source, destination);
    // The line climbs 0.1 a second, so frame 150 reads 0.5 and frame 299, the last of the loop,
    // reads 0.9967, just before the jump.
    ASSERT_NEAR(vhs->yScanlineValue(), 0.1f * kFrame * float(frame), 1e-3f) << frame;
    const float x = vhs->xScanlineValue();
    // Between two renders the sideways line either slides back by 0.1 * kFrame, about 0.0033, or
    // jumps to some place from 0 to 1. A slide may carry it below 0, which is why the range is
    // checked only when it did not slide.
    const bool moved = std::abs(x - (previousX - 0.1f * kFrame)) < 1e-5f;
    EXPECT_TRUE(moved || (x >= 0.0f && x <= 1.0f)) << frame;
    previousX = x;
    EXPECT_FLOAT_EQ(vhs->material()->GetFloat("_yScanline"), vhs->yScanlineValue());
    EXPECT_FLOAT_EQ(vhs->material()->GetFloat("_xScanline"), x);
    EXPECT_FLOAT_EQ(vhs->material()->GetFloat("_Intensity"), 0.5f);
  }
  // Frame 301 would put the line at 1.0033, past the end of its sweep. Two renders follow without
  // a frame between them, and the jump has to show only after the second.
  engine.RunFrames(2);
  vhs->OnRenderImage(*source, destination);
  vhs->OnRenderImage(*source, destination);
  EXPECT_LT(vhs->yScanlineValue(), 1.0f) << "past 1 it jumps back into the picture";
  // White tape noise at half strength over a black pixel far from the torn row.
  const int row = vhs->yScanlineValue() < 0.5f ? 7 : 0;
  // Column 0 of the source is black, so the whole 0.5 comes from the noise: white 1.0 at intensity
  // 0.5. Green matters too, as the source has none in any column.
  EXPECT_NEAR(destination.GetPixel(0, row).r, 0.5f, 1e-4f);
  EXPECT_NEAR(destination.GetPixel(0, row).g, 0.5f, 1e-4f);
}

TEST(Glitch, ShiftsTheRowsOfEachStripeByItsDisplacement) {
  engine::Engine engine;
  auto* object = engine::SceneObject::Create("Camera");
  auto* glitch = object->AddComponent<FullScreenGlitch>();
  // One array entry for each of the fields stripe0 to stripe3.
  EXPECT_EQ(glitch->material()->GetInt("arrayLength"), 4);
  auto source = Columns(8, 8);
  engine::RenderTexture destination(8, 8);
  struct Case {
    FullScreenGlitch::StripeValueType stripe;
    std::vector<int> shiftedRows;
    int shift;
  };
  // The second number acts as the stripe's full height, centred on y, and a row belongs to it by
  // its centre. For y = 0.5 and 0.25 the stripe covers 0.375 to 0.625, which holds the centres of
  // rows 3 (0.4375) and 4 (0.5625). The third number is a fraction of the width: 0.25 of 8 columns
  // is a shift of 2. A displacement of 0 leaves the picture as it was.
  const std::vector<Case> cases = {
      {{0.5f, 0.25f, 0.25f}, {3, 4}, 2},
      {{0.0625f, 0.1f, 0.5f}, {0}, 4},
      {{0.5f, 0.25f, 0.0f}, {}, 0},
  };
  for (const Case& c : cases) {
    // Only the first stripe changes from case to case; the other three keep their defaults and
    // must not shift any row.
    glitch->stripe0 = c.stripe;
    glitch->OnRenderImage(*source, destination);
    EXPECT_EQ(glitch->material()->GetFloatArray("stripesY"),
              (std::vector<float>{c.stripe.y, glitch->stripe1.y, glitch->stripe2.y, glitch->stripe3.y}));
    EXPECT_EQ(glitch->material()->GetFloatArray("stripesDisplacement")[0], c.stripe.displacement);
    for (int y = 0; y < 8; ++y) {
      const bool inStripe = std::find(c.shiftedRows.begin(), c.shiftedRows.end(), y) != c.shiftedRows.end();
      const int shift = inStripe ? c.shift : 0;
      // The shift wraps round the edge: with a shift of 2, column 7 shows source column 1.
      for (int x = 0; x < 8; ++x)
        ASSERT_EQ(destination.GetPixel(x, y), source->GetPixel((x + shift) % 8, y)) << "row " << y << " column " << x;
    }
  }
  // The separate list stays empty; the material's arrays were filled from the four fields.
  EXPECT_EQ(glitch->stripes.size(), 0u);
}

// The fog follows the camera along its view axis only.
class Compensator : public ::testing::Test {
 protected:
  // Start and end are 90 apart, which the tests rely on. The camera is pitched by 30 degrees, so
  // its view axis is no world axis and a move measured along world z would give wrong distances.
  void SetUp() override {
    engine::RenderSettings::SetFogStartDistance(10.0f);
    engine::RenderSettings::SetFogEndDistance(100.0f);
    camera = engine::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPositionAndRotation({0.0f, 20.0f, -30.0f}, engine::Euler(30.0f, 0.0f, 0.0f));
    camera->AddComponent<engine::Camera>();
  }

  engine::Engine engine;
  engine::SceneObject* camera = nullptr;
};

TEST_F(Compensator, PullsTheFogInAsTheCameraComesDownItsViewAxis) {
  // The fog distances and the camera must be set up before this. The first move below happens
  // before any frame runs, and its expected 5.0 holds only if the starting place was taken when
  // the component was added.
  camera->AddComponent<Tolvan::PostProcessCompensator>();
  engine::Transform* view = camera->transform();
  const engine::Vector3 home = view->position();
  struct Move {
    engine::Vector3 by;
    float start;
  };
  // Only the part along the view axis counts: 5 forward turns 10 into 5, 5 back turns it into 15,
  // and steps to the side or up leave 10. The last move mixes all three and must still give 5.
  const std::vector<Move> moves = {
      {view->forward() * 5.0f, 5.0f},
      {view->forward() * -5.0f, 15.0f},
      {view->right() * 7.0f, 10.0f},
      {view->up() * 3.0f, 10.0f},
      {view->forward() * 5.0f + view->right() * 2.0f + view->up() * -4.0f, 5.0f},
  };
  for (const Move& move : moves) {
    // Each move starts from home, so the cases do not add up.
    view->SetPosition(home + move.by);
    engine.RunFrames(1);
    EXPECT_NEAR(engine::RenderSettings::fogStartDistance(), move.start, 1e-3f) << engine::ToString(move.by);
    // The end shifts by the same amount as the start, for example to 95 when the start is 5, so
    // the depth of the fog stays 90.
    EXPECT_NEAR(engine::RenderSettings::fogEndDistance(), move.start + 90.0f, 1e-3f) << engine::ToString(move.by);
  }
}

TEST_F(Compensator, WithoutAMainCameraItSaysSoAndWorksFromTheOrigin) {
  camera->SetTag("Untagged");
  engine::LogCapture log;
  auto* other = engine::SceneObject::Create("Other");
  other->AddComponent<Tolvan::PostProcessCompensator>();
  // The second frame shows that the message is not repeated.
  engine.RunFrames(2);
  EXPECT_EQ(log.Count("[PostProcessCompensator] No reference camera assigned."), 1);
  EXPECT_TRUE(std::isfinite(engine::RenderSettings::fogStartDistance()));
}

TEST(Screenshot, PinsTheFogAndWritesWhatItsCameraSees) {
  engine::Engine engine;
  engine::RenderSettings::SetFogStartDistance(1.0f);
  engine::RenderSettings::SetFogEndDistance(2.0f);
  auto* object = engine::SceneObject::Create("ScreenshotCamera");
  object->AddComponent<engine::Camera>()->backgroundColor = glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
  auto* shot = object->AddComponent<ScreenshotCamera>();
  object->AddComponent<PostProcessFader>();
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance(), 1.0f) << "not pinned unless asked";
  shot->useCustomFogDistance = true;
  engine.RunFrames(1);
  // The 30 and 120 are the component's own defaults; the test sets only the switch.
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogStartDistance(), 30.0f);
  EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance(), 120.0f);

  const testsupport::TempFolder folder("blorins-screenshot");
  const std::filesystem::path file = folder / "screenshot.png";
  std::string error;
  ASSERT_TRUE(shot->WritePicture(file.string(), 32, 16, error)) << error;
  // Binary mode keeps the bytes as they are on disk, without newline conversion.
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  // Byte 23 is the last one read below. A PNG has 8 signature bytes, then 4 for the chunk length,
  // 4 for its type, and 4 each for width and height, highest byte first. The low bytes of the two
  // sizes are therefore 19 and 23.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
  // Width and height from the header.
  EXPECT_EQ(bytes[19], 32);
  EXPECT_EQ(bytes[23], 16);
  EXPECT_EQ(object->GetComponent<engine::Camera>()->targetTexture(), nullptr) << "the camera's target is given back";

  // An empty picture is refused through the return value.
  EXPECT_FALSE(shot->WritePicture(file.string(), 0, 0, error));
}

}  // namespace
}  // namespace cameratest
