/*
 * Checks a tab group that keeps one tab pressed and cross-fades to the page of the same index, and
 * a positioner that lays buttons out in a row or column. The group tests switch tabs by scripted
 * press or direct call, run a few frames, and read button states, page alphas and the reported
 * indices. The layout test builds its own rows under the loaded canvas instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Reflector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/framework/UiSceneTest.h"
#include "ui/framework/FadeUI.h"
#include "ui/framework/UI_Button.h"
#include "ui/framework/UI_ButtonPositioner.h"
#include "ui/framework/UI_ToggleGroup.h"
#include "ui/framework/UI_ToggleGroupContent.h"

using namespace Tolvan::UI;

namespace {

class ToggleGroupTest : public UiSceneTest {
 protected:
  void SetUp() override {
    Load("Tabs.json");
    group = Get<UI_ToggleGroup>("Canvas/Tabs");
    group->onButtonGroupPressEvent.Add(static_cast<const void*>(this), [this](int i) { reports.push_back(i); });
    engine.RunFrames(1);
  }
  engine::SceneObject* Page(int i) {
    // Pages are found by child order, so the order under Pages has to match the tab indices.
    return Find("Canvas/Pages")->transform()->GetChild(i)->sceneObject();
  }
  float PageAlpha(int i) { return Page(i)->GetComponent<engine::CanvasGroup>()->alpha; }
  UI_Button* Tab(int i) { return Get<UI_Button>("Canvas/Tabs/Tab" + std::to_string(i)); }

  UI_ToggleGroup* group = nullptr;
  std::vector<int> reports;
};

TEST_F(ToggleGroupTest, ClickingATabPressesItAndCrossFadesToItsPage) {
  // Without the fade the page is fully visible at once, with no frame run. This call is also the 0
  // that comes first in the reports below.
  group->SetActiveButtonAndContent(0, false);
  EXPECT_TRUE(Page(0)->activeSelf());
  EXPECT_FALSE(Page(1)->activeSelf());
  EXPECT_FLOAT_EQ(PageAlpha(0), 1.0f);
  Script("1 press Canvas/Tabs/Tab1\n");
  engine.RunFrames(3);
  EXPECT_EQ(group->GetActiveIndex(), 1);
  EXPECT_EQ(Tab(1)->GetButtonState(), UI_Button::ButtonState::Pressed);
  EXPECT_EQ(Tab(0)->GetButtonState(), UI_Button::ButtonState::Released);
  // The old page fades out first; then only the new page is on and fades in.
  EXPECT_TRUE(Page(0)->activeSelf());
  // Three frames in, the press has been handled but the fade-out is still under way, so the old
  // page is on and partly transparent.
  EXPECT_LT(PageAlpha(0), 1.0f);
  // Each half of the cross-fade gets 16 frames: by frame 19 the pages have changed over, by frame
  // 35 the new one is opaque.
  engine.RunFrames(16);
  EXPECT_FALSE(Page(0)->activeSelf());
  EXPECT_TRUE(Page(1)->activeSelf());
  engine.RunFrames(16);
  EXPECT_FLOAT_EQ(PageAlpha(1), 1.0f);
  EXPECT_EQ(reports, (std::vector<int>{0, 1}));
  // The click's own sound is stopped by the group and played once more: two plays.
  EXPECT_EQ(Clicks(), 2);

  // The active tab again: its page is forced visible and the same index reported again.
  Script("1 press Canvas/Tabs/Tab1\n");
  engine.RunFrames(3);
  EXPECT_EQ(reports.back(), 1);
  EXPECT_EQ(Tab(1)->GetButtonState(), UI_Button::ButtonState::Pressed);
  EXPECT_FLOAT_EQ(PageAlpha(1), 1.0f);
}

TEST_F(ToggleGroupTest, AThirdTabDuringASwitchSkipsTheSecondPage) {
  group->SetActiveButtonAndContent(0, false);
  group->SetActiveButtonAndContent(1, true);
  engine.RunFrames(3);
  group->SetActiveButtonAndContent(2, true);
  // Checked without running a frame: the call itself ends the fade-out of page 0, drops the
  // waiting page 1 and switches page 2 on.
  EXPECT_FALSE(Page(0)->activeSelf());
  EXPECT_FALSE(Page(1)->activeSelf());
  EXPECT_TRUE(Page(2)->activeSelf());
  engine.RunFrames(20);
  EXPECT_FLOAT_EQ(PageAlpha(2), 1.0f);
  EXPECT_FALSE(Page(1)->activeSelf());
}

TEST_F(ToggleGroupTest, NoActiveIndexReleasesEveryTabAndHidesEveryPage) {
  group->SetActiveButtonAndContent(-1, false);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Tab(i)->GetButtonState(), UI_Button::ButtonState::Released);
    EXPECT_FALSE(Page(i)->activeSelf());
  }
  // The -1 goes out to listeners like any other index, so a handler must not use it unchecked to
  // pick a page.
  EXPECT_EQ(reports.back(), -1);
}

TEST_F(ToggleGroupTest, AButtonRowLaysItsSwitchedOnButtonsOut) {
  // The fixture's centred row of three, 200 apart.
  EXPECT_EQ(Get<engine::RectTransform>("Canvas/Tabs/Tab0")->anchoredPosition(), glm::vec2(-200, 0));
  EXPECT_EQ(Get<engine::RectTransform>("Canvas/Tabs/Tab2")->anchoredPosition(), glm::vec2(200, 0));

  // Orientation 0 runs along x, 1 down y. Position 0 centres the row on the origin, 1 starts it
  // there, and 2 ends it there, inset by half a button: with 60 x 40 buttons 100 apart, {0, 1}
  // starts at x 30 and {1, 2} ends at y 20. The switched-off button takes no place; counting four
  // would start the centred row at -150 instead of -100.
  struct Case {
    int orientation, position;
    std::vector<glm::vec2> expected;  // the switched-on buttons; the last button is off
  };
  const Case cases[] = {
      {0, 0, {{-100, 0}, {0, 0}, {100, 0}}},
      {1, 1, {{0, -20}, {0, -120}, {0, -220}}},
      {0, 1, {{30, 0}, {130, 0}, {230, 0}}},
      {0, 2, {{-230, 0}, {-130, 0}, {-30, 0}}},
      {1, 2, {{0, 220}, {0, 120}, {0, 20}}},
  };
  for (const Case& c : cases) {
    auto* row = engine::SceneObject::Create("Row", Find("Canvas")->transform());
    // The row stays off until its buttons exist and the positioner has its fields, so the layout
    // sees the finished row.
    row->SetActive(false);
    row->AddComponent<engine::RectTransform>()->SetSizeDelta({600, 600});
    std::vector<engine::RectTransform*> rects;
    for (int i = 0; i < 4; ++i) {
      auto* b = engine::SceneObject::Create("B", row->transform());
      auto* r = b->AddComponent<engine::RectTransform>();
      r->SetSizeDelta({60, 40});
      // An arbitrary mark: the switched-off button must still have it after the layout.
      r->SetAnchoredPosition({7, 7});
      b->AddComponent<UI_Button>();
      rects.push_back(r);
    }
    rects.back()->sceneObject()->SetActive(false);
    nlohmann::json fields = {{"orientation", c.orientation}, {"position", c.position}, {"distance", 100}};
    engine::Reflector reader(engine::Reflector::Mode::Read, fields, nullptr);
    // Reflect is called without an object, so the target has to be set first.
    reader.SetTarget(row->AddComponent<UI_ButtonPositioner>());
    UI_ButtonPositioner::Reflect(reader);
    row->SetActive(true);
    engine.RunFrames(1);
    for (size_t k = 0; k < c.expected.size(); ++k)
      EXPECT_EQ(rects[k]->anchoredPosition(), c.expected[k]) << c.orientation << " " << c.position << " " << k;
    EXPECT_EQ(rects.back()->anchoredPosition(), glm::vec2(7, 7));
    // Removed at once, so that no row is left under the canvas when the next case builds its own.
    engine::Object::DestroyImmediate(row);
  }
}

}  // namespace
