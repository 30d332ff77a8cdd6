/*
 * Checks how focus and pause reports travel from Application to behaviours. A report only queues a
 * change; the next Engine::Step applies it and calls the handlers ahead of the frame's own steps,
 * while a loss and regain reported together are spread over two steps. Recorders write entries
 * such as "a.FocusLost" into a shared log, which the tests clear before the part they check. The
 * log is declared before the engine, so it is still there while the engine is torn down.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/core/Recorder.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {

// The focus and pause steps of the log, without the frame steps.
Log StateSteps(const Log& log) {
  Log out;
  for (const auto& step : log) {
    // Entries read "a.FocusLost", so the text after the first dot is the step. With no dot, find
    // gives npos, and adding 1 wraps to 0, which keeps the whole entry.
    const std::string name = step.substr(step.find('.') + 1);
    if (name == "Focus" || name == "FocusLost" || name == "Pause" || name == "Resume") out.push_back(step);
  }
  return out;
}

}  // namespace

TEST(ApplicationState, ReportsReachActiveEnabledBehavioursAFrameApartInUpdateOrder) {
  struct Case {
    const char* name;
    std::function<void()> report;
    Log firstFrame, secondFrame;
    bool focusedAfter, pausedAfter;
  };
  const Case cases[] = {
      {"focus lost", [] { Application::ReportFocus(false); }, {"a.FocusLost", "b.FocusLost"}, {}, false, false},
      {"focus lost and regained at once: lost for one frame",
       [] {
         Application::ReportFocus(false);
         // No step runs between the two reports, yet the loss is not cancelled out: it goes out in
         // the first frame and the regain in the second.
         Application::ReportFocus(true);
       },
       {"a.FocusLost", "b.FocusLost"},
       {"a.Focus", "b.Focus"},
       true,
       false},
      {"a report that changes nothing", [] { Application::ReportFocus(true); }, {}, {}, true, false},
      {"repeated reports count once",
       [] {
         Application::ReportPause(true);
         Application::ReportPause(true);
       },
       {"a.Pause", "b.Pause"},
       {},
       true,
       true},
      {"sent away: the focus goes before the pause",
       [] {
         Application::ReportPause(true);
         Application::ReportFocus(false);
       },
       {"a.FocusLost", "b.FocusLost", "a.Pause", "b.Pause"},
       {},
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    Engine engine;
    auto* o = SceneObject::Create("O");
    AddRecorder(o, log, "a");
    // "off" and "disabled" appear in no expected log, so a state step sent to an inactive object
    // or a switched-off behaviour fails the case.
    auto* off = SceneObject::Create("Off");
    AddRecorder(off, log, "off");
    off->SetActive(false);
    AddRecorder(o, log, "disabled")->SetEnabled(false);
    AddRecorder(SceneObject::Create("P"), log, "b");
    engine.Step();
    log.clear();
    c.report();
    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(Application::isPaused());
    engine.Step();
    EXPECT_EQ(StateSteps(log), c.firstFrame);
    log.clear();
    engine.Step();
    EXPECT_EQ(StateSteps(log), c.secondFrame);
    EXPECT_EQ(Application::isFocused(), c.focusedAfter);
    EXPECT_EQ(Application::isPaused(), c.pausedAfter);
  }
}

TEST(ApplicationState, ComingBackTheAppResumesBeforeItHasTheFocusAndBeforeTheFrameRuns) {
  Log log;
  Engine engine;
  AddRecorder(SceneObject::Create("O"), log, "a");
  Application::ReportFocus(false);
  Application::ReportPause(true);
  engine.Step();
  log.clear();
  // Focus is reported first and the resume second, the reverse of the order in which the handlers
  // must hear of them.
  Application::ReportFocus(true);
  Application::ReportPause(false);
  engine.Step();
  // Stops the test here when the log is too short, since begin() + 3 would then point past its
  // end.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(Log(log.begin(), log.begin() + 3), (Log{"a.Resume", "a.Focus", "a.FixedUpdate"}));
  EXPECT_EQ(log.back(), "a.LateUpdate");
}

TEST(ApplicationState, HandlersThatDestroyOrAddBehavioursAreSafe) {
  struct Case {
    const char* name;
    // What the first behaviour's handler does when the focus goes, to its own object or the second's.
    std::function<void(SceneObject* self, SceneObject* second, Log& log)> act;
    Log lost, regained;
  };
  const Case cases[] = {
      {"destroyed at once: not told",
       [](SceneObject*, SceneObject* o, Log&) { Object::DestroyImmediate(o); },
       {"a.FocusLost"},
       {"a.Focus"}},
      {"the handler's own object destroyed at once: the others still told",
       [](SceneObject* self, SceneObject*, Log&) { Object::DestroyImmediate(self); },
       {"a.FocusLost", "b.FocusLost"},
       {"b.Focus"}},
      {"switched off: not told",
       [](SceneObject*, SceneObject* o, Log&) { o->SetActive(false); },
       {"a.FocusLost"},
       {"a.Focus"}},
      {"destroyed at the end of the frame: still there to be told",
       [](SceneObject*, SceneObject* o, Log&) { Object::Destroy(o); },
       {"a.FocusLost", "b.FocusLost"},
       {"a.Focus"}},
      {"a behaviour added: told from the next change on",
       [](SceneObject*, SceneObject* o, Log& log) { AddRecorder(o, log, "new"); },
       {"a.FocusLost", "b.FocusLost"},
       {"a.Focus", "b.Focus", "new.Focus"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log log;
    Engine engine;
    auto* a = AddRecorder(SceneObject::Create("A"), log, "a");
    auto* second = SceneObject::Create("B");
    AddRecorder(second, log, "b");
    // The captured Ref hides the raw pointer of the same name and reads empty once B is destroyed,
    // so the handler can test it in the second frame.
    a->onFocus = [&c, &log, second = Ref<SceneObject>(second)](Recorder& self) {
      // The same handler runs for the regain too; the focus check keeps the act to the loss, so
      // "new" is added once.
      if (second && !Application::isFocused()) c.act(self.sceneObject(), second.get(), log);
    };
    engine.Step();
    log.clear();
    Application::ReportFocus(false);
    Application::ReportFocus(true);
    engine.Step();
    EXPECT_EQ(StateSteps(log), c.lost);
    log.clear();
    engine.Step();
    EXPECT_EQ(StateSteps(log), c.regained);
  }
}
