/*
 * Builds small scenes inside a real engine and checks the level-building aids, the network address
 * helpers and a set of message records. The fake controllers are driven in two ways: through
 * scripted key presses and stepped frames, or by calling their input method directly. In both
 * cases the records they send end up in the lists of a recording control, which the cases compare
 * with the expected sequence. The port, address and message cases need no input and stand on their
 * own. Where scene objects are involved, an engine must exist before the first one is created, so
 * it is the first thing a fixture or case builds.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/traps/TrapKindsWorld.h"
#include "engine/core/Application.h"
#include "engine/input/InputState.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/DebugLines.h"
#include "traps/controls/PlayerControl.h"
#include "traps/devaids/FakeController.h"
#include "traps/devaids/LongMesh.h"
#include "traps/devaids/MsgLeftOvers.h"
#include "traps/devaids/NetUtils.h"
#include "traps/devaids/ParabolaDrawer.h"
#include "traps/devaids/TestPortSetter.h"
#include "traps/devaids/ToggleSides.h"

namespace trapkinds {

// A control that writes down the records it is given.
class RecordingControl : public PlayerControl {
  ENGINE_TYPE(RecordingControl, PlayerControl)

  void OnTapChanged(const MsgEvtTapChanged& data) override { taps.push_back(data); }
  void OnSpringManipulated(const MsgEvtSpringManipulated& data) override { springs.push_back(data); }
  void OnAccelerometerTurned(const MsgEvtAccelGyroTurned& data) override { turns.push_back(data.direction); }
  void OnSwipeMoved(const MsgEvtSwipeMoved& data) override { swipes.push_back(data.direction); }
  void OnGyroToggleChanged(const MsgEvtGyroToggleChanged& data) override { toggles.push_back(data.direction); }

  // Taps and springs are kept whole because the cases look at several of their flags. Turns,
  // swipes and toggles keep just the direction, so a whole run compares with a plain list of ints.
  std::vector<MsgEvtTapChanged> taps;
  std::vector<MsgEvtSpringManipulated> springs;
  std::vector<int> turns, swipes, toggles;
};

// kAidsScene refers to this type by its name as text. SlideDriver below is added through
// AddComponent and has no such line.
ENGINE_REGISTER(RecordingControl)

// A slide fake whose frame the test runs by hand, kept from starting by an inactive object.
class SlideDriver : public FakeSlideController {
  // Tick runs one Update at the moment the test chooses, which is after the engine has stepped and
  // the frame's scripted input is in place.
  ENGINE_TYPE(SlideDriver, FakeSlideController)
  void Tick() { Update(); }
};

namespace {

using Tolvan::Utility::NetUtils;

class DevAidsTest : public ::testing::Test {
 protected:
  // The members below are built before this body runs, so both the engine and the script exist
  // when the source is set. The fixture keeps its own handle to the script, so cases can add key
  // events later.
  DevAidsTest() { engine::InputState::Current().SetSource(script); }
  // Presses `key` in the next frame, for `frames` frames.
  void Press(int key, int frames) {
    // The coming frame is the first one a script entry can still reach. With frameCount() at 10,
    // Press('2', 40) puts the key down in frame 11 and up in frame 51, so it is held for the 40
    // frames 11 to 50.
    const long frame = engine::Time::frameCount() + 1;
    script->At(frame, [key](engine::InputState& s) { s.KeyDown(key); });
    script->At(frame + frames, [key](engine::InputState& s) { s.KeyUp(key); });
  }

  engine::Engine engine;
  std::shared_ptr<engine::ScriptedInput> script = std::make_shared<engine::ScriptedInput>();
};

// Every development aid as a level scene carries it: the fake controls with their controllers on
// control 0, and the authoring markers on the level's objects.
constexpr const char* kAidsScene = R"({"version": 1, "objects": [
    {"name": "Control", "components": [{"id": "control", "type": "RecordingControl"}]},
    {"name": "FakeControls", "components": [{"type": "FakeControls"}], "children": [
      {"name": "Tap", "components": [{"type": "FakeTapController", "fields": {"_playerControl": "@control"}}]},
      {"name": "Swipe", "components": [{"type": "FakeSwipeController", "fields": {"_playerControl": "@control"}}]}]},
    {"name": "Floor", "components": [{"type": "BoxCollider"}, {"type": "WhiteboxMesh"}, {"type": "AutoSnapParent"},
      {"type": "ToggleSides"}, {"type": "LongMeshPiecesParent"}, {"type": "LongMeshPiecesChild"},
      {"type": "LongMeshConveyorBelt", "fields": {"colliderSize": [3, 1, 2]}},
      {"type": "LongMeshElevator", "fields": {"onStart": true}},
      {"type": "TrapConfigLongPiston", "fields": {"pathTypes": [0, 1, 1], "rotations": [0, 90, 180]}}]}]})";

TEST_F(DevAidsTest, ALevelLosesItsFakeControlsAndItsAuthoringMarkersOnTheFirstFrame) {
  LoadScene("Aids", kAidsScene);
  auto* scene = engine::SceneManager::GetActiveScene();
  // Taken before the step and used after it: the floor object itself has to survive, while
  // components on it go.
  engine::SceneObject* floor = scene->Find("Floor");
  ASSERT_NE(floor, nullptr);
  EXPECT_NE(scene->Find("FakeControls"), nullptr);
  engine.Step();
  // Asking for the base type covers the markers that derive from it in one check.
  EXPECT_EQ(floor->GetComponent<Tolvan::EditorBehaviour>(), nullptr);
  EXPECT_EQ(floor->GetComponent<ToggleSides>(), nullptr);
  EXPECT_EQ(scene->Find("FakeControls"), nullptr);
  // The markers took nothing else with them.
  EXPECT_NE(floor->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_NE(scene->Find("Control"), nullptr);
}

TEST_F(DevAidsTest, OnTheirOnlyFrameTheFakeControllersSendTheirWidgetsRecords) {
  // Key 1 is down in the scene's first frame.
  LoadScene("Aids", kAidsScene);
  auto* control = engine::SceneManager::GetActiveScene()->Find("Control")->GetComponent<RecordingControl>();
  // Scheduled after the load and before the step, so the key goes down in the very frame that also
  // removes the fakes.
  script->At(engine::Time::frameCount() + 1, [](engine::InputState& s) { s.KeyDown('1'); });
  engine.Step();
  ASSERT_EQ(control->taps.size(), 1u);
  EXPECT_TRUE(control->taps[0].justPressed);
  EXPECT_TRUE(control->taps[0].status);
  EXPECT_EQ(control->taps[0].controlIndex, 0);
  // Neither fake in the scene sets a control index, so the same key drives the tap and the swipe
  // controller. The first swipe of the cycle has direction 1.
  EXPECT_EQ(control->swipes, std::vector<int>{1});
  // Gone after it: the key held and pressed again drives nothing.
  Press('1', 2);
  // Press put the key down in the next frame and up two frames later, so four steps cover both
  // edges.
  for (int i = 0; i < 4; ++i) engine.Step();
  EXPECT_EQ(control->taps.size(), 1u);
  EXPECT_EQ(control->swipes.size(), 1u);
}

// A fake controller of each kind, on the key of its control index, kept alive by being switched off
// before it starts, and driven frame by frame.
class FakeControllerTest : public DevAidsTest {
 protected:
  // Does by hand what the scene fields do for a loaded fake. The tests that use it call the fake's
  // methods directly and run no engine frame. The slide test needs frames and therefore builds its
  // own inactive object.
  template <class T>
  T* Make(int16_t controlIdx) {
    auto* object = engine::SceneObject::Create("Fake");
    auto* fake = object->AddComponent<T>();
    fake->_playerControl = control;
    fake->controlIdx = controlIdx;
    return fake;
  }
  // The base fixture, and with it the engine, is constructed before this initialiser creates a
  // scene object.
  RecordingControl* control = engine::SceneObject::Create("Control")->AddComponent<RecordingControl>();
};

TEST_F(FakeControllerTest, EachWatchesTheDigitKeyOfItsControlOrKeyOne) {
  struct Case {
    int16_t controlIdx;
    int key;
  };
  // Indices 0, 1 and 3 give the digit one above the index, so 3 watches '4'. Index 4 and the
  // negative index fall back to '1'.
  for (const Case& c : {Case{0, '1'}, Case{1, '2'}, Case{3, '4'}, Case{4, '1'}, Case{-1, '1'}}) {
    auto* fake = Make<FakeTapController>(c.controlIdx);
    EXPECT_EQ(fake->Key(), c.key) << c.controlIdx;
  }
}

TEST_F(FakeControllerTest, SwipesCycleTheFourDirectionsAndTurnsAlternate) {
  auto* swipe = Make<FakeSwipeController>(0);
  auto* turn = Make<FakeAccelGyroController>(2);
  // Each pair is a fresh press followed by a call for a key that is merely held. The held call
  // must add no record, so five pairs give five entries.
  for (int i = 0; i < 5; ++i) {
    swipe->OnInputChanged(true, true);
    swipe->OnInputChanged(false, true);
    turn->OnInputChanged(true, true);
    turn->OnInputChanged(false, true);
  }
  // The cycle begins at 1 and wraps from 3 to 0, which is why the fifth swipe is 1 again.
  EXPECT_EQ(control->swipes, (std::vector<int>{1, 2, 3, 0, 1}));
  EXPECT_EQ(control->turns, (std::vector<int>{-1, 1, -1, 1, -1}));
  // The gyro fake sends a toggle along with each turn, with the same direction.
  EXPECT_EQ(control->toggles, control->turns);
  auto* tap = Make<FakeTapController>(0);
  // Unlike a swipe, a tap is also reported while the key is held: the record then has status set
  // but justPressed clear.
  tap->OnInputChanged(false, true);
  ASSERT_EQ(control->taps.size(), 1u);
  EXPECT_FALSE(control->taps[0].justPressed);
  EXPECT_TRUE(control->taps[0].status);
}

TEST_F(FakeControllerTest, TheSlideControllerPullsFullyInOneSecondAndLetsGo) {
  auto* object = engine::SceneObject::Create("Slide");
  // On an inactive object the engine does not run the controller, so Tick below is its one update
  // per frame.
  object->SetActive(false);
  auto* slide = object->AddComponent<SlideDriver>();
  slide->_playerControl = control;
  slide->controlIdx = 1;
  // Control index 1 listens to '2'. The key is held for 40 frames and released in the 41st.
  Press('2', 40);
  for (int i = 0; i < 42; ++i) {
    engine.Step();
    slide->Tick();
  }
  // 40 held frames plus the release give 41 records; the 42nd frame finds the key up and adds
  // nothing.
  ASSERT_EQ(control->springs.size(), 41u);
  EXPECT_TRUE(control->springs.front().justPressed);
  EXPECT_EQ(control->springs.front().compression, 0.0f);
  // The pull grows by 1/30 a frame from 0, so record 15 is at 15/30. It is full at record 30 and
  // stays capped at 1 up to record 39.
  EXPECT_NEAR(control->springs[15].compression, 0.5f, 1e-4f);
  EXPECT_EQ(control->springs[39].compression, 1.0f);
  // The release record carries the let-go: no longer pressing, and compression straight back to 0.
  EXPECT_TRUE(control->springs.back().justReleased);
  EXPECT_FALSE(control->springs.back().pressing);
  EXPECT_EQ(control->springs.back().compression, 0.0f);
}

TEST_F(FakeControllerTest, AFakeWithoutAControlSaysSoOnce) {
  auto* tap = Make<FakeTapController>(0);
  tap->_playerControl = nullptr;
  engine::LogCapture log;
  // Three presses with nothing to drive must leave one log line, so a held key cannot flood the
  // log.
  for (int i = 0; i < 3; ++i) tap->OnInputChanged(true, true);
  EXPECT_EQ(log.Count("has no control to drive"), 1);
}

TEST(ParabolaDrawer, TheFlightFallsUnderGravityAndCrossesTheShootersPlaneOnce) {
  engine::Engine engine;
  auto* drawer = engine::SceneObject::Create("Drawer")->AddComponent<ParabolaDrawer>();
  drawer->speed = 5.0f;
  // A pitch of -45 degrees tips forward (+z) upwards, so the speed splits evenly: 5 × sqrt(0.5),
  // about 3.54, along both y and z.
  drawer->transform()->SetRotation(engine::Euler(-45, 0, 0));
  const std::vector<Vector3> points = drawer->FlightPoints();
  ASSERT_EQ(points.size(), 25u);
  // The last of the 25 points is 2.4 s into the flight, about 8.49 units ahead.
  const float t = 2.4f, v = 5.0f * std::sqrt(0.5f);
  ExpectNear(points.back(), {0, v * t + 0.5f * engine::Physics::gravity().y * t * t, v * t}, 1e-3f);
  drawer->shooter = MakePoint("Shooter", {0, 0, 3});
  drawer->OnDrawGizmos();
  // 25 points are joined by 24 segments.
  EXPECT_EQ(engine::DebugLines::lines().size(), 24u);
  ASSERT_EQ(engine::DebugLines::cubes().size(), 1u);
  // The plane at z = 3 is crossed after about 0.85 s, and the cube must sit on the plane itself
  // rather than on a flight point nearby.
  EXPECT_NEAR(engine::DebugLines::cubes()[0].center.z, 3.0f, 1e-4f);
}

TEST(TestPortSetter, StoresThePortAndHostAndKnowsTheDeveloperDevices) {
  engine::Engine engine;
  // The process id keeps test processes that run at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() / ("blorins-ports-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  engine::Application::SetPersistentDataPath(folder.string());
  auto* setter = engine::SceneObject::Create("Ports")->AddComponent<TestPortSetter>();
  // Opens the preferences anew on each call, so a check sees what was stored and not values loaded
  // earlier.
  const auto read = [&] { return engine::Preferences(folder / engine::Preferences::kFileName); };
  setter->setHostPort("10.0.0.7", 4);
  EXPECT_EQ(read().GetString("BroadCastHostIP"), "10.0.0.7");
  EXPECT_EQ(read().GetInt("BroadcastPort"), 4);
  setter->SetPort(2);
  EXPECT_EQ(read().GetString("BroadCastHostIP", "unset"), "");
  EXPECT_EQ(read().GetInt("BroadcastPort"), 2);
  // This device stands at index 2 of the list, and that index is the port it gets.
  setter->developerDevices = {"a", "b", engine::SystemInfo::deviceUniqueIdentifier(), "d"};
  setter->SetAutoPort();
  EXPECT_EQ(read().GetInt("BroadcastPort"), 2);
  // With this device missing from the list, the fallback port is stored.
  setter->developerDevices = {"a", "b"};
  setter->SetAutoPort();
  EXPECT_EQ(read().GetInt("BroadcastPort"), TestPortSetter::kUnlistedPort);
  engine::Application::SetPersistentDataPath("");
  std::filesystem::remove_all(folder);
}

TEST(NetUtils, DottedAddressesRoundTrip) {
  for (const char* ip : {"0.0.0.0", "192.168.1.20", "10.0.255.1", "255.255.255.255", "1.2.3.4"})
    EXPECT_EQ(NetUtils::UIntToIP(NetUtils::IPtoUInt(std::string(ip))), ip);
  // The first part lands in the highest byte: 192 is C0, 168 is A8, 1 is 01 and 20 is 14.
  EXPECT_EQ(NetUtils::IPtoUInt(std::string("192.168.1.20")), 0xC0A80114u);
  EXPECT_EQ(NetUtils::IPtoUInt(std::nullopt), 0u);
  EXPECT_EQ(NetUtils::IPtoUInt(std::string()), 0u);
  // Fewer parts shift in from the right.
  EXPECT_EQ(NetUtils::IPtoUInt(std::string("1.2")), 0x0102u);
}

TEST(NetUtils, BadAddressPartsReadAsZeroWithALogLine) {
  engine::LogCapture log;
  EXPECT_EQ(NetUtils::IPtoUInt(std::string("10.x.0.1")), 0x0A000001u);
  // A part over 255 would spill into its neighbour.
  EXPECT_EQ(NetUtils::IPtoUInt(std::string("10.256.0.1")), 0x0A000001u);
  // One line for each of the two bad parts above. The count is taken before the BSSID call below.
  EXPECT_EQ(log.Count("is no address part"), 2);
  // The unreadable part becomes 0 and the three absent ones are filled with 0, so the result still
  // has six bytes.
  EXPECT_EQ(NetUtils::BSSIDToBytes(std::string("0A:zz:ff")), (std::vector<uint8_t>{10, 0, 255, 0, 0, 0}));
}

TEST(NetUtils, MasksAndCidrs) {
  EXPECT_EQ(NetUtils::SubnetMaskToCIDR(std::string("255.255.255.0")), 24);
  EXPECT_EQ(NetUtils::CIDRToSubnetMask(24), "255.255.255.0");
  EXPECT_EQ(NetUtils::CIDRToSubnetMask(32), "255.255.255.255");
  // Prefix 0 is an edge of its own, since shifting a 32-bit value by 32 is undefined in C++.
  EXPECT_EQ(NetUtils::CIDRToSubnetMaskH(0), 0u);
  // A prefix above 32 is treated as 32.
  EXPECT_EQ(NetUtils::CIDRToSubnetMask(33), "255.255.255.255");
  for (int cidr = 0; cidr <= 32; ++cidr) EXPECT_EQ(NetUtils::SubnetMaskToCIDR(NetUtils::CIDRToSubnetMask(cidr)), cidr);
  EXPECT_TRUE(NetUtils::IsSameNetwork("192.168.1.20", "255.255.255.0", "192.168.1.200", "255.255.255.0"));
  // Different masks mean different networks, even though both addresses begin with 192.168.1.
  EXPECT_FALSE(NetUtils::IsSameNetwork("192.168.1.20", "255.255.255.0", "192.168.1.200", "255.255.0.0"));
  EXPECT_FALSE(NetUtils::IsSameNetwork("192.168.1.20", "255.255.255.0", "192.168.2.20", "255.255.255.0"));
}

TEST(NetUtils, Bssids) {
  EXPECT_EQ(NetUtils::BytesToBSSID({10, 0, 255, 1, 0xAB, 7}), "0A:00:FF:01:AB:07");
  // Too few bytes give the zero address as a whole; the three given ones are not kept.
  EXPECT_EQ(NetUtils::BytesToBSSID({1, 2, 3}), "00:00:00:00:00:00");
  EXPECT_EQ(NetUtils::BSSIDToBytes(std::string("0a:00:FF:01:ab:07")), (std::vector<uint8_t>{10, 0, 255, 1, 0xAB, 7}));
  EXPECT_EQ(NetUtils::BSSIDToBytes(std::nullopt), std::vector<uint8_t>(6, 0));
  // Hex digits are read in either case but written in upper case.
  EXPECT_EQ(NetUtils::BytesToBSSID(NetUtils::BSSIDToBytes(std::string("de:ad:be:ef:00:01"))), "DE:AD:BE:EF:00:01");
}

TEST(LeftOverRecords, CarryTheirKindIdsAndDefaults) {
  EXPECT_EQ(WelcomeMessage::id, MsgTypes::WelcomeMessage);
  // The ids are compared as plain numbers, so a new message type that shifts the existing values
  // fails here.
  EXPECT_EQ(static_cast<int>(WelcomeMessage::id), 32000);
  EXPECT_EQ(static_cast<int>(MsgMasterAccepted::id), 2);
  EXPECT_EQ(static_cast<int>(MsgCmdPlayerReady::id), 12);
  EXPECT_EQ(static_cast<int>(MsgEvtAccelEventAdd::id), 36);
  EXPECT_EQ(static_cast<int>(MsgEvtTapEventAdd::id), 37);
  EXPECT_EQ(static_cast<int>(MsgEvtVoxelEventAdd::id), 40);
  EXPECT_EQ(static_cast<int>(MsgBack::id), 49);
  EXPECT_EQ(static_cast<int>(MsgLevelSelected::id), 55);
  EXPECT_EQ(MsgCmdDeviceInfo{}.playerIdx, -1);
  EXPECT_EQ(MsgBlorinSelected{}.playerUID, -1);
  EXPECT_TRUE(MsgBlorinSelectNext{}.bRight);
  const MsgEvtAllAtOnceAction action(MsgEvtAllAtOnceAction::AllAtOnceType::GoToMenu, true);
  EXPECT_EQ(static_cast<int>(action.type), 3);
  EXPECT_TRUE(action.status);
  EXPECT_EQ(static_cast<int>(MsgChangeVolume::VolumeType::Sfx), 1);
}

}  // namespace
}  // namespace trapkinds
