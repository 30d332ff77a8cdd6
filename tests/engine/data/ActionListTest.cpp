/*
 * Tests a list of method calls that is stored in scene data, resolved when the scene is read and
 * run by Invoke. LampsFile builds the scene as JSON in memory, Read loads it and returns the
 * switch, and the lamps write the calls they get into one static journal. That journal outlives a
 * single test, so SetUp empties it.
 */
#include <gmock/gmock.h>

#include "engine/data/ActionList.h"
#include "engine/data/Instantiate.h"
#include "tests/engine/data/DataFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace actiontest {

// Notes each call it receives in one shared journal, so that the order across targets shows.
class Lamp : public Behaviour {
  ENGINE_TYPE(Lamp, Behaviour)
  static inline std::vector<std::string> journal;
  void On() { journal.push_back(sceneObject()->name() + ".On"); }
  void Off() { journal.push_back(sceneObject()->name() + ".Off"); }
  // Not registered: scene data cannot reach it.
  void Break() { journal.push_back(sceneObject()->name() + ".Break"); }
};

// Blink is registered for this type alone, which lets the tests look up a base method on a derived
// target and a derived method on a base target.
class BlinkingLamp : public Lamp {
  ENGINE_TYPE(BlinkingLamp, Lamp)
  void Blink() { journal.push_back(sceneObject()->name() + ".Blink"); }
};

class Switch : public Behaviour {
  ENGINE_TYPE(Switch, Behaviour)
  ActionList onUse;
  // The name given here is the key under which LampsFile stores the calls.
  static void Reflect(Reflector& r) { r.Field("onUse", &Switch::onUse); }
};

ENGINE_REGISTER(Lamp)
ENGINE_REGISTER_METHOD(Lamp, On)
ENGINE_REGISTER_METHOD(Lamp, Off)
ENGINE_REGISTER(BlinkingLamp)
ENGINE_REGISTER_METHOD(BlinkingLamp, Blink)
ENGINE_REGISTER(Switch)

}  // namespace actiontest

using actiontest::Lamp;
using actiontest::Switch;

namespace {

// Two lamps and a switch whose list holds `calls`.
nlohmann::json LampsFile(const nlohmann::json& calls) {
  nlohmann::json file = nlohmann::json::parse(R"({"version": 1, "objects": [
    {"name": "Hall", "components": [{"id": "hall", "type": "Lamp"}]},
    {"name": "Porch", "components": [{"id": "porch", "type": "BlinkingLamp"}]},
    {"name": "Switch", "components": [{"type": "Switch"}]}]})");
  // Object 2 is the switch. Its component has no "fields" yet; indexing a non-const json value
  // creates the missing levels.
  file["objects"][2]["components"][0]["fields"]["onUse"] = calls;
  return file;
}

nlohmann::json Call(const char* target, const char* method) {
  nlohmann::json call = {{"method", method}};
  // A null pointer must become a JSON null explicitly, because a JSON string cannot be built from
  // it.
  call["target"] = target ? nlohmann::json(target) : nlohmann::json(nullptr);
  return call;
}

}  // namespace

class ActionListTest : public DataTest {
 protected:
  void SetUp() override {
    // The base step comes first: it sets the content root and installs the scene files.
    DataTest::SetUp();
    Lamp::journal.clear();
  }
  // Reads the lamps into a live scene; the switch, or null when the read failed.
  Switch* Read(const std::vector<nlohmann::json>& calls) {
    Scene* scene = SceneObject::Create("Ground")->scene();
    std::string error;
    // The vector converts to a JSON array. The last argument is the name that error messages give
    // as the source; no such file is opened.
    if (!ReadScene(LampsFile(calls), *scene, error, "lamps.json")) {
      ADD_FAILURE() << error;
      return nullptr;
    }
    return Root("Switch")->GetComponent<Switch>();
  }
};

