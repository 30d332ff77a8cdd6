/*
 * Drives buttons, drag areas and their handlers through a loaded scene with scripted touches, then
 * compares colours, states and raised events with what a player should get. Each test fetches
 * components by scene path, queues input with Script, and steps the engine with RunFrames so that
 * the queued input plays. Frame numbers in a script count from the Script call, so every new
 * script starts again at a low number. Event handlers append to a list, which lets a test check
 * order as well as count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/AssetDatabase.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "input/HUI.h"
#include "tests/ui/framework/UiSceneTest.h"
#include "ui/framework/UI_Button.h"
#include "ui/framework/UI_Button_Moving.h"
#include "ui/framework/UI_ButtonHandler.h"
#include "ui/framework/UI_DragHandler.h"
#include "ui/framework/UI_NonDrawingEffect.h"

using Tolvan::UI::UI_Button;

namespace {

// Fixture over the scene in Buttons.json. The events list is never cleared within a test, so later
// checks count everything since Watch: three entries for one full press, six for two.
class ButtonsTest : public UiSceneTest {
 protected:
  void SetUp() override {
    Load("Buttons.json");
  }
  // Registers three handlers under the fixture's address as key, all writing to the same list. A
  // full press therefore reads down, up, click. Call it before the input is played, since earlier
  // events are not recorded.
  void Watch(UI_Button* button) {
    button->onButtonDown.Add(static_cast<const void*>(this), [this](UI_Button*) { events.push_back("down"); });
    button->onButtonUp.Add(static_cast<const void*>(this), [this](UI_Button*) { events.push_back("up"); });
    button->onClickEvent.Add(static_cast<const void*>(this), [this](UI_Button*) { events.push_back("click"); });
  }

  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(ButtonsTest, APushButtonShowsItsHeldAndDisabledColoursAndRaisesItsEvents) {
  auto* button = Get<UI_Button>("Canvas/Play");
  auto* background = Get<engine::Image>("Canvas/Play");
  auto* label = Get<engine::Text>("Canvas/Play/Label");
  auto* shadow = Get<engine::Shadow>("Canvas/Play");
  // The pointers are dereferenced below, so a path or component missing from the scene has to end
  // the test here.
  ASSERT_TRUE(button && background && label && shadow);
  Watch(button);
  engine::LogCapture log;
  // Held from frame 1 to frame 20 over the button's centre.
  Script("1 touch down 340 360\n20 touch up 340 360\n");
  // Frame 15 lies between the touch down at 1 and the lift at 20, so the button is still held for
  // these checks.
  engine.RunFrames(15);
  EXPECT_TRUE(button->GetPressing());
  EXPECT_EQ(events, Events{"down"});
  // No scheme given: the held colours are its own with 0.1 less alpha, and the shadow fades out.
  EXPECT_NEAR(background->color.a, 0.9f, 1e-3f);
  EXPECT_NEAR(background->color.b, 1.0f, 1e-3f);
  EXPECT_NEAR(label->color.a, 0.9f, 1e-3f);
  EXPECT_NEAR(shadow->effectColor.a, 0.0f, 1e-3f);
  // Ten more frames reach frame 25, five past the lift, which leaves time for the colours and the
  // shadow to return.
  engine.RunFrames(10);
  // The extra parentheses are needed: the macro would otherwise split its arguments at the commas
  // inside the braces.
  EXPECT_EQ(events, (Events{"down", "up", "click"}));
  EXPECT_FALSE(button->GetPressing());
  EXPECT_EQ(button->GetButtonState(), UI_Button::ButtonState::Released);
  EXPECT_NEAR(background->color.a, 1.0f, 1e-3f);
  EXPECT_NEAR(shadow->effectColor.a, 0.5f, 1e-3f);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(log.Contains("Press"));
  EXPECT_TRUE(log.Contains("Release"));
  EXPECT_TRUE(log.Contains("Click"));

  // Disabled: 0.2 less alpha, and a press does nothing at all, not even the sound.
  button->SetDisabled();
  EXPECT_FALSE(Get<engine::Button>("Canvas/Play")->interactable);
  Script("2 press Canvas/Play\n");
  engine.RunFrames(12);
  EXPECT_NEAR(background->color.a, 0.8f, 1e-3f);
  EXPECT_NEAR(shadow->effectColor.a, 0.0f, 1e-3f);
  // Still the three entries of the first press, as the disabled button added none.
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(Clicks(), 1);
  button->SetEnabled();
  Script("2 press Canvas/Play\n");
  engine.RunFrames(12);
  // Three old entries plus down, up and click from the press after enabling: the button works as
  // before.
  EXPECT_EQ(events.size(), 6u);
  EXPECT_NEAR(background->color.a, 1.0f, 1e-3f);
}

TEST_F(ButtonsTest, AButtonDisabledWhileHeldKeepsItsHeldColoursUntilSwitchedOff) {
  auto* button = Get<UI_Button>("Canvas/Play");
  Watch(button);
  Script("1 touch down 340 360\n4 touch up 340 360\n");
  // Two frames cover the press at frame 1. The lift at frame 4 then comes while the button is
  // already disabled, and it raises neither up nor click.
  engine.RunFrames(2);
  button->SetDisabled();
  engine.RunFrames(5);
  EXPECT_TRUE(button->GetPressing());
  EXPECT_EQ(events, Events{"down"});
  // Switching the object off is what drops the held flag that the ignored lift left set. The
  // disabled state survives it, so the button does not come back usable.
  button->sceneObject()->SetActive(false);
  button->sceneObject()->SetActive(true);
  EXPECT_FALSE(button->GetPressing());
  EXPECT_EQ(button->GetButtonState(), UI_Button::ButtonState::Disabled);
}

TEST_F(ButtonsTest, AToggleWithAColourAssetFlipsOnEachClickAndKeepsItsOwnScheme) {
  auto* toggle = Get<UI_Button>("Canvas/Sound");
  auto* background = Get<engine::Image>("Canvas/Sound");
  ASSERT_TRUE(toggle && background);
  Watch(toggle);
  // The asset's base colour replaces the image's white at creation.
  EXPECT_NEAR(background->color.r, 0.2f, 1e-5f);
  // One whole press changes the state once. The state stays Pressed after the finger has lifted,
  // where the push button goes back to Released, and blue drops from 1.0 to 0.6 until the second
  // press.
  Script("2 press Canvas/Sound\n");
  engine.RunFrames(14);
  EXPECT_EQ(toggle->GetButtonState(), UI_Button::ButtonState::Pressed);
  EXPECT_NEAR(background->color.b, 0.6f, 1e-3f);
  Script("2 press Canvas/Sound\n");
  engine.RunFrames(14);
  EXPECT_EQ(toggle->GetButtonState(), UI_Button::ButtonState::Released);
  EXPECT_NEAR(background->color.b, 1.0f, 1e-3f);
  EXPECT_EQ(events, (Events{"down", "up", "click", "down", "up", "click"}));

  // A toggle left pressed comes back released when switched off and on.
  toggle->SetPressed();
  toggle->sceneObject()->SetActive(false);
  toggle->sceneObject()->SetActive(true);
  EXPECT_EQ(toggle->GetButtonState(), UI_Button::ButtonState::Released);

  // Colours set on the button keep their alpha and leave the asset alone.
  toggle->SetBackgroundColor({1.0f, 0.0f, 0.0f, 0.0f}, false, false);
  EXPECT_EQ(background->color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
  // The cast gives null both for an asset that is not found and for one of another type. The
  // asset's red must still be 0.2 although the button's own is now 1.0.
  auto* scheme = dynamic_cast<const Tolvan::UI::UI_ButtonColors*>(
      engine::AssetDatabase::Get().Find("ui/colors/ButtonBlue.json"));
  ASSERT_NE(scheme, nullptr);
  EXPECT_NEAR(scheme->baseColors.backgroundColor.r, 0.2f, 1e-5f);
}

TEST_F(ButtonsTest, AnInvisibleHitAreaTakesDragsAndPressesForItsHandlers) {
  auto* handler = Get<UI_ButtonHandler>("Canvas/Pad");
  auto* drag = Get<UI_DragHandler>("Canvas/Pad");
  auto* animator = Get<engine::Animator>("Canvas/Pad");
  auto* area = Get<UI_NonDrawingEffect>("Canvas/Pad");
  ASSERT_TRUE(handler && drag && animator && area);
  EXPECT_EQ(handler->getPressed(), PressedType::Out);
  EXPECT_EQ(handler->getPointerEventData(), nullptr);
  // The area has no vertices to draw, yet the drag below still lands on it, as the pointer checks
  // show.
  EXPECT_TRUE(area->mesh().vertices.empty());
  Events drags;
  drag->onBeginDragEvent.Add(static_cast<const void*>(&drags), [&] { drags.push_back("begin"); });
  // A drag raises this event an unspecified number of times, so a run of them is stored as one
  // entry. Reading back() relies on the begin event having stored its entry first.
  drag->onDragEvent.Add(static_cast<const void*>(&drags), [&] {
    if (drags.back() != "drag") drags.push_back("drag");
  });
  drag->onEndDragEvent.Add(static_cast<const void*>(&drags), [&] { drags.push_back("end"); });
  engine::LogCapture log;
  // The drag starts at frame 2, so the first five frames stop in the middle of it and the next
  // five go past its end.
  Script("2 drag Canvas/Pad 100 0 5\n");
  engine.RunFrames(5);
  EXPECT_TRUE(drag->isDragging());
  EXPECT_TRUE(animator->GetBool("Scaled"));
  EXPECT_EQ(handler->getPressed(), PressedType::Press);
  EXPECT_TRUE(Tolvan::HUI::IsPointerOverUIObject());
  engine.RunFrames(5);
  EXPECT_EQ(drags, (Events{"begin", "drag", "end"}));
  EXPECT_FALSE(drag->isDragging());
  EXPECT_FALSE(animator->GetBool("Scaled"));
  // A lifted finger also leaves the rectangle, so the last notification is the exit.
  EXPECT_EQ(handler->getPressed(), PressedType::Out);
  // The drag handler keeps its last pointer data after the drag is over, so the end position can
  // still be read.
  ASSERT_NE(drag->getPointerEventData(), nullptr);
  EXPECT_NEAR(drag->getPointerEventData()->position.x, 1090.0f, 1.0f);
  EXPECT_TRUE(log.Contains("Begin Drag!"));
  EXPECT_TRUE(log.Contains("Dragging!"));
  EXPECT_TRUE(log.Contains("End Drag!"));
}

TEST_F(ButtonsTest, ADragCutShortBySwitchingOffReadsNotDraggingWhenBack) {
  auto* drag = Get<UI_DragHandler>("Canvas/Pad");
  Script("2 drag Canvas/Pad 100 0 8\n");
  engine.RunFrames(5);
  ASSERT_TRUE(drag->isDragging());
  // The object goes off while the drag is still running, so the flag has to be cleared by the
  // switch and not by a lifted finger.
  drag->sceneObject()->SetActive(false);
  drag->sceneObject()->SetActive(true);
  EXPECT_FALSE(drag->isDragging());
}

TEST_F(ButtonsTest, AMovingButtonSinksWhileHeldAndRisesWhenReleased) {
  auto* canvas = Find("Canvas");
  auto* o = engine::SceneObject::Create("Moving", canvas->transform());
  // Kept inactive while it is put together, so that the moving button becomes active only once its
  // distance and its list of parts are set.
  o->SetActive(false);
  o->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
  o->AddComponent<engine::Image>();
  o->AddComponent<engine::Button>();
  o->AddComponent<UI_ButtonHandler>();
  auto* part = engine::SceneObject::Create("Part", o->transform())->AddComponent<engine::RectTransform>();
  part->SetAnchoredPosition({30.0f, 0.0f});
  auto* moving = o->AddComponent<Tolvan::UI::UI_Button_Moving>();
  moving->moveDistance = 10.0f;
  moving->objectsToMove.emplace_back(part);
  o->SetActive(true);
  // Activation alone places the part at its raised position: x goes from 30 to 0 and y becomes the
  // move distance, 10.
  EXPECT_EQ(part->anchoredPosition(), glm::vec2(0.0f, 10.0f));
  // The moving button sits over the centre of the screen, where the toggle is too; it is the
  // later sibling and so in front.
  Script("1 touch down 640 360\n15 touch up 640 360\n");
  // Frame 12 falls within the hold from 1 to 15, with the part sunk from 10 to 0. Frame 24 is nine
  // frames after the lift, with the part back at 10.
  engine.RunFrames(12);
  EXPECT_NEAR(part->anchoredPosition().y, 0.0f, 1e-3f);
  engine.RunFrames(12);
  EXPECT_NEAR(part->anchoredPosition().y, 10.0f, 1e-3f);
  EXPECT_EQ(part->anchoredPosition().x, 0.0f);
}

}  // namespace
