/*
 * Builds small scenes in code and drives the on-screen trap controls with scripted fingers, tilts
 * and shakes. In the main fixture, Build puts together the assets, session, UI and level; the
 * control panel then makes widgets for the traps' controls, and recording traps note what those
 * send. Tests queue input for coming frames, run the engine and compare the recorded lists. The
 * same fixture covers pausing, fast-forward and vibration. A second fixture sets a creature before
 * a camera and taps it through a full-screen touch area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/LevelRig.h"
#include "engine/core/Core.h"
#include "engine/animation/Animator.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/Template.h"
#include "engine/input/InputState.h"
#include "engine/math/Rotation.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/DontDestroy.h"
#include "framework/core/NonPersistentSingleton.h"
#include "framework/core/TimeScaler.h"
#include "framework/platform/AndroidSinglePlayerNativeUtils.h"
#include "framework/platform/NativePluginHost.h"
#include "level/PlayingSubstate.h"
#include "creatures/PathFinder.h"
#include "genome/ProceduralBase.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsLevel.h"
#include "level/GameSessionSinglePlayer.h"
#include "level/GameState.h"
#include "level/GameSubstates.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"
#include "level/LevelSpace.h"
#include "progress/World.h"
#include "progress/WorldServer.h"
#include "traps/base/PlayerColors.h"
#include "traps/base/Trap.h"
#include "traps/controls/LevelControls.h"
#include "ui/SP_UI_DeviceFeedback.h"
#include "ui/SP_UI_GameButtons.h"
#include "ui/SP_UI_InGame.h"
#include "ui/SP_UI_TouchScreen.h"
#include "ui/UI_PauseScreen.h"
#include "ui/controls/SP_UI_InGame_ControlAccel.h"
#include "ui/controls/SP_UI_InGame_ControlGyroToggle.h"
#include "ui/controls/SP_UI_InGame_ControlRotate.h"
#include "ui/controls/SP_UI_InGame_ControlSlide.h"
#include "ui/controls/SP_UI_InGame_ControlSpeed.h"
#include "ui/controls/SP_UI_InGame_ControlSwipe.h"
#include "ui/controls/SP_UI_InGame_ControlTap.h"
#include "ui/controls/SP_UI_TrapControls.h"
#include "ui/framework/UI_ButtonHandler.h"
#include "ui/framework/UI_DragHandler.h"

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI;

// Stands in for the playing state and keeps the fast-forward calls it gets, in order.
class PlainSubstate : public GameSubstate {
  ENGINE_TYPE(PlainSubstate, GameSubstate)

 public:
  void TimeFasterEvent(bool how) override { fastForward.push_back(how); }
  std::vector<bool> fastForward;
};

// A trap that writes down each record its control hands it.
class RecordingTrap : public Trap {
  ENGINE_TYPE(RecordingTrap, Trap)

 public:
  void OnTapChanged(const MsgEvtTapChanged& d) override { Note("tap " + std::to_string(d.justPressed)); }
  // The whole record is kept, since the tests look at its delta and pressed fields and not just at
  // its arrival.
  void OnWheelSpun(const MsgEvtWheelSpun& d) override {
    wheel.push_back(d);
    Note("spin");
  }
  void OnSpringManipulated(const MsgEvtSpringManipulated& d) override {
    springs.push_back(d);
    Note("spring");
  }
  void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& d) override { Note("turn " + std::to_string(d.direction)); }
  void OnAccelerometerAngularVelocityChanged(const MsgEvtAccelGyroAngularVelocityChanged& d) override {
    shakes.push_back(d);
    Note("shake");
  }
  void OnSwipeMoved(const MsgEvtSwipeMoved& d) override { Note("swipe " + std::to_string(d.direction)); }
  void OnGyroToggleChanged(const MsgEvtGyroToggleChanged& d) override { Note("toggle " + std::to_string(d.direction)); }

  // The records of kinds sent on input only, in order.
  std::vector<std::string> events;
  // These three lists hold full records in order of arrival; tests clear the slider lists to look
  // at one gesture alone.
  std::vector<MsgEvtWheelSpun> wheel;
  std::vector<MsgEvtSpringManipulated> springs;
  std::vector<MsgEvtAccelGyroAngularVelocityChanged> shakes;

 private:
  // Kinds with a list of their own are dropped here. The sliders send records even at rest, and
  // those would flood the exact comparisons made on events.
  void Note(const std::string& what) {
    if (what != "spin" && what != "spring" && what != "shake") events.push_back(what);
  }
};

// A level scene with its UI root, an event system and a screen canvas whose trap control panel
// uses the game's widget templates; one recording trap per control, of the kinds given.
class TrapWidgetsTest : public ::testing::Test {
 protected:
  // Control number i gets the kind kinds[i]. The order matters: input source, assets and session
  // come first, then the UI with its panel and templates, and the level with its traps last. Call
  // it once per test, before looking for widgets.
  void Build(const std::vector<WidgetType>& kinds) {
    script_ = std::make_shared<engine::ScriptedInput>();
    engine::InputState::Current().SetSource(script_);
    auto colors = std::make_unique<PlayerColors>();
    // Indexed by control, so control 1 is green; the colour check of the panel test relies on
    // that.
    colors->_ClientColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    auto* colorsAsset = engine::AssetDatabase::Get().Add("colors/TestColors.json", std::move(colors));
    auto world = std::make_unique<World>();
    world->levels = {"Level_A"};
    // The database takes over the asset and hands back a plain pointer, which the server refers to
    // below.
    auto* base = static_cast<World*>(engine::AssetDatabase::Get().Add("worlds/Test.json", std::move(world)));
    auto server = std::make_unique<WorldServer>();
    server->worldBase = base;
    server->playerColors = colorsAsset;
    auto* worldServer = static_cast<WorldServer*>(engine::AssetDatabase::Get().Add("worlds/TestServer.json", std::move(server)));
    auto* kept = engine::SceneObject::Create("Kept");
    // The session sits on an object that is kept across scene loads.
    kept->AddComponent<::Tolvan::DontDestroy>();
    auto* session = kept->AddComponent<GameSessionSinglePlayer>();
    session->world = worldServer;
    // Counts from zero, so the pause screen shows this level as 3.
    session->levelIdx = 2;

    auto* root = engine::SceneObject::Create("UI");
    ui_ = root->AddComponent<SP_UI_InGame>();
    engine::SceneObject::Create("EventSystem", root->transform())->AddComponent<engine::EventSystem>();
    auto* canvas = engine::SceneObject::Create("Canvas", root->transform());
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* buttonsObject = engine::SceneObject::Create("Buttons", root->transform());
    buttons_ = buttonsObject->AddComponent<SP_UI_GameButtons>();
    buttons_->buttonsPanel = engine::SceneObject::Create("Play", buttonsObject->transform());
    buttons_->pausePanel = engine::SceneObject::Create("Paused", buttonsObject->transform());
    auto* pauseObject = engine::SceneObject::Create("PauseScreen", root->transform());
    levelText_ = pauseObject->AddComponent<engine::LocalizationParams>();
    pauseObject->AddComponent<UI_PauseScreen>()->textLocalize = levelText_;
    feedback_ = engine::SceneObject::Create("Feedback", root->transform())->AddComponent<Tolvan::Blorins::BlorinsWorld::UI::SP_UI_DeviceFeedback>();
    auto* panelObject = engine::SceneObject::Create("TrapControls", canvas->transform());
    Fill(panelObject->AddComponent<engine::RectTransform>(), {0, 0}, {1, 1});
    panel_ = panelObject->AddComponent<SP_UI_TrapControls>();
    // One controller serves all three panel animators; the pause test reads its Enabled flag on
    // them.
    auto* controller = engine::AssetDatabase::Get().Load<engine::AnimatorController>("controllers/ui_element.json");
    for (auto* slot : {&panel_->leftPanelAnimator, &panel_->rightPanelAnimator, &panel_->bottomPanelAnimator}) {
      *slot = engine::SceneObject::Create("Panel", panelObject->transform())->AddComponent<engine::Animator>();
      (*slot)->SetController(controller);
    }
    auto* places = engine::SceneObject::Create("ControlPlaces", panelObject->transform());
    panel_->controlsParent = places->AddComponent<engine::RectTransform>();
    Fill(panel_->controlsParent.get(), {0, 0}, {1, 1});
    // Each pair holds the lower left and upper right anchors as fractions of the screen: low on
    // the right, low on the left, bottom middle, and upper left. The index is the place number
    // used in the panel cases.
    const glm::vec2 corners[4][2] = {{{0.8f, 0.1f}, {1, 0.5f}}, {{0, 0.1f}, {0.2f, 0.5f}}, {{0.3f, 0}, {0.7f, 0.2f}},
                                     {{0, 0.5f}, {0.2f, 0.9f}}};
    for (int i = 0; i < 4; ++i)
      Fill(engine::SceneObject::Create("Place" + std::to_string(i), places->transform())->AddComponent<engine::RectTransform>(),
           corners[i][0], corners[i][1]);
    // Gives null for a template that is not found, leaving that kind of control without one.
    auto load = [](const char* name) {
      auto* t = engine::AssetDatabase::Get().Load<engine::Template>(std::string("templates/ui/") + name + ".json");
      return t ? t->root() : nullptr;
    };
    panel_->tapTemplate = load("TapControl");
    panel_->tapRepTemplate = load("TapRepControl");
    panel_->slideTemplate = load("SlideControl");
    panel_->speedTemplate = load("SpeedControl");
    panel_->rotateTemplate = load("RotateControl");
    panel_->swipeTemplate = load("SwipeControl");
    panel_->gyroTemplate = load("GyroToggleControl");
    panel_->accelTemplate = load("AccelControl");

    testsupport::LevelRigOptions options;
    // Called while the rig is being built below, so capturing the kinds by reference is enough.
    options.content = [&](testsupport::LevelRig& rig) {
      for (size_t id = 0; id < kinds.size(); ++id) {
        auto* trap =
            engine::SceneObject::Create("Trap " + std::to_string(id), rig.content->transform())->AddComponent<RecordingTrap>();
        // With a step of 3, the traps get ids 0, 3, 6 and so on, while their position in traps_
        // stays 0, 1, 2.
        trap->_controlId = static_cast<int32_t>(id) * controlIdStep_;
        trap->_controlType = kinds[id];
        traps_.push_back(trap);
      }
    };
    options.substates = [this](testsupport::LevelRig& rig) { substate_ = rig.AddSubstate<PlainSubstate>("Playing"); };
    // The rig is a temporary. The traps and the substate made in its callbacks belong to the scene
    // and are used long after it is gone.
    controls_ = testsupport::LevelRig(options).controls;
  }

  // With a size delta of zero the rectangle covers exactly the area between its anchors, whatever
  // the size of its parent.
  static void Fill(engine::RectTransform* rect, glm::vec2 min, glm::vec2 max) {
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetSizeDelta({0, 0});
  }

  template <class T>
  T* Widget(int control) const {
    // Searches by control index, not by the trap's id, and gives null when no widget of that type
    // has it. Asking for the base type finds a control of any kind.
    for (auto* w : engine::SceneManager::GetActiveScene()->FindComponents<T>(false))
      if (w->controlIdx == control) return w;
    return nullptr;
  }

  static glm::vec2 Centre(const engine::RectTransform* rect) {
    const auto c = rect->GetWorldCorners();
    return (glm::vec2(c[0]) + glm::vec2(c[2])) * 0.5f;
  }

  // A finger's press, moves and release, one event a frame from the next frame on.
  void Gesture(const std::vector<glm::vec2>& points) {
    // The first point is the press, the last the release and those between are moves: four points
    // make a press, two moves and a release. The list must not be empty. One frame more than there
    // are points is run, so the release is also followed by a frame.
    long frame = engine::Time::frameCount() + 1;
    script_->At(frame++, [p = points.front()](engine::InputState& s) { s.TouchDown(0, p); });
    for (size_t i = 1; i + 1 < points.size(); ++i)
      script_->At(frame++, [p = points[i]](engine::InputState& s) { s.TouchMove(0, p); });
    script_->At(frame++, [p = points.back()](engine::InputState& s) { s.TouchUp(0, p); });
    engine_.RunFrames(int(points.size()) + 1);
  }

  engine::Engine engine_;
  std::shared_ptr<engine::ScriptedInput> script_;
  SP_UI_InGame* ui_ = nullptr;
  SP_UI_TrapControls* panel_ = nullptr;
  LevelControls* controls_ = nullptr;
  std::vector<RecordingTrap*> traps_;
  // Distance between the ids of neighbouring traps. It has to be set before Build, which reads it.
  int controlIdStep_ = 1;
  SP_UI_GameButtons* buttons_ = nullptr;
  engine::LocalizationParams* levelText_ = nullptr;
  Tolvan::Blorins::BlorinsWorld::UI::SP_UI_DeviceFeedback* feedback_ = nullptr;
  // Created in the rig but not made current; a test that needs it sets it on GameSubstates itself.
  PlainSubstate* substate_ = nullptr;
};

struct PanelCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  WidgetType kind;
  const char* widget;  // type name, empty for none
  // Index of the child under the panel's controlsParent; it has no meaning for kinds without a
  // widget.
  int place;
};

class PanelWidget : public TrapWidgetsTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelWidget, IsOfTheControlsKindInItsPlaceAndColour) {
  // The control under test is control 1, after a tap control 0.
  Build({WidgetType::Tap, GetParam().kind});
  auto* widget = Widget<SP_UI_InGame_Control>(1);
  // Kinds with an empty type name must leave index 1 without a widget, and nothing else can be
  // checked then.
  if (!*GetParam().widget) {
    EXPECT_EQ(widget, nullptr);
    return;
  }
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->GetType().shortName, GetParam().widget);
  EXPECT_EQ(widget->transform()->parent(), panel_->controlsParent->transform()->GetChild(GetParam().place));
  ASSERT_FALSE(widget->coloredImages.empty());
  // Green is the second of the client colours set in Build.
  EXPECT_EQ(widget->coloredImages.front()->color, glm::vec4(0, 1, 0, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PanelWidget,
    ::testing::Values(PanelCase{"Tap", WidgetType::Tap, "SP_UI_InGame_ControlTap", 1},
                      PanelCase{"Slide", WidgetType::Slide, "SP_UI_InGame_ControlSlide", 1},
                      PanelCase{"Spin", WidgetType::Spin, "SP_UI_InGame_ControlSpeed", 1},
                      PanelCase{"Gyroscope", WidgetType::Gyroscope, "SP_UI_InGame_ControlRotate", 1},
                      PanelCase{"Swipe", WidgetType::SwipeDirection, "SP_UI_InGame_ControlSwipe", 1},
                      PanelCase{"AccelBall", WidgetType::AccelBall, "SP_UI_InGame_ControlAccel", 2},
                      PanelCase{"GyroToggle", WidgetType::GyroToggle, "SP_UI_InGame_ControlGyroToggle", 2},
                      PanelCase{"Unassigned", WidgetType::Unassigned, "", 0},
                      PanelCase{"AccelHorizon", WidgetType::AccelHorizon, "", 0}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return info.param.name; });

TEST_F(TrapWidgetsTest, ControlsBeyondThePlacesAndIdsWithGapsEachGetAWidgetOfTheirIndex) {
  // Ids 0, 3, 6, 9, 12: the registry closes the gaps, so the widgets take indices 0 to 4.
  controlIdStep_ = 3;
  Build({WidgetType::Tap, WidgetType::Tap, WidgetType::Tap, WidgetType::Tap, WidgetType::Tap});
  for (int index = 0; index < 5; ++index) {
    auto* widget = Widget<SP_UI_InGame_ControlTap>(index);
    ASSERT_NE(widget, nullptr) << index;
    // Four places exist. The fifth widget finds none left and hangs directly on their parent.
    engine::Transform* expected = index < 4 ? panel_->controlsParent->transform()->GetChild(index)
                                            : panel_->controlsParent->transform();
    EXPECT_EQ(widget->transform()->parent(), expected) << index;
  }
  // A press on the widget of index 3 reaches the trap of id 9, not a control of id 3.
  const glm::vec2 at = Centre(Widget<SP_UI_InGame_ControlTap>(3)->buttonHandler->GetComponent<engine::RectTransform>());
  Gesture({at, at});
  EXPECT_EQ(traps_[3]->events, std::vector<std::string>{"tap 1"});
  // The trap at position 1 is the one whose id is 3, so a mix-up of id and index would show up
  // here.
  EXPECT_TRUE(traps_[1]->events.empty());
}

TEST_F(TrapWidgetsTest, ATapButtonSendsOnePressedRecordPerTouch) {
  Build({WidgetType::Tap});
  const glm::vec2 at = Centre(Widget<SP_UI_InGame_ControlTap>(0)->buttonHandler->GetComponent<engine::RectTransform>());
  // The same point twice is a plain tap: down in one frame, up in the next.
  Gesture({at, at});
  Gesture({at, at});
  // A touch beside the button is no tap.
  Gesture({{640, 700}, {640, 700}});
  EXPECT_EQ(traps_[0]->events, (std::vector<std::string>{"tap 1", "tap 1"}));
}

// The tap button's own effect: its animator is in its scaled state while a finger holds it.
TEST_F(TrapWidgetsTest, ATapButtonIsScaledWhileAFingerHoldsIt) {
  Build({WidgetType::Tap});
  auto* handler = Widget<SP_UI_InGame_ControlTap>(0)->buttonHandler.get();
  auto* animator = handler->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  const glm::vec2 at = Centre(handler->GetComponent<engine::RectTransform>());
  // Press and release are scripted apart here, because Gesture would let go before the held state
  // could be looked at.
  script_->At(engine::Time::frameCount() + 1, [at](engine::InputState& s) { s.TouchDown(0, at); });
  // The press arrives in the first of these frames; the others give the animator time to change
  // its state.
  engine_.RunFrames(3);
  EXPECT_TRUE(animator->GetBool("Scaled"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Scaled"));
  script_->At(engine::Time::frameCount() + 1, [at](engine::InputState& s) { s.TouchUp(0, at); });
  engine_.RunFrames(3);
  EXPECT_FALSE(animator->GetBool("Scaled"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Normal"));
  // Holding the button for several frames still counts as a single tap.
  EXPECT_EQ(traps_[0]->events, (std::vector<std::string>{"tap 1"}));
}

TEST_F(TrapWidgetsTest, TheSpringSliderSendsReleasedRecordsUntilPulledDown) {
  Build({WidgetType::Slide});
  engine_.RunFrames(3);
  // A reference into the trap's list, so clearing it further down drops the records sent at rest.
  auto& springs = traps_[0]->springs;
  ASSERT_GE(springs.size(), 2u);
  for (size_t i = 0; i < springs.size(); ++i) {
    EXPECT_TRUE(springs[i].justReleased);
    EXPECT_FALSE(springs[i].pressing);
    // Sequence numbers start at 1 and grow by one per record, with no gaps.
    EXPECT_EQ(springs[i].seqNumber, static_cast<int16_t>(i + 1));
  }
  auto* widget = Widget<SP_UI_InGame_ControlSlide>(0);
  auto* rect = widget->slider->GetComponent<engine::RectTransform>();
  const auto c = rect->GetWorldCorners();
  // Corners 1 and 2 are the top ones. One pixel inside the edge keeps the finger on the slider.
  const glm::vec2 top{(c[1].x + c[2].x) * 0.5f, c[1].y - 1.0f};
  const glm::vec2 bottom{top.x, c[0].y + 1.0f};
  springs.clear();
  // Pressed at the top, moved to the bottom, held there for a frame and let go there.
  Gesture({top, bottom, bottom, bottom});
  // Held at the bottom: pressing and nearly fully compressed; then released again.
  float most = 0.0f;
  for (const auto& s : springs)
    if (s.pressing) {
      // The largest compression is taken because the pull passes through smaller values on its way
      // down.
      most = std::max(most, s.compression);
      EXPECT_FALSE(s.justPressed);
    }
  EXPECT_GT(most, 0.95f);
  EXPECT_TRUE(springs.back().justReleased);
  // Letting go sets the spring back to zero although the finger left at the bottom.
  EXPECT_EQ(springs.back().compression, 0.0f);
}

TEST_F(TrapWidgetsTest, TheSpeedSliderSendsZeroAtRestAndTurnsWhileHeldUp) {
  Build({WidgetType::Spin});
  engine_.RunFrames(2);
  auto& wheel = traps_[0]->wheel;
  ASSERT_FALSE(wheel.empty());
  for (const auto& w : wheel) {
    EXPECT_EQ(w.delta, 0.0f);
    EXPECT_FALSE(w.pressed);
  }
  auto* widget = Widget<SP_UI_InGame_ControlSpeed>(0);
  const auto c = widget->slider->GetComponent<engine::RectTransform>()->GetWorldCorners();
  // Half a pixel below the upper edge, so the value is as good as full.
  const glm::vec2 top{(c[1].x + c[2].x) * 0.5f, c[1].y - 0.5f};
  wheel.clear();
  Gesture({top, top, top});
  ASSERT_GE(wheel.size(), 3u);
  // The second record is looked at, by which time the finger is known to be down.
  EXPECT_TRUE(wheel[1].pressed);
  // Near the top the value is about 1: 1 x 1/30 s x 300 a frame.
  EXPECT_NEAR(wheel[1].delta, 10.0f, 0.1f);
  // After the release the records go on, but with pressed false again.
  EXPECT_FALSE(wheel.back().pressed);
}

TEST_F(TrapWidgetsTest, TheSwipePadSendsItsFirstDirectionAndEachNewQuarter) {
  Build({WidgetType::SwipeDirection});
  engine_.RunFrames(2);
  // This one comes without any touch: the pad reports its starting direction by itself.
  EXPECT_EQ(traps_[0]->events, std::vector<std::string>{"swipe 0"});
  auto* widget = Widget<SP_UI_InGame_ControlSwipe>(0);
  const glm::vec2 at = Centre(widget->circleTransform.get());
  // Inside the dead zone: nothing; up left: 2; straight down: 0.
  Gesture({at, at + glm::vec2(12, 12), at + glm::vec2(-12, 12), at});
  // Both moves point up left and lie in the same quarter, so the second adds no record.
  Gesture({at, at + glm::vec2(-30, 30), at + glm::vec2(-60, 60), at + glm::vec2(-60, 60)});
  // Direction 0 was sent at the start, yet it is sent again here because 2 came in between.
  Gesture({at, at + glm::vec2(0, -30), at + glm::vec2(0, -60), at + glm::vec2(0, -60)});
  EXPECT_EQ(traps_[0]->events, (std::vector<std::string>{"swipe 0", "swipe 2", "swipe 0"}));
  // The arrow has to agree with the last record: direction 0 stands at 315 degrees.
  EXPECT_NEAR(engine::EulerAngles(widget->arrowPivot->rotation()).z, 315.0f, 0.01f);
}

TEST_F(TrapWidgetsTest, TheDialSendsOneTurnPerStepAndAlternates) {
  Build({WidgetType::Gyroscope});
  auto* widget = Widget<SP_UI_InGame_ControlRotate>(0);
  const glm::vec2 c(widget->buttonRect->transform()->position());
  // Gives a point on a circle of 80 pixels about the dial, with angles growing anticlockwise from
  // the right.
  const auto around = [&](float degrees) {
    const float r = glm::radians(degrees);
    return c + 80.0f * glm::vec2(std::cos(r), std::sin(r));
  };
  // Pressed on the dial's left half: 105 degrees clockwise in one press, then 55 back from the
  // accepted step: one turn each way.
  Gesture({around(175), around(150), around(120), around(95), around(70), around(100), around(140), around(185),
           around(185)});
  EXPECT_EQ(traps_[0]->events, (std::vector<std::string>{"turn -1", "turn 1"}));
}

class TiltToggle : public TrapWidgetsTest {
 protected:
  // Sets the reading once, from the next frame on, and then lets that many frames pass. A positive
  // x tilts to the right.
  void Tilt(float x, int frames) {
    script_->At(engine::Time::frameCount() + 1, [x](engine::InputState& s) { s.SetAcceleration({x, 0, -1}); });
    engine_.RunFrames(frames);
  }
};

TEST_F(TiltToggle, FlipsToTheOtherSideOncePerCooldown) {
  Build({WidgetType::GyroToggle});
  auto* widget = Widget<SP_UI_InGame_ControlGyroToggle>(0);
  ASSERT_FALSE(widget->manualControl);
  // Puts the knob on the right by hand, so that the first tilt has a known side to start from.
  widget->SetInitialUIPosition(1);
  // Resting on the right: tilting right does nothing, tilting left flips it once.
  Tilt(0.5f, 60);
  EXPECT_TRUE(traps_[0]->events.empty());
  Tilt(-0.5f, 8);
  EXPECT_EQ(traps_[0]->events, std::vector<std::string>{"toggle -1"});
  // Back right straight away: the cooldown holds the second toggle back.
  Tilt(0.5f, 10);
  EXPECT_EQ(traps_[0]->events.size(), 1u);
  Tilt(0.5f, 40);
  EXPECT_EQ(traps_[0]->events, (std::vector<std::string>{"toggle -1", "toggle 1"}));
}

TEST_F(TiltToggle, WithoutAGyroscopeTheKnobIsDraggedAndTheReleaseDecides) {
  // Must be set before Build, because the widget has already chosen manual control when Build
  // returns.
  engine::InputState::Current().SetGyroSupported(false);
  Build({WidgetType::GyroToggle});
  auto* widget = Widget<SP_UI_InGame_ControlGyroToggle>(0);
  ASSERT_TRUE(widget->manualControl);
  const glm::vec2 at = Centre(widget->dragHandler->GetComponent<engine::RectTransform>());
  // The drag begins 12 pixels out; from there 250 pixels is short of 85 percent of 300 and 260
  // pixels is past it.
  const glm::vec2 begin = at + glm::vec2(12, 0);
  // The threshold is 255 pixels, 85 percent of 300. This drag ends at 250 and falls back without a
  // record; the next one ends at 260 and toggles.
  Gesture({at, begin, begin + glm::vec2(125, 0), begin + glm::vec2(250, 0), begin + glm::vec2(250, 0)});
  EXPECT_TRUE(traps_[0]->events.empty());
  Gesture({at, begin, begin + glm::vec2(130, 0), begin + glm::vec2(260, 0), begin + glm::vec2(260, 0)});
  EXPECT_EQ(traps_[0]->events, std::vector<std::string>{"toggle 1"});
  // The setting lives in InputState and not in the fixture, so it is put back by hand.
  engine::InputState::Current().SetGyroSupported(true);
}

TEST_F(TrapWidgetsTest, TheShakeWidgetSendsOnAQuickTiltOnly) {
  Build({WidgetType::AccelBall});
  // Held upright and still: the angle to up does not grow.
  script_->At(engine::Time::frameCount() + 1, [](engine::InputState& s) { s.SetAcceleration({0, 1, 0}); });
  // A full second without movement, which also gives the widget a settled reading to compare the
  // tilt with.
  engine_.RunFrames(30);
  EXPECT_TRUE(traps_[0]->shakes.empty());
  // Tipped over by 40 degrees at once, then held there.
  const float a = glm::radians(40.0f);
  // Sine and cosine keep the reading at length 1, so the direction changes and the strength does
  // not.
  script_->At(engine::Time::frameCount() + 1, [a](engine::InputState& s) { s.SetAcceleration({std::sin(a), std::cos(a), 0}); });
  engine_.RunFrames(40);
  // Staying tipped for the remaining frames adds nothing; the change of angle counts, not the
  // angle itself.
  ASSERT_EQ(traps_[0]->shakes.size(), 1u);
  EXPECT_GT(traps_[0]->shakes[0].angularVelocityAverage, 1.0f);
  EXPECT_EQ(traps_[0]->shakes[0].seqNumber, 1);
}

TEST_F(TrapWidgetsTest, AShakeOfTheDeviceSendsOneRecordPerShake) {
  Build({WidgetType::AccelBall});
  // Lying flat, the window fills; then a shake, and another once the window has filled again.
  engine_.RunFrames(30);
  script_->At(engine::Time::frameCount() + 1, [](engine::InputState& s) { s.Shake(); });
  engine_.RunFrames(30);
  ASSERT_EQ(traps_[0]->shakes.size(), 1u);
  EXPECT_GT(traps_[0]->shakes[0].angularVelocityAverage, 1.0f);
  // Comes a second after the first shake, time enough for the window to fill again.
  script_->At(engine::Time::frameCount() + 1, [](engine::InputState& s) { s.Shake(); });
  engine_.RunFrames(30);
  EXPECT_EQ(traps_[0]->shakes.size(), 2u);
}

// While the game is paused its time stands still and the widget's window piles up a frame's
// entry every frame; once time runs again a shake still counts.
TEST_F(TrapWidgetsTest, AShakeAfterAPauseStillSendsItsRecord) {
  Build({WidgetType::AccelBall});
  auto* scaler = ::Tolvan::NonPersistentSingleton<::Tolvan::TimeScaler>::Get();
  engine_.RunFrames(30);
  scaler->Pause();
  // Two seconds' worth of frames in which game time does not move, so the entries that pile up
  // cannot age by it.
  engine_.RunFrames(60);
  scaler->Resume();
  // Lets running time clear out the window before the shake.
  engine_.RunFrames(30);
  script_->At(engine::Time::frameCount() + 1, [](engine::InputState& s) { s.Shake(); });
  engine_.RunFrames(30);
  ASSERT_EQ(traps_[0]->shakes.size(), 1u);
  EXPECT_GT(traps_[0]->shakes[0].angularVelocityAverage, 1.0f);
}

// Follows one pause and resume through its parts: the scaler, the panels, the level text, the
// button groups and the fast-forward path.
TEST_F(TrapWidgetsTest, PauseHidesThePanelsAndShowsTheLevelNumberUntilResumed) {
  Build({WidgetType::Tap});
  auto* scaler = ::Tolvan::NonPersistentSingleton<::Tolvan::TimeScaler>::Get();
  EXPECT_TRUE(panel_->rightPanelAnimator->GetBool("Enabled"));
  EXPECT_FALSE(levelText_->sceneObject()->activeSelf());
  buttons_->TogglePause(true);
  EXPECT_EQ(scaler->_timeScale, 0.0f);
  EXPECT_FALSE(panel_->rightPanelAnimator->GetBool("Enabled"));
  EXPECT_TRUE(levelText_->sceneObject()->activeSelf());
  // The session's index 2 is shown counting from one.
  EXPECT_EQ(levelText_->GetParameterValue("num_level"), "3");
  EXPECT_FALSE(buttons_->buttonsPanel->activeSelf());
  EXPECT_TRUE(buttons_->pausePanel->activeSelf());
  // Fast-forward is ignored while paused and reaches the current substate otherwise.
  GameSubstates* substates = engine::SceneManager::GetActiveScene()->FindComponents<GameSubstates>(true).front();
  // Made current by hand, because fast-forward is handed to whichever substate GameSubstates
  // holds.
  substates->currentSubstate = substate_;
  buttons_->FastForward(true);
  // The call is dropped, not saved up: after resuming, the list holds just the two later calls.
  EXPECT_TRUE(substate_->fastForward.empty());
  buttons_->TogglePause(false);
  EXPECT_EQ(scaler->_timeScale, 1.0f);
  EXPECT_TRUE(panel_->leftPanelAnimator->GetBool("Enabled"));
  EXPECT_FALSE(levelText_->sceneObject()->activeSelf());
  EXPECT_TRUE(buttons_->buttonsPanel->activeSelf());
  buttons_->FastForward(true);
  buttons_->FastForward(false);
  EXPECT_EQ(substate_->fastForward, (std::vector<bool>{true, false}));
}

// A phone host whose plug-in class opens, so that the bridge starts and passes its calls on.
class OpeningHost : public ::Tolvan::Platform::Android::NativeFeatures::DesktopPluginHost {
 public:
  // Accepting the class without doing anything is what lets the bridge start; the note goes into
  // the same list as the later calls.
  void OpenClass(const std::string& className) override { calls.push_back("open " + className); }
};

TEST_F(TrapWidgetsTest, EachCreatureDeathVibratesTheDeviceOnce) {
  namespace android = ::Tolvan::Platform::Android::NativeFeatures;
  auto host = std::make_shared<OpeningHost>();
  // Installed ahead of Build, so the feedback component created there works with this host from
  // its start.
  android::NativePluginHost::Install(host);
  Build({WidgetType::Tap});
  // Raised without a creature, as the vibration depends on the event alone.
  PlayingSubstate::onBlorinDeadEvent.Raise(nullptr);
  PlayingSubstate::onBlorinDeadEvent.Raise(nullptr);
  int vibrations = 0;
  // Picks the vibration out of the host's mixed list by its full text; each match adds one.
  for (const std::string& call : host->calls) vibrations += call == "SinglePlayerUtils.Vibrate(150, 2)";
  EXPECT_EQ(vibrations, 2);
  // Switched off, it feels nothing.
  feedback_->SetEnabled(false);
  PlayingSubstate::onBlorinDeadEvent.Raise(nullptr);
  vibrations = 0;
  // Counts the whole list afresh, so the total of 2 means the third death added nothing.
  for (const std::string& call : host->calls) vibrations += call == "SinglePlayerUtils.Vibrate(150, 2)";
  EXPECT_EQ(vibrations, 2);
  // The host is installed for the whole process, so it is removed before the next test.
  android::NativePluginHost::Install(nullptr);
}

}  // namespace

namespace {

using namespace Tolvan::Blorins::BlorinsWorld;
using namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI;

// A main camera looking down +z at a square creature with a path follower, and the full-screen
// tap area over them.
class TouchScreenTest : public ::testing::Test {
 protected:
  // Builds the scene without a level: camera, creature, event system and canvas first, then the
  // touch screen, whose level callbacks are called by hand at the end.
  TouchScreenTest() {
    script_ = std::make_shared<engine::ScriptedInput>();
    engine::InputState::Current().SetSource(script_);
    auto* cameraObject = engine::SceneObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    auto* creature = engine::SceneObject::Create("Blorin");
    // Ten units straight ahead of the camera at the origin, which puts the creature at the centre
    // of the view.
    creature->transform()->SetPosition({0, 0, 10});
    creature->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    path_ = creature->AddComponent<PathFinder>();
    blorin_ = creature->AddComponent<BlorinInGame>();
    engine::SceneObject::Create("Skin", creature->transform())->AddComponent<::Tolvan::Blorins::ProceduralBase>();

    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    auto* screenObject = engine::SceneObject::Create("TouchScreen", canvas->transform());
    Fill(screenObject->AddComponent<engine::RectTransform>());
    auto* area = engine::SceneObject::Create("TouchArea", screenObject->transform());
    Fill(area->AddComponent<engine::RectTransform>());
    // Gives the raycaster a graphic to hit; an area without one would not receive the finger.
    area->AddComponent<engine::Image>();
    auto* handler = area->AddComponent<UI_ButtonHandler>();
    area->AddComponent<engine::Button>();
    screen_ = screenObject->AddComponent<SP_UI_TouchScreen>();
    screen_->touchArea = handler;
    // All bits set, so the creature is found whatever layer it is on.
    screen_->touchLayerMask.value = ~0;
    // No level runs in this scene, so loading and starting are announced here, in the order a
    // level would go through them.
    screen_->OnLevelLoaded();
    screen_->OnLevelStarted();
  }

  static void Fill(engine::RectTransform* rect) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
  }

  // A tap at the screen's centre, over the creature.
  void Tap() {
    // Press and release take two frames, and a third is run for the effects to settle.
    const long frame = engine::Time::frameCount() + 1;
    script_->At(frame, [](engine::InputState& s) { s.TouchDown(0, {640, 360}); });
    script_->At(frame + 1, [](engine::InputState& s) { s.TouchUp(0, {640, 360}); });
    engine_.RunFrames(3);
  }

  engine::Engine engine_;
  std::shared_ptr<engine::ScriptedInput> script_;
  PathFinder* path_ = nullptr;
  BlorinInGame* blorin_ = nullptr;
  SP_UI_TouchScreen* screen_ = nullptr;
};

TEST_F(TouchScreenTest, ASquareCreatureRunsFasterForAWhileAndCoolsDownBetweenTaps) {
  Tap();
  // The list holds the creatures that are cooling down, so its size tells whether a tap was taken.
  ASSERT_EQ(screen_->touchedBlorins.size(), 1u);
  EXPECT_EQ(path_->_additionalSpeed, 1.0f);
  // About 3.2 seconds, long enough for the extra speed to end but short of the 5 second cooldown.
  engine_.RunFrames(95);
  EXPECT_EQ(path_->_additionalSpeed, 0.0f);
  // Within the 5 seconds a second tap does nothing.
  Tap();
  EXPECT_EQ(path_->_additionalSpeed, 0.0f);
  EXPECT_EQ(screen_->touchedBlorins.size(), 1u);
  // Together with the taps and the 95 frames before, about 160 frames or 5.3 seconds have passed
  // since the first tap, so the cooldown is over.
  engine_.RunFrames(60);
  EXPECT_TRUE(screen_->touchedBlorins.empty());
  Tap();
  EXPECT_EQ(path_->_additionalSpeed, 1.0f);
}

TEST_F(TouchScreenTest, ATapWhilePausedDoesNothingAndStartsNoCooldown) {
  auto* scaler = ::Tolvan::NonPersistentSingleton<::Tolvan::TimeScaler>::Get();
  // The whole tap, press and release, falls inside the pause, and the scaler resumes before the
  // checks.
  scaler->Pause();
  Tap();
  scaler->Resume();
  // An empty list shows that the ignored tap would not hold back the next one.
  EXPECT_TRUE(screen_->touchedBlorins.empty());
  EXPECT_EQ(path_->_additionalSpeed, 0.0f);
}

}  // namespace