TEST_F(ActionListTest, CallsRunInOrderOnTheirTargetsAndReachMethodsOfBaseTypes) {
  Switch* button = Read({Call("@porch", "Blink"), Call("@hall", "On"), Call("@porch", "On"), Call("@hall", "Off")});
  ASSERT_NE(button, nullptr);
  // Reading the scene resolves the calls but runs none of them.
  EXPECT_TRUE(Lamp::journal.empty());
  button->onUse.Invoke();
  EXPECT_THAT(Lamp::journal, ElementsAre("Porch.Blink", "Hall.On", "Porch.On", "Hall.Off"));
}

struct FaultyCall {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  nlohmann::json call;
  // A part of the expected message, not the whole line.
  const char* logged;
};

class ActionListFaults : public ActionListTest, public testing::WithParamInterface<FaultyCall> {};

// A faulty call is named once when the scene is read; the scene loads and the good calls still run.
TEST_P(ActionListFaults, AreLoggedOnceWhenReadAndSkipped) {
  LogCapture logs;
  // The faulty call stands between two good ones, so the journal shows that skipping it does not
  // end the list.
  Switch* button = Read({Call("@hall", "On"), GetParam().call, Call("@hall", "Off")});
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(logs.Count(GetParam().logged), 1) << logs.Text();
  EXPECT_EQ(logs.Count("skipped"), 1) << logs.Text();
  button->onUse.Invoke();
  button->onUse.Invoke();
  EXPECT_THAT(Lamp::journal, ElementsAre("Hall.On", "Hall.Off", "Hall.On", "Hall.Off"));
  // Two invocations add no further message: the fault is reported at reading, not at each use.
  EXPECT_EQ(logs.Count("skipped"), 1) << logs.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ActionListFaults,
    testing::Values(FaultyCall{"UnknownMethod", Call("@hall", "Dim"), "field 'onUse': Lamp on 'Hall' has no method \"Dim\""},
                    FaultyCall{"UnregisteredMethod", Call("@hall", "Break"), "Lamp on 'Hall' has no method \"Break\""},
                    FaultyCall{"MethodOfADerivedType", Call("@hall", "Blink"), "Lamp on 'Hall' has no method \"Blink\""},
                    FaultyCall{"NoTarget", Call(nullptr, "On"), "lamps.json: object 'Switch', component 'Switch', field 'onUse': the call of \"On\" has no target"}),
    [](const testing::TestParamInfo<FaultyCall>& info) { return std::string(info.param.name); });

TEST_F(ActionListTest, ACallWhoseTargetWasDestroyedIsSkipped) {
  Switch* button = Read({Call("@hall", "On"), Call("@porch", "On")});
  ASSERT_NE(button, nullptr);
  // The list still holds the call to Hall, but its target is gone by the time it is invoked.
  Object::DestroyImmediate(Root("Hall"));
  button->onUse.Invoke();
  EXPECT_THAT(Lamp::journal, ElementsAre("Porch.On"));
}

TEST_F(ActionListTest, ACopyCallsTheCopiedTargetsAndTheListIsWrittenBack) {
  Switch* button = Read({Call("@hall", "On")});
  ASSERT_NE(button, nullptr);
  // Lamp and switch under one root, so that the copy maps the target onto the copied lamp.
  Root("Hall")->transform()->SetParent(Root("Switch")->transform());
  SceneObject* copy = Instantiate(Root("Switch"));
  ASSERT_NE(copy, nullptr);
  // The copied lamp is also called Hall, so without a new name the journal could not tell it from
  // the original.
  copy->transform()->Find("Hall")->sceneObject()->SetName("CopiedHall");
  copy->GetComponent<Switch>()->onUse.Invoke();
  EXPECT_THAT(Lamp::journal, ElementsAre("CopiedHall.On"));

  const nlohmann::json written = WriteObject(copy);
  // dump() without arguments writes no spaces, which the fragment relies on.
  EXPECT_THAT(written.dump(), HasSubstr("\"method\":\"On\"")) << written.dump();
}
