/*
 * Checks which materials, particles and sounds traps get through the controls that drive them, and
 * how a game role is read from a message. The helpers build traps with a known mesh or known
 * effect clips. A test then calls Init on the controls to group the traps by control id, lets
 * players take controls, and sends input records or launches effects directly. Traps have to be
 * made before Init, and a frame has to run after it before duplicate sounds are silenced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/traps/TrapFxRig.h"
#include "engine/render/MeshRenderer.h"
#include "traps/controls/DeviceConnection.h"
#include "traps/controls/PlayerControl.h"

namespace trapfx {
namespace {

class ControlFxTest : public TrapFxRig {
 protected:
  // A trap with one mesh carrying the scene's three trap materials and a ground one.
  Trap* ColouredTrap(const std::string& name, int32_t id, engine::Transform* parent = nullptr) {
    Trap* trap = MakeTrap<Trap>(name, id, WidgetType::Tap, nullptr, parent);
    auto* mesh = engine::SceneObject::Create(name + "Mesh", trap->transform())->AddComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterials({sceneTrap, sceneLighter, sceneDarker, sceneOther});
    return trap;
  }
  static std::vector<engine::Material*> MeshMaterials(const Trap* trap) {
    // Child 0 is the mesh, because ColouredTrap creates it right after the trap; a nested trap is
    // added later and comes after it.
    return trap->transform()->GetChild(0)->GetComponent<engine::MeshRenderer>()->sharedMaterials();
  }
  // The four players take one control each, as the in-level UI does.
  std::vector<DeviceConnection> TakeFour() {
    // Init groups the traps that exist at this moment, so a test makes its traps first. With fewer
    // than four controls the later players end up without a role.
    controls->Init();
    std::vector<DeviceConnection> players(4);
    for (int i = 0; i < 4; ++i) {
      players[size_t(i)].playerIndex = i;
      controls->TakeControls(players[size_t(i)], 1);
    }
    return players;
  }
  // Input effects 0 and 1 with the given clips.
  Trap* SoundTrap(const std::string& name, std::vector<engine::AudioClip*> clips, WidgetType type = WidgetType::Tap) {
    // The id is 0 for all of these traps, so those made in one test share a control. Launcher i
    // serves effect i % 3: clips {hum, click} give hum to effect 0 and click to effect 1.
    return MakeTrap<Trap>(name, 0, type, [this, clips](Trap* t) {
      std::vector<Trap::TrapInputFx> fx;
      for (size_t i = 0; i < clips.size(); ++i) fx.push_back(Fx(t, int(i % 3), 1, clips[i]));
      return fx;
    });
  }
};

TEST_F(ControlFxTest, FourPlayersTakeTheirColoursAndTheFifthControlKeepsTheScenes) {
  std::vector<Trap*> traps;
  for (int id = 0; id < 5; ++id) traps.push_back(ColouredTrap("Trap" + std::to_string(id), id));
  const auto players = TakeFour();
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    // Player k takes its colours from entry k + 1 of each list, so player 0 uses entry 1. The
    // fourth material is none of the three trap materials and has to survive the recolouring.
    const std::vector<engine::Material*> expected = {trapMaterials[size_t(k + 1)], lighterMaterials[size_t(k + 1)],
                                                     darkerMaterials[size_t(k + 1)], sceneOther};
    EXPECT_EQ(MeshMaterials(traps[size_t(k)]), expected);
    EXPECT_EQ(traps[size_t(k)]->GetInputEffectMaterial(), effectMaterials[size_t(k + 1)]);
    PlayerControl* control = controls->playerControls[size_t(k)];
    EXPECT_EQ(control->trapMaterial.get(), trapMaterials[size_t(k + 1)]);
    EXPECT_EQ(control->trapEffectMaterial.get(), effectMaterials[size_t(k + 1)]);
    ASSERT_EQ(players[size_t(k)].roles.size(), 1u);
    EXPECT_EQ(players[size_t(k)].roles[0].controlIndex, k);
  }
  const std::vector<engine::Material*> scene = {sceneTrap, sceneLighter, sceneDarker, sceneOther};
  // Four players leave the fifth control untaken, so its trap keeps the scene's materials and has
  // no effect material.
  EXPECT_EQ(MeshMaterials(traps[4]), scene);
  EXPECT_EQ(traps[4]->GetInputEffectMaterial(), nullptr);
}

TEST_F(ControlFxTest, NestedTrapKeepsTheColoursOfItsOwnControl) {
  Trap* outer = ColouredTrap("Outer", 0);
  // Inner hangs below Outer in the hierarchy, so recolouring Outer must stop at a trap of another
  // control. Otherwise Inner's mesh could end up with entry 1 instead of entry 2.
  Trap* inner = ColouredTrap("Inner", 1, outer->transform());
  TakeFour();
  EXPECT_EQ(MeshMaterials(outer)[0], trapMaterials[1]);
  EXPECT_EQ(MeshMaterials(inner)[0], trapMaterials[2]);
}

TEST_F(ControlFxTest, WithoutLevelColoursControlsKeepTheirMaterials) {
  Trap* trap = ColouredTrap("Trap", 0);
  // The colours are removed before any control is taken, since taking one is what recolours the
  // traps.
  world->playerColors = nullptr;
  engine::LogCapture log;
  TakeFour();
  EXPECT_EQ(MeshMaterials(trap)[0], sceneTrap);
  EXPECT_TRUE(log.Contains("the level has no player colours")) << log.Text();
}

TEST_F(ControlFxTest, SoundDeduplicationComparesClipsPerLauncher) {
  struct Case {
    std::string name;
    std::vector<std::vector<engine::AudioClip*>> clips;  // per trap, per launcher
    std::vector<bool> sounding;
  };
  engine::AudioClip* none = nullptr;
  // A trap goes silent when its clips match, position by position, those of an earlier trap that
  // kept its sound. The order of clips counts, so {hum, click} and {click, hum} both play. In the
  // last case the third trap differs from the first but equals the second, which is enough to
  // silence it.
  const std::vector<Case> cases = {
      {"same clips", {{hum, click}, {hum, click}}, {true, false}},
      {"other clip", {{hum, click}, {hum, hum}}, {true, true}},
      {"swapped", {{hum, click}, {click, hum}}, {true, true}},
      // A kept trap without launchers is duplicated by every later trap.
      {"first silent", {{}, {hum}, {click}}, {true, false, false}},
      {"absent equals absent", {{none, click}, {none, click}}, {true, false}},
      // Positions past a shorter trap's launchers count as silent.
      {"shorter, rest silent", {{hum, none}, {hum}}, {true, false}},
      {"shorter, rest sounding", {{hum, click}, {hum}}, {true, true}},
      {"matches a later kept one", {{hum}, {click}, {click}}, {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Trap*> traps;
    for (size_t i = 0; i < c.clips.size(); ++i) traps.push_back(SoundTrap(c.name + std::to_string(i), c.clips[i]));
    controls->Init();
    // Init alone leaves the sounds on; duplicates are found during the first frame after it.
    engine.RunFrames(1);
    for (size_t i = 0; i < traps.size(); ++i) EXPECT_EQ(traps[i]->GetLaunchSfx(), c.sounding[i]) << i;
    // All cases use control id 0, so traps left over from one case would join the control of the
    // next and change its result. The extra frame lets the destruction take effect before the next
    // Init.
    for (Trap* trap : traps) engine::Object::Destroy(trap->sceneObject());
    engine.RunFrames(1);
  }
}

TEST_F(ControlFxTest, TwoTrapsWithTheSameClipsPlayOnceButBothShowParticles) {
  Trap* a = SoundTrap("A", {click});
  Trap* b = SoundTrap("B", {click});
  controls->Init();
  DeviceConnection player;
  controls->TakeControls(player, 1);
  engine.RunFrames(1);
  a->LaunchInputEffect(0, false);
  // B was silenced as a duplicate in the frame above, so its launch adds particles but no second
  // sound.
  b->LaunchInputEffect(0, false);
  EXPECT_EQ(Sources(click), 1);
  EXPECT_TRUE(a->IsInputFxLaunched(0));
  EXPECT_TRUE(b->IsInputFxLaunched(0));
}

TEST_F(ControlFxTest, SlideControlPullsAndReleases) {
  Trap* trap = SoundTrap("Spring", {hum, click}, WidgetType::Slide);
  controls->Init();
  DeviceConnection player;
  controls->TakeControls(player, 1);
  auto spring = [](bool pressing, float compression, bool justReleased) {
    MsgEvtSpringManipulated record;
    record.controlIndex = 0;
    record.pressing = pressing;
    record.compression = compression;
    record.justReleased = justReleased;
    return record;
  };
  // Barely pulled: nothing yet.
  controls->OnSpringManipulated(spring(true, 0.05f, false));
  EXPECT_FALSE(trap->IsInputFxLaunched(0));
  controls->OnSpringManipulated(spring(true, 0.3f, false));
  // Pulling further while the effect already runs must not launch it again, hence the count of one
  // below.
  controls->OnSpringManipulated(spring(true, 0.6f, false));
  EXPECT_EQ(trap->launchedInputFx()[0].size(), 1u);
  EXPECT_FALSE(trap->IsInputFxLaunched(1));
  // Letting go ends the pull effect 0 and launches the release effect 1, whose clip is click.
  controls->OnSpringManipulated(spring(false, 0.6f, true));
  EXPECT_FALSE(trap->IsInputFxLaunched(0));
  EXPECT_TRUE(trap->IsInputFxLaunched(1));
  EXPECT_EQ(Sources(click), 1);
}

TEST_F(ControlFxTest, SpinControlLoopsTheEffectOfTheTurningSense) {
  Trap* a = SoundTrap("WheelA", {hum, click}, WidgetType::Spin);
  Trap* b = SoundTrap("WheelB", {hum, click}, WidgetType::Spin);
  controls->Init();
  DeviceConnection player;
  controls->TakeControls(player, 1);
  engine.RunFrames(1);
  auto wheel = [](bool pressed, float delta) {
    MsgEvtWheelSpun record;
    record.controlIndex = 0;
    record.pressed = pressed;
    record.delta = delta;
    return record;
  };
  struct Step {
    bool pressed;
    float delta;
    bool effect0, effect1;
  };
  // The steps build on each other, each starting from the effects the one before left running. A
  // negative delta stands for effect 0 and a positive one for effect 1, so going from -0.3 to 0.5
  // ends the first and starts the second. The last step has a large delta but is not pressed, and
  // so ends everything.
  const Step steps[] = {
      {true, -0.5f, true, false},
      // The same sense again adds nothing.
      {true, -0.3f, true, false},
      {true, 0.5f, false, true},
      // Under the threshold while held ends the effects, like a release.
      {true, 0.05f, false, false},
      {true, 0.2f, false, true},
      {false, 0.5f, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.delta);
    controls->OnWheelSpun(wheel(s.pressed, s.delta));
    for (Trap* trap : {a, b}) {
      EXPECT_EQ(trap->IsInputFxLaunched(0), s.effect0);
      EXPECT_EQ(trap->IsInputFxLaunched(1), s.effect1);
      if (s.effect0) {
        EXPECT_EQ(trap->launchedInputFx()[0].size(), 1u);
      }
    }
    // Both traps carry the same clips: one looping sound between them.
    EXPECT_EQ(Sources(hum), s.effect0 ? 1 : 0);
    EXPECT_EQ(Sources(click), s.effect1 ? 1 : 0);
  }
  // The steps above depend on this value: 0.05 lies under it and stops the effects, while 0.2 lies
  // over it and starts one.
  EXPECT_EQ(SpinControl::_inputEffectThreshold, 0.1f);
}

TEST_F(ControlFxTest, PlayerGameRoleFromAMessageKeepsTheLow16Bits) {
  // Both values carry bits above the low 16 that must be cut off: (7 << 32) | 3 leaves 3, and
  // 0x10008 leaves 8, which is GyroToggle.
  const PlayerGameRole role({{"controlIndex", (int64_t{7} << 32) | 3}, {"widgetType", 0x10008}});
  EXPECT_EQ(role.controlIndex, 3);
  EXPECT_EQ(role.widgetType, WidgetType::GyroToggle);
  // The 16 bits are read as signed, so -2 survives the cut. A message without a widget type gives
  // Unassigned.
  const PlayerGameRole negative({{"controlIndex", -2}});
  EXPECT_EQ(negative.controlIndex, -2);
  EXPECT_EQ(negative.widgetType, WidgetType::Unassigned);
}

}  // namespace
}  // namespace trapfx
