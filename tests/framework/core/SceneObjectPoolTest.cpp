/*
 * Checks a pool that prepares inactive copies of a template object and hands them out for reuse. A
 * copy counts as free while it is inactive in the hierarchy, so a caller takes one by activating
 * what GetItem returned and gives it back by deactivating it. GetItem looks through the copies in
 * order and adds one when none is free. UpdateTimers is called after each frame and switches off
 * copies that have been active for the given time. A refused or cleared pool hands out nothing and
 * logs errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Math.h"
#include "framework/core/SceneObjectPool.h"

using namespace engine;
using Tolvan::SceneObjectPool;

namespace {

// The template object of a pool: an active object named "Spit" standing at (1, 2, 3).
SceneObject* MakeModel() {
  SceneObject* model = SceneObject::Create("Spit");
  model->transform()->SetPosition({1, 2, 3});
  return model;
}

}  // namespace

TEST(SceneObjectPool, CopiesAreInactiveNamedLikeTheTemplateAndUnderTheParent) {
  Engine engine;
  SceneObject* model = MakeModel();
  Transform* parent = SceneObject::Create("pool")->transform();
  // Moving the parent off the origin makes world and local positions differ: a copy kept at world
  // (1, 2, 3) has the local position (-9, 2, 3).
  parent->SetPosition({10, 0, 0});
  SceneObjectPool pool(model, 3, parent);
  auto copies = pool.GetObjects();
  ASSERT_EQ(copies.size(), 3u);
  for (SceneObject* copy : copies) {
    EXPECT_NE(copy, model);
    EXPECT_EQ(copy->name(), "Spit");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), parent);
    // Made at the template's world position, which the parenting keeps.
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
  }
  EXPECT_EQ(parent->childCount(), 3);
}

TEST(SceneObjectPool, HandsOutTheFirstFreeCopyAndGrowsByOneWhenAllAreBusy) {
  Engine engine;
  SceneObjectPool pool(MakeModel(), 3, nullptr);
  // The list is held by value, so it keeps its three entries after the pool has grown to four.
  const auto copies = pool.GetObjects();
  SceneObject* first = pool.GetItem();
  EXPECT_EQ(first, copies[0]);
  EXPECT_FALSE(first->activeSelf());
  // Not taken until the caller activates it.
  EXPECT_EQ(pool.GetItem(), copies[0]);
  for (SceneObject* copy : copies) copy->SetActive(true);

  // All three copies are active now, so a fourth is made and appended. It comes back inactive like
  // the others, and the caller still has to activate it.
  SceneObject* fourth = pool.GetItem();
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(pool.GetObjects().size(), 4u);
  EXPECT_EQ(fourth->name(), "Spit");
  EXPECT_FALSE(fourth->activeSelf());
  EXPECT_EQ(pool.GetObjects()[3], fourth);

  // A copy given back is handed out again before any later one.
  copies[1]->SetActive(false);
  EXPECT_EQ(pool.GetItem(), copies[1]);
  EXPECT_EQ(pool.GetObjects().size(), 4u);
}

TEST(SceneObjectPool, CopyUnderAnInactiveParentIsFree) {
  Engine engine;
  Transform* holder = SceneObject::Create("holder")->transform();
  SceneObjectPool pool(MakeModel(), 2, holder);
  auto copies = pool.GetObjects();
  for (SceneObject* copy : copies) copy->SetActive(true);
  // Each copy's own flag stays on, but none is active in the hierarchy any more. That is the state
  // GetItem goes by, so it returns the first copy instead of making a third.
  holder->sceneObject()->SetActive(false);
  EXPECT_EQ(pool.GetItem(), copies[0]);
}

TEST(SceneObjectPool, DestroyedCopiesAreLoggedAndPassedOver) {
  Engine engine;
  SceneObjectPool pool(MakeModel(), 2, nullptr);
  auto copies = pool.GetObjects();
  Object::DestroyImmediate(copies[0]);
  LogCapture log;
  EXPECT_EQ(pool.GetItem(), copies[1]);
  EXPECT_EQ(log.Count("Spit pooled obj has been destroyed"), 1);
  // The destroyed entry is not dropped from the list. Each scan meets it again and logs it again,
  // so the count goes from 1 to 2 while the list keeps two slots, the first one null.
  EXPECT_EQ(pool.GetItem(), copies[1]);
  EXPECT_EQ(log.Count("Spit pooled obj has been destroyed"), 2);
  EXPECT_EQ(pool.GetObjects().size(), 2u);
  EXPECT_EQ(pool.GetObjects()[0], nullptr);
}

TEST(SceneObjectPool, DoToEveryObjectVisitsCopiesInOrder) {
  Engine engine;
  SceneObjectPool pool(MakeModel(), 3, nullptr);
  std::vector<SceneObject*> seen;
  // The copies are all inactive here, so the visit does not depend on a copy being in use.
  pool.DoToEveryObject([&](SceneObject* o) { seen.push_back(o); });
  EXPECT_EQ(seen, pool.GetObjects());
}

TEST(SceneObjectPool, RefusedPoolLogsAndHandsOutNothing) {
  Engine engine;
  for (int count : {0, -2}) {
    LogCapture log;
    SceneObjectPool pool(MakeModel(), count, nullptr);
    EXPECT_TRUE(log.Contains("SceneObjectPool: cannot create a pool of " + std::to_string(count) + " obj."));
    EXPECT_TRUE(pool.refused());
    log.Clear();
    EXPECT_EQ(pool.GetItem(), nullptr);
    EXPECT_TRUE(pool.GetObjects().empty());
    int visits = 0;
    pool.DoToEveryObject([&](SceneObject*) { ++visits; });
    EXPECT_EQ(visits, 0);
    pool.UpdateTimers(1.0f);
    // The constructor's message was removed by Clear, so these three lines come from the calls
    // made on the refused pool afterwards.
    EXPECT_EQ(log.lines().size(), 3u);
    for (const LogLine& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Error);
  }
}

TEST(SceneObjectPool, ClearedPoolDestroysItsCopiesAndHandsOutNothing) {
  Engine engine;
  SceneObjectPool pool(MakeModel(), 2, nullptr);
  // A Ref turns false once its object is destroyed, so the copies can still be tested after the
  // pool has let them go.
  std::vector<Ref<SceneObject>> copies;
  for (SceneObject* copy : pool.GetObjects()) copies.emplace_back(copy);
  pool.Clear();
  EXPECT_TRUE(pool.GetObjects().empty());
  // The pool's list is empty as soon as Clear returns; the copies themselves are checked after a
  // frame, when pending destruction has been carried out.
  engine.Step();
  for (auto& copy : copies) EXPECT_FALSE(copy);
  LogCapture log;
  EXPECT_EQ(pool.GetItem(), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_TRUE(pool.GetObjects().empty());
}

TEST(SceneObjectPool, TimeToLiveDeactivatesCopiesAndResetsWhenThePoolGrows) {
  Engine engine;
  SceneObjectPool pool(MakeModel(), 2, nullptr);
  auto copies = pool.GetObjects();
  copies[0]->SetActive(true);
  int frames = 0;
  // 0.25 s to live at 1/30 s a frame: the copy goes on the 8th frame (8/30 > 0.25 > 7/30).
  while (copies[0]->activeSelf() && frames < 20) {
    // UpdateTimers is given the time to live and not the elapsed time, so the engine has to
    // advance its clock first. The limit of 20 ends the loop if the copy is never switched off.
    engine.Step();
    pool.UpdateTimers(0.25f);
    ++frames;
  }
  EXPECT_EQ(frames, 8);
  EXPECT_FALSE(copies[1]->activeSelf());

  // Half-way to its end, the pool grows: every record starts again.
  copies[0]->SetActive(true);
  // Four frames use up 4/30 = 0.133 s of the 0.25 s. Without the reset the copy would go after 4
  // more frames, not after the 8 expected below.
  for (int i = 0; i < 4; ++i) {
    engine.Step();
    pool.UpdateTimers(0.25f);
  }
  // With the second copy busy too, none is free and the next GetItem has to grow the pool from 2
  // to 3.
  copies[1]->SetActive(true);
  SceneObject* third = pool.GetItem();
  ASSERT_NE(third, nullptr);
  frames = 0;
  while (copies[0]->activeSelf() && frames < 20) {
    engine.Step();
    pool.UpdateTimers(0.25f);
    ++frames;
  }
  EXPECT_EQ(frames, 8);
}
