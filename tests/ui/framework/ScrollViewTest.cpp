/*
 * Drives a snapping carousel with scripted drags, presses and direct calls, then checks where its
 * children come to rest. Every test builds on the fixture, which loads the scene, collects the
 * reported indices and runs two frames before any offset is read. Scripts act only while frames
 * run, so each is followed by a run long enough for the glide.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Selectable.h"
#include "tests/ui/framework/UiSceneTest.h"
#include "ui/framework/UI_ScrollViewBase.h"

using Tolvan::UI::UI_ScrollViewBase;

namespace {

class ScrollViewTest : public UiSceneTest {
 protected:
  void SetUp() override {
    Load("Carousel.json");
    view = Get<UI_ScrollViewBase>("Canvas/Carousel");
    // Added before the first frames, so an index reported while the view starts up is collected
    // too.
    view->onSnapIndexChange.Add(static_cast<const void*>(this), [this](int i) { reports.push_back(i); });
    engine.RunFrames(2);
  }
  // A child's centre relative to the snap point, the carousel's centre at x 640.
  float Offset(int i) { return Find("Canvas/Carousel/Content/Item" + std::to_string(i))->transform()->position().x - 640.0f; }
  bool Arrow(const char* side) { return Get<engine::Animator>("Canvas/Arrows")->GetBool(side); }

  UI_ScrollViewBase* view = nullptr;
  std::vector<int> reports;
};

TEST_F(ScrollViewTest, TheContentIsPaddedSoThatTheFirstChildSitsOnTheSnapPoint) {
  EXPECT_NEAR(Offset(0), 0.0f, 0.01f);
  // Four steps of 100 put child 4 at 400.
  EXPECT_NEAR(Offset(4), 400.0f, 0.01f);
  EXPECT_FALSE(Arrow("Left"));
  EXPECT_TRUE(Arrow("Right"));
}

TEST_F(ScrollViewTest, AShortSwipeMovesOnByOneChildAndTheContentGlidesThere) {
  // Left by a little less than half a child: the child it brings in counts a fifth.
  Script("1 drag Canvas/Carousel -40 0 4\n");
  engine.RunFrames(4);
  EXPECT_LE(Offset(0), -20.0f);
  // The glide needs these further frames; the check after it allows half a pixel.
  engine.RunFrames(60);
  EXPECT_EQ(view->GetSnapIndex(), 1);
  EXPECT_EQ(reports.back(), 1);
  EXPECT_NEAR(Offset(1), 0.0f, 0.5f);
  // A swipe to the right brings the first child back.
  Script("1 drag Canvas/Carousel 40 0 4\n");
  engine.RunFrames(64);
  EXPECT_EQ(view->GetSnapIndex(), 0);
  EXPECT_NEAR(Offset(0), 0.0f, 0.5f);
}

TEST_F(ScrollViewTest, ThePressWithoutMovementIsNoDragAndLeavesTheIndex) {
  Script("1 press Canvas/Carousel\n");
  engine.RunFrames(10);
  EXPECT_EQ(view->GetSnapIndex(), 0);
  // A report of index 0 is allowed, a change to another index is not.
  EXPECT_TRUE(reports.empty() || reports.back() == 0);
}

TEST_F(ScrollViewTest, TheArrowsStepTheIndexAndShowWhereMoreContentIs) {
  Script("1 press Canvas/Right\n3 press Canvas/Right\n");
  engine.RunFrames(60);
  EXPECT_EQ(view->GetSnapIndex(), 2);
  EXPECT_NEAR(Offset(2), 0.0f, 0.5f);
  EXPECT_TRUE(Arrow("Left"));
  EXPECT_TRUE(Arrow("Right"));
  view->SetPositionToSnapIndex(4);
  view->RefreshContent();
  // No frame runs in between, so this call places the content directly instead of gliding.
  EXPECT_NEAR(Offset(4), 0.0f, 0.01f);
  EXPECT_FALSE(Arrow("Right"));
  EXPECT_FALSE(Get<engine::Button>("Canvas/Right")->interactable);
}

TEST_F(ScrollViewTest, TheSnapIndexIsClampedToTheChildren) {
  const struct {
    int asked, stored;
  } cases[] = {{7, 4}, {-2, 0}, {3, 3}};
  // Stored values run 4, 0, 3, each unlike the one before, so a stale report cannot pass.
  for (auto c : cases) {
    view->SetSnapIndex(c.asked);
    EXPECT_EQ(view->GetSnapIndex(), c.stored);
    EXPECT_EQ(reports.back(), c.stored);
  }
}

TEST_F(ScrollViewTest, EnablingTheViewPutsTheContentOnTheIndexAtTheEndOfThatFrame) {
  view->SetSnapIndex(3);
  view->sceneObject()->SetActive(false);
  view->sceneObject()->SetActive(true);
  engine.RunFrames(1);
  EXPECT_NEAR(Offset(3), 0.0f, 0.01f);
}

}  // namespace
