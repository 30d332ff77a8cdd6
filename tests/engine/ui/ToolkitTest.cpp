/*
 * Drives the UI toolkit the way a player would: touches and keys are scripted for coming frames,
 * the engine runs those frames, and the tests look at events, values and rectangles afterwards. A
 * fixture supplies the engine, the scripted input and an event system, plus helpers that build
 * canvases and elements and play a whole gesture. Expected positions are in pixels of a 1280 x 720
 * screen with its origin at the bottom left, so the centre is (640, 360). Layout, raycasts and
 * localization are also called directly, without waiting for a frame. Handlers are registered with
 * the address of a local variable as their key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/data/SceneFiles.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localize.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {

// Writes every pointer notification it gets, with its object's name.
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  ENGINE_TYPE(PointerRecorder, Behaviour)
  Log* log = nullptr;
  // The log pointer must be set right after the component is added, since any notification writes
  // through it.
  void Note(const char* what) { log->push_back(std::string(what) + " " + name()); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
};

// Gives each test a fresh engine with scripted input and one event system. A test adds its own
// canvases and then plays gestures on them.
class ToolkitTest : public testing::Test {
 protected:
  ToolkitTest() {
    // The script is shared with the input state, which reads from it as frames run, while the
    // fixture keeps its own reference to add events later.
    script = std::make_shared<ScriptedInput>();
    InputState::Current().SetSource(script);
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  }

  SceneObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* o = SceneObject::Create(name);
    o->AddComponent<RectTransform>();
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    // The raycaster lets the event system find this canvas's graphics under a pointer.
    o->AddComponent<GraphicRaycaster>();
    return o;
  }
  // A centred element of the given size at an offset from its parent's centre.
  static SceneObject* MakeElement(const std::string& name, SceneObject* parent, glm::vec2 size, glm::vec2 at = {0, 0}) {
    auto* o = SceneObject::Create(name, parent->transform());
    auto* r = o->AddComponent<RectTransform>();
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    // The image is there to be hit: a bare rectangle has no graphic for a ray to find.
    o->AddComponent<Image>();
    return o;
  }
  // A finger's press, moves and release, one event a frame from the next frame on.
  void Gesture(std::vector<glm::vec2> points) {
    // Frames are counted from the current one, so a gesture can follow earlier steps. For four
    // points the press falls on the next frame, the moves on the second and third, and the release
    // on the fourth.
    long frame = Time::frameCount() + 1;
    // The point is captured by value because the script runs this after the loop variables and the
    // points are gone from reach of a reference.
    script->At(frame++, [p = points.front()](InputState& s) { s.TouchDown(0, p); });
    // Only the points between the first and the last are moves. Writing i + 1 on the left avoids
    // size() - 1, which would wrap around for an empty list.
    for (size_t i = 1; i + 1 < points.size(); ++i)
      script->At(frame++, [p = points[i]](InputState& s) { s.TouchMove(0, p); });
    script->At(frame++, [p = points.back()](InputState& s) { s.TouchUp(0, p); });
    // One frame more than there are points, so the frame after the release has run too when the
    // test goes on. The list must not be empty, as front() and back() are read above.
    engine.RunFrames(int(points.size()) + 1);
  }

  // Declared before the script and so built first; the constructor's body needs a running engine
  // to create its objects.
  Engine engine;
  std::shared_ptr<ScriptedInput> script;
};

// Joins the names of the hits in their order, front-most first, so a whole raycast can be compared
// with one string.
std::string Names(const std::vector<RaycastResult>& hits) {
  std::string out;
  for (auto& h : hits) out += (out.empty() ? "" : " ") + h.gameObject->name();
  return out;
}

}  // namespace

TEST_F(ToolkitTest, RectCornersAndScreenToLocalFollowAnchorsAndPivot) {
  struct Case {
    glm::vec2 anchorMin, anchorMax, pivot, size, position;
    glm::vec2 bottomLeft, topRight;  // world corners, screen pixels
    // The local point is measured from the pivot, not from the rectangle's centre or corner.
    glm::vec2 screenPoint, local;
  };
  // With split anchors the size is added to the parent's span: in the fourth case 1280 - 40 = 1240
  // wide, starting at 20 and so ending at 1260. Its pivot is at x = 20, which makes screen x = 640
  // local 620.
  const Case cases[] = {
      // Centred on the screen's centre.
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {590, 335}, {690, 385}, {640, 360}, {0, 0}},
      // Pinned to the bottom-left corner by its own bottom-left.
      {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20}, {110, 70}, {15, 25}, {5, 5}},
      // Top-right anchor, pivot at the top-right.
      {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -10}, {1070, 610}, {1270, 710}, {1270, 710}, {0, 0}},
      // Stretched over the whole width, 40 less than the parent; pivot at the left middle.
      {{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {-40, 60}, {20, 0}, {20, 330}, {1260, 390}, {640, 360}, {620, 0}},
      // Stretched both ways.
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1280, 720}, {0, 0}, {-640, -360}},
  };
  auto* canvas = MakeCanvas("Canvas");
  for (const Case& c : cases) {
    auto* o = SceneObject::Create("r", canvas->transform());
    auto* r = o->AddComponent<RectTransform>();
    r->SetAnchorMin(c.anchorMin);
    r->SetAnchorMax(c.anchorMax);
    r->SetPivot(c.pivot);
    r->SetSizeDelta(c.size);
    r->SetAnchoredPosition(c.position);
    auto corners = r->GetWorldCorners();
    // Corners go round from the bottom left: top left, top right, bottom right.
    EXPECT_EQ(glm::vec2(corners[0]), c.bottomLeft);
    EXPECT_EQ(glm::vec2(corners[1]), glm::vec2(c.bottomLeft.x, c.topRight.y));
    EXPECT_EQ(glm::vec2(corners[2]), c.topRight);
    EXPECT_EQ(glm::vec2(corners[3]), glm::vec2(c.topRight.x, c.bottomLeft.y));
    glm::vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*r, c.screenPoint, nullptr, local));
    EXPECT_EQ(local, c.local);
    // The rectangle is half open: its bottom left corner belongs to it and its top right does not,
    // so neighbours that touch never both contain a point.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*r, c.bottomLeft));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*r, c.topRight));
    // Destroyed at once rather than at the end of a frame, as no frame runs in this loop.
    Object::DestroyImmediate(o);
  }
}

TEST_F(ToolkitTest, ChildrenKeepTheirAnchoredPositionWhenTheParentResizes) {
  auto* canvas = MakeCanvas("Canvas");
  auto* panel = MakeElement("Panel", canvas, {200, 100});
  auto* corner = SceneObject::Create("Corner", panel->transform())->AddComponent<RectTransform>();
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetSizeDelta({10, 10});
  // The panel's top right corner: 640 + 200 / 2 and 360 + 100 / 2.
  EXPECT_EQ(glm::vec2(corner->transform()->position()), glm::vec2(740, 410));
  panel->GetComponent<RectTransform>()->SetSizeDelta({400, 100});
  // Doubling the panel's width moves its right edge from 740 to 840, and the anchored child goes
  // along while its own offset stays 0.
  EXPECT_EQ(glm::vec2(corner->transform()->position()), glm::vec2(840, 410));
  EXPECT_EQ(corner->anchoredPosition(), glm::vec2(0, 0));
  // A move of the transform is a new anchored position.
  corner->transform()->SetLocalPosition({190, 40, 0});
  // The anchor lies at (200, 50) from the panel's centre, so a local position of (190, 40) reads
  // as (-10, -10).
  EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-10, -10));
}

TEST_F(ToolkitTest, EventOrderOfAClickAfterADragInsideTheElement) {
  Log log;
  auto* canvas = MakeCanvas("Canvas");
  auto* card = MakeElement("Card", canvas, {200, 200});
  card->AddComponent<PointerRecorder>()->log = &log;
  // The release lands on the card that was pressed, so a click is still sent although a drag has
  // begun.
  Gesture({{640, 360}, {645, 360}, {660, 360}, {660, 370}});
  // 5 pixels is below the drag threshold; 20 is past it.
  EXPECT_EQ(log, (Log{"enter Card", "down Card", "begin-drag Card", "drag Card", "up Card", "click Card",
                      "end-drag Card", "exit Card"}));
}

TEST_F(ToolkitTest, EventOrderOfADragThatLeavesTheElement) {
  Log log;
  auto* canvas = MakeCanvas("Canvas");
  auto* card = MakeElement("Card", canvas, {100, 100});
  card->AddComponent<PointerRecorder>()->log = &log;
  auto* other = MakeElement("Other", canvas, {100, 100}, {300, 0});
  other->AddComponent<PointerRecorder>()->log = &log;
  // The card covers x from 590 to 690 and the other element from 890 to 990, so 670 starts the
  // drag inside the card and 940 is over the other.
  Gesture({{640, 360}, {670, 360}, {940, 360}, {940, 360}});
  // Drag, release and end of drag stay with the card that was pressed, while enter and exit follow
  // the finger. No click is sent, as the release is not over the card.
  EXPECT_EQ(log, (Log{"enter Card", "down Card", "begin-drag Card", "drag Card", "exit Card", "enter Other",
                      "drag Card", "up Card", "end-drag Card", "exit Other"}));
}

TEST_F(ToolkitTest, RayCastOrdersFrontMostFirstAndBlockingGroupsLetRaysThrough) {
  auto* back = MakeCanvas("Back", 0);
  auto* front = MakeCanvas("Front", 5);
  MakeElement("Under", back, {300, 300});
  auto* over = MakeElement("Over", back, {100, 100});
  auto* overChild = MakeElement("OverChild", over, {50, 50});
  MakeElement("Popup", front, {80, 80});
  PointerEventData data(EventSystem::current());
  data.position = {640, 360};
  std::vector<RaycastResult> hits;
  EventSystem::current()->RaycastAll(data, hits);
  // Sorting order decides between canvases first; within one, a child lies over its parent and a
  // later sibling over an earlier one.
  EXPECT_EQ(Names(hits), "Popup OverChild Over Under");
  // A group that does not block rays hides its whole subtree from the cast.
  over->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  // The same vector is passed again: a cast replaces the old hits and does not append to them.
  EventSystem::current()->RaycastAll(data, hits);
  EXPECT_EQ(Names(hits), "Popup Under");
  // A nested group that ignores its parents blocks again.
  auto* nested = overChild->AddComponent<CanvasGroup>();
  nested->ignoreParentGroups = true;
  EventSystem::current()->RaycastAll(data, hits);
  // The child returns through its own group, while its parent stays out because the outer group
  // still lets rays pass.
  EXPECT_EQ(Names(hits), "Popup OverChild Under");
  // Later siblings are drawn over earlier ones; a hidden raycast target is skipped.
  over->transform()->SetAsFirstSibling();
  front->GetComponentInChildren<Image>()->raycastTarget = false;
  EventSystem::current()->RaycastAll(data, hits);
  // The hidden popup leaves the list, and Under now comes ahead of the child because Over was
  // moved to be the first sibling.
  EXPECT_EQ(Names(hits), "Under OverChild");
  data.position = {10, 10};
  EventSystem::current()->RaycastAll(data, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(ToolkitTest, ScriptedTouchClicksAButtonAndDragsASliderOfASceneFile) {
  std::string error;
  // The scene is read into the active one, and the test ends here on failure because the lookups
  // below need its objects.
  ASSERT_TRUE(LoadSceneFile(std::string(BLORINS_FIXTURES) + "/ui/Menu.json", *SceneManager::GetActiveScene(), error))
      << error;
  auto* canvas = SceneManager::GetActiveScene()->Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  auto* button = canvas->transform()->Find("Play")->sceneObject()->GetComponent<Button>();
  auto* slider = canvas->transform()->Find("Volume")->sceneObject()->GetComponent<Slider>();
  int clicks = 0;
  button->onClick.Add(static_cast<const void*>(&clicks), [&] { ++clicks; });
  std::vector<float> values;
  slider->onValueChanged.Add(static_cast<const void*>(&values), [&](float v) { values.push_back(v); });
  engine.Step();
  // The canvas is scaled by 2: the button's centre, 60 units up from the bottom middle, is at
  // (640, 120) pixels and it is 200 x 80 pixels big.
  auto corners = button->rectTransform()->GetWorldCorners();
  // Half of 200 x 80 taken from the centre: 640 - 100 = 540 and 120 - 40 = 80.
  EXPECT_EQ(glm::vec2(corners[0]), glm::vec2(540, 80));
  Gesture({{600, 100}, {600, 100}});
  EXPECT_EQ(clicks, 1);
  // Released off the button: no click.
  Gesture({{600, 100}, {900, 400}});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(slider->value(), 5.0f);
  // The handle sits in the middle; dragging it a quarter of the slider's 400 pixels right.
  Gesture({{640, 360}, {690, 362}, {740, 365}, {740, 365}});
  EXPECT_EQ(slider->value(), 8.0f);
  // The slider covers x from 440 to 840 for values 0 to 10 in whole steps. At 690 the value is
  // 6.25 and becomes 6, at 740 it is 7.5 and becomes 8. The press in the middle and the release at
  // 740 change nothing, so they report nothing.
  EXPECT_EQ(values, (std::vector<float>{6.0f, 8.0f}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.8f);
  // The fill's right anchor follows the normalized value, which is what makes the bar grow.
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.8f);
  // A press beside the handle jumps there: the left end.
  Gesture({{441, 360}, {441, 360}});
  // One pixel from the left end is 0.025, which rounds to 0.
  EXPECT_EQ(slider->value(), 0.0f);
}

TEST_F(ToolkitTest, TheSwitchedOffEventSystemDropsTouches) {
  auto* canvas = MakeCanvas("Canvas");
  auto* o = MakeElement("Button", canvas, {100, 100});
  auto* button = o->AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add(static_cast<const void*>(&clicks), [&] { ++clicks; });
  // Kept in a variable because current() returns null once the system is off, and the test has to
  // switch it on again.
  auto* system = EventSystem::current();
  system->SetEnabled(false);
  EXPECT_EQ(EventSystem::current(), nullptr);
  Gesture({{640, 360}, {640, 360}});
  EXPECT_EQ(clicks, 0);
  // A finger that went down while it was off is no press once it is on again.
  long frame = Time::frameCount();
  // The press falls in the one frame that runs with the system off, the release two frames later
  // when it is on again.
  script->At(frame + 1, [](InputState& s) { s.TouchDown(0, {640, 360}); });
  script->At(frame + 3, [](InputState& s) { s.TouchUp(0, {640, 360}); });
  engine.Step();
  system->SetEnabled(true);
  engine.RunFrames(3);
  EXPECT_EQ(clicks, 0);
  Gesture({{640, 360}, {640, 360}});
  EXPECT_EQ(clicks, 1);
  // Not interactable, directly or through a group: no click.
  button->interactable = false;
  Gesture({{640, 360}, {640, 360}});
  // Switched back on, so the next gesture is blocked by the group alone.
  button->interactable = true;
  o->AddComponent<CanvasGroup>()->interactable = false;
  Gesture({{640, 360}, {640, 360}});
  // The count is still the one from before both blocked gestures.
  EXPECT_EQ(clicks, 1);
  // No finger is down after a gesture has ended, so the pointer is over no object.
  EXPECT_FALSE(system->IsPointerOverGameObject());
}

TEST_F(ToolkitTest, ToggleGroupKeepsOneOn) {
  auto* canvas = MakeCanvas("Canvas");
  auto* group = canvas->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    // Offsets of -200, 0 and 200 put the centres at x = 440, 640 and 840, with gaps between the
    // 100 wide toggles.
    auto* t = MakeElement("T" + std::to_string(i), canvas, {100, 100}, {float(i) * 200 - 200, 0})->AddComponent<Toggle>();
    // The first toggle is switched on before it joins the group, so the group starts with one on.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    toggles.push_back(t);
  }
  Gesture({{840, 360}, {840, 360}});
  // Turning the third one on has to turn the first one off.
  EXPECT_EQ((std::vector<bool>{toggles[0]->isOn(), toggles[1]->isOn(), toggles[2]->isOn()}),
            (std::vector<bool>{false, false, true}));
  // Clicking the one that is on keeps it on.
  Gesture({{840, 360}, {840, 360}});
  EXPECT_TRUE(toggles[2]->isOn());
}

TEST_F(ToolkitTest, LayoutGroupsPlaceTheirChildren) {
  auto* canvas = MakeCanvas("Canvas");
  auto* row = MakeElement("Row", canvas, {500, 100});
  auto* h = row->AddComponent<HorizontalLayoutGroup>();
  // In the order left, right, top, bottom, as the sum below shows with 10 on the left and 20 on
  // the right.
  h->padding = {10, 20, 5, 5};
  h->spacing = 10;
  h->childAlignment = TextAnchor::MiddleCenter;
  // Without forced expansion the children keep their widths and the spare room stays around the
  // row, where the alignment divides it.
  h->childForceExpandWidth = false;
  h->childForceExpandHeight = false;
  std::vector<RectTransform*> items;
  for (float w : {50.0f, 100.0f, 30.0f}) items.push_back(MakeElement("I", row, {w, 40})->GetComponent<RectTransform>());
  // Places the children now, so their corners can be read without running a frame.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*row->GetComponent<RectTransform>());
  // 10 + 50 + 10 + 100 + 10 + 30 + 20 = 230 of 500: the row is centred in the 470 between the
  // paddings, starting at 10 + (500 - 230) / 2 = 145 from the left edge (x = 390).
  auto left = [](RectTransform* r) { return r->GetWorldCorners()[0].x; };
  // The row's left edge is 640 - 250 = 390. Each next item starts one width and one spacing later:
  // 145 + 50 + 10 = 205, then 205 + 100 + 10 = 315.
  EXPECT_EQ(left(items[0]), 390 + 145);
  EXPECT_EQ(left(items[1]), 390 + 205);
  EXPECT_EQ(left(items[2]), 390 + 315);
  // Paddings of 5 at top and bottom leave the middle at 360, and half of the 40 high item below it
  // is 340.
  EXPECT_EQ(items[1]->GetWorldCorners()[0].y, 340);
  EXPECT_EQ(h->preferredWidth(), 230);

  auto* column = MakeElement("Column", canvas, {200, 300});
  auto* v = column->AddComponent<VerticalLayoutGroup>();
  v->padding = {0, 0, 10, 10};
  v->spacing = 20;
  // The group sets the children's sizes itself, so the elements below can be made with a size of
  // zero.
  v->childControlWidth = v->childControlHeight = true;
  v->childForceExpandHeight = true;
  auto* a = MakeElement("A", column, {0, 0});
  a->AddComponent<LayoutElement>()->preferredHeight = 60;
  auto* b = MakeElement("B", column, {0, 0});
  b->AddComponent<LayoutElement>()->preferredHeight = 100;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*column->GetComponent<RectTransform>());
  // 300 - 10 - 10 - 20 - 160 = 100 spare, shared by both flexible children.
  auto ra = a->GetComponent<RectTransform>()->rect(), rb = b->GetComponent<RectTransform>()->rect();
  // Each child gets half of the spare 100 on top of its preferred height: 60 + 50 here and 100 +
  // 50 for the other.
  EXPECT_EQ(ra.height, 110);
  EXPECT_EQ(rb.height, 150);
  EXPECT_EQ(ra.width, 200);
  // Children are stacked from the top down. Corner 1 is the top left, and the column's top edge is
  // 150 above the centre, less the padding of 10.
  EXPECT_EQ(a->GetComponent<RectTransform>()->GetWorldCorners()[1].y, 360 + 150 - 10);
  EXPECT_EQ(b->GetComponent<RectTransform>()->GetWorldCorners()[1].y, 360 + 150 - 10 - 110 - 20);
  // Paddings, spacing and preferred heights, 10 + 60 + 20 + 100 + 10; the spare room is no part of
  // it.
  EXPECT_EQ(v->preferredHeight(), 200);
}

TEST_F(ToolkitTest, InputFieldEndsItsEditOnReturnOrWhenSomethingElseIsPressed) {
  auto* canvas = MakeCanvas("Canvas");
  auto* o = MakeElement("Mail", canvas, {400, 60}, {0, 100});
  auto* label = SceneObject::Create("Text", o->transform());
  label->AddComponent<RectTransform>();
  auto* field = o->AddComponent<InputField>();
  field->textComponent = label->AddComponent<Text>();
  field->characterLimit = 5;
  std::vector<std::string> ended;
  field->onEndEdit.Add(static_cast<const void*>(&ended), [&](std::string t) { ended.push_back(t); });
  field->SetText("héllo world");
  // The limit counts characters, not bytes: the accented letter takes two bytes in UTF-8, so a cut
  // after five bytes would lose the o.
  EXPECT_EQ(field->text(), "héllo");
  EXPECT_EQ(field->textComponent->text(), "héllo");
  Gesture({{640, 460}, {640, 460}});
  EXPECT_TRUE(field->isFocused());
  script->At(Time::frameCount() + 1, [](InputState& s) { s.KeyDown(KeyCode::Return); });
  engine.Step();
  // One entry only, so setting the text from code did not count as the end of an edit; Return did.
  EXPECT_EQ(ended, (std::vector<std::string>{"héllo"}));
  // Return ended the edit, so the field has to be pressed again before a press elsewhere can end a
  // second one.
  Gesture({{640, 460}, {640, 460}});
  field->SetText("ab");
  Gesture({{10, 10}, {10, 10}});  // a press on nothing
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"héllo", "ab"}));
}

TEST_F(ToolkitTest, ScrollRectDragsItsContentAndSpringsBack) {
  auto* canvas = MakeCanvas("Canvas");
  auto* view = MakeElement("View", canvas, {400, 200});
  auto* content = SceneObject::Create("Content", view->transform())->AddComponent<RectTransform>();
  // Anchors and pivot at the left make the anchored x 0 at the start of the content and negative
  // as it scrolls.
  content->SetAnchorMin({0, 0.5f});
  content->SetAnchorMax({0, 0.5f});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({1200, 200});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->vertical = false;
  // Without inertia the content stays where the finger leaves it, so the position can be compared
  // exactly enough.
  scroll->inertia = false;
  std::vector<float> positions;
  scroll->onValueChanged.Add(static_cast<const void*>(&positions), [&](glm::vec2 p) { positions.push_back(p.x); });
  engine.Step();
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
  // The drag starts past the threshold, at 790; 400 pixels left of there is half of the 800 hidden.
  Gesture({{800, 360}, {790, 360}, {590, 360}, {390, 360}, {390, 360}});
  // The view shows 400 of 1200 pixels, so 800 are hidden, and 400 / 800 is 0.5.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
  EXPECT_FALSE(positions.empty());
  scroll->SetHorizontalNormalizedPosition(1.0f);
  // The far end puts the content's left edge 1200 - 400 = 800 pixels to the left of the view's.
  EXPECT_EQ(content->anchoredPosition().x, -800.0f);
  // Pulled past the start, it gives less than the finger moves and springs back once let go.
  scroll->SetHorizontalNormalizedPosition(0.0f);
  Gesture({{500, 360}, {520, 360}, {700, 360}, {700, 360}});
  // Read one frame after the release, so the way back may already have begun; the checks therefore
  // ask for a range and not for a number.
  const float pulled = content->anchoredPosition().x;
  EXPECT_GT(pulled, 0.0f);
  EXPECT_LT(pulled, 200.0f);
  // Two seconds at 30 frames a second, time enough to come within half a pixel of the start.
  engine.RunFrames(60);
  EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.5f);
  // A button on the content is not clicked by a drag across it.
  auto* item = MakeElement("Item", canvas, {100, 100});
  item->transform()->SetParent(content->transform());
  int clicks = 0;
  item->AddComponent<Button>()->onClick.Add(static_cast<const void*>(&clicks), [&] { ++clicks; });
  item->GetComponent<RectTransform>()->SetAnchoredPosition({300, 0});
  Gesture({{640, 360}, {660, 360}, {700, 360}, {700, 360}});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ToolkitTest, LocalizedTextsFollowTheirTermAndParameters) {
  // Terms and language are static state that outlives a test, so they are cleared here and again
  // at the end.
  Localization::Reset();
  Localization::SetTerm("LEVEL", "en", "Level {[num_level]}");
  Localization::SetTerm("LEVEL", "es", "Nivel {[num_level]}");
  auto* canvas = MakeCanvas("Canvas");
  auto* o = MakeElement("Label", canvas, {200, 40});
  auto* text = o->AddComponent<Text>();
  auto* params = o->AddComponent<LocalizationParams>();
  auto* localize = o->AddComponent<Localize>();
  localize->SetTerm("LEVEL");
  // A parameter without a value leaves its placeholder in the text.
  EXPECT_EQ(text->text(), "Level {[num_level]}");
  params->SetParameterValue("num_level", "3");
  EXPECT_EQ(text->text(), "Level 3");
  // The last argument stores the value without refreshing the text, which is why the label still
  // shows 3 below.
  params->SetParameterValue("num_level", "{[num_level]}4", false);
  EXPECT_EQ(text->text(), "Level 3");
  Localization::SetCurrentLanguageCode("es");
  Localize::LocalizeAll();
  // The refresh brings in both the new language and the stored value. A placeholder inside a value
  // is put in as it stands and is not replaced again.
  EXPECT_EQ(text->text(), "Nivel {[num_level]}4");
  localize->SetTerm("NO_SUCH_TERM");
  // A term that is not known is shown by its own name.
  EXPECT_EQ(text->text(), "NO_SUCH_TERM");
  Localization::Reset();
}
