#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/ui/framework/UiSceneTest.h"
#include "ui/framework/UI_SidePanel.h"
#include "ui/framework/UI_SwipeVectors.h"

using namespace Tolvan::UI;

namespace {

// A swipe area in the middle of a 1280 x 720 screen (x 340 to 940, y 160 to 560), a small second
// area at the top right, and a left and a right drawer 600 wide that both follow the first area.
class SidePanelTest : public UiSceneTest {
 protected:
  void SetUp() override {
    Load("Drawer.json");
    area = Get<UI_SwipeVectors>("Canvas/Area");
    other = Get<UI_SwipeVectors>("Canvas/Other");
    left = Get<UI_SidePanel>("Canvas/LeftDrawer");
    right = Get<UI_SidePanel>("Canvas/RightDrawer");
    area->onDragHorizontalEvent.Add(this, [this](float d) { drags.push_back(d); });
    area->onSwipeLengthEvent.Add(this, [this](float d) { swipes.push_back(d); });
    engine.RunFrames(1);
  }

  UI_SwipeVectors* area = nullptr;
  UI_SwipeVectors* other = nullptr;
  UI_SidePanel* left = nullptr;
  UI_SidePanel* right = nullptr;
  std::vector<float> drags, swipes;
};

TEST_F(SidePanelTest, APressBecomesADragOnlyBeyondTheThreshold) {
  struct Case {
    const char* name;
    float toX, toY;
    size_t drags;
    float swipe;
  } cases[] = {{"tap", 640, 360, 0, 0.0f}, {"exactly 50", 690, 360, 0, 50.0f}, {"50.5", 690.5f, 360, 1, 50.5f}};
  for (const Case& c : cases) {
    drags.clear();
    swipes.clear();
    Script("1 touch down 640 360\n2 touch move " + std::to_string(c.toX) + " " + std::to_string(c.toY) +
           "\n3 touch up " + std::to_string(c.toX) + " " + std::to_string(c.toY) + "\n");
    engine.RunFrames(5);
    EXPECT_EQ(drags.size(), c.drags) << c.name;
    ASSERT_EQ(swipes.size(), 1u) << c.name;
    EXPECT_NEAR(swipes[0], c.swipe, 1e-3f) << c.name;
    EXPECT_FALSE(area->IsDragging());
  }
}

TEST_F(SidePanelTest, LeavingTheAreaNearTheStartEndsThePressAndAFarDragGoesOnAnywhere) {
  // 40 px from the start but outside the area: the press ends at once.
  Script("1 touch down 345 360\n2 touch move 305 360\n3 touch move 200 360\n4 touch up 200 360\n");
  engine.RunFrames(6);
  EXPECT_TRUE(drags.empty());
  EXPECT_EQ(swipes.size(), 1u);
  swipes.clear();
  // Beyond the threshold first: the drag follows the finger out of the area.
  Script("1 touch down 400 360\n2 touch move 460 360\n3 touch move 100 360\n4 touch up 100 360\n");
  engine.RunFrames(6);
  ASSERT_EQ(drags.size(), 2u);
  EXPECT_FLOAT_EQ(drags[1], -300.0f);
  EXPECT_EQ(swipes.size(), 1u);
}

TEST_F(SidePanelTest, ALoggingAreaWritesItsVectorsInTheEngineForm) {
  area->showLogs = true;
  engine::LogCapture log;
  Script("1 touch down 640 360\n2 touch move 700 360\n3 touch up 700 360\n");
  engine.RunFrames(5);
  EXPECT_TRUE(log.Contains("Swipe Vectors: Pointer Down: (640.00, 360.00)")) << log.Text();
  EXPECT_TRUE(log.Contains("Dragging: 60")) << log.Text();
  EXPECT_TRUE(log.Contains("Swipe Vectors: Pointer Up: (700.00, 360.00) | Distance Vector: (60.00, 0.00)")) << log.Text();
  EXPECT_FALSE(log.Contains("000000")) << log.Text();
}

TEST_F(SidePanelTest, DetectorsShareOneStart) {
  Script("1 touch down 640 360\n");
  engine.RunFrames(2);
  EXPECT_EQ(UI_SwipeVectors::GetInitialTouchPosition(), glm::vec2(640, 360));
  Script("1 touch up 640 360\n2 touch down 1140 660\n");
  engine.RunFrames(3);
  // The press on the other area moved the start that the first one reads.
  EXPECT_EQ(area->GetInitialTouchPosition(), glm::vec2(1140, 660));
  Script("1 touch up 1140 660\n");
  engine.RunFrames(2);
}

TEST_F(SidePanelTest, ALeftDrawerFollowsADragAndOpensOnALongSwipe) {
  EXPECT_FLOAT_EQ(left->GetPivot(), 1.0f);
  EXPECT_FLOAT_EQ(right->GetPivot(), 0.0f);
  std::vector<bool> toggles;
  left->onSidePanelToggled.Add(this, [&toggles](bool open) { toggles.push_back(open); });
  Script("1 touch down 400 360\n2 touch move 700 360\n");
  engine.RunFrames(4);
  EXPECT_FLOAT_EQ(left->GetPivot(), 0.5f);
  // A closed right drawer does not follow a drag to the right.
  EXPECT_FLOAT_EQ(right->GetPivot(), 0.0f);
  Script("1 touch up 700 360\n");
  engine.RunFrames(2);
  EXPECT_TRUE(left->IsOpen());
  EXPECT_EQ(toggles, std::vector<bool>{true});
  EXPECT_FALSE(right->IsOpen());
  engine.RunFrames(60);
  EXPECT_NEAR(left->GetPivot(), 0.0f, 1e-3f);
  // A short swipe back changes nothing; a long one closes.
  Script("1 touch down 700 360\n2 touch move 600 360\n3 touch up 600 360\n");
  engine.RunFrames(5);
  EXPECT_TRUE(left->IsOpen());
  Script("1 touch down 700 360\n2 touch move 400 360\n3 touch up 400 360\n");
  engine.RunFrames(5);
  EXPECT_FALSE(left->IsOpen());
  EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
}

TEST_F(SidePanelTest, TheFlapTogglesExceptDuringADrag) {
  left->OnFlapButtonClick();
  EXPECT_TRUE(left->IsOpen());
  Script("1 touch down 400 360\n2 touch move 300 360\n");
  engine.RunFrames(3);
  ASSERT_TRUE(area->IsDragging());
  left->OnFlapButtonClick();
  EXPECT_TRUE(left->IsOpen());
  Script("1 touch up 300 360\n");
  engine.RunFrames(2);
}

}  // namespace
