/*
 * Checks how an animation curve travels through the Reflector into JSON and back. A small record
 * with a single curve field is read or written directly, with no scene around it, and the reader's
 * error list is what the tests look at. Good input has to give back equal keys and wrap modes,
 * while bad input has to give one error and leave the old curve in place.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/data/MathCodecs.h"

using namespace engine;
using testing::HasSubstr;

namespace {
struct Shaped {
  AnimationCurve curve;
  static void Reflect(Reflector& r) { r.Field("curve", &Shaped::curve); }
};

// Hands the errors back instead of asserting, so good and broken input take the same path. The
// text must still be well-formed JSON, because parse throws otherwise.
std::vector<std::string> ReadInto(Shaped& s, const char* text) {
  nlohmann::json j = nlohmann::json::parse(text);
  Reflector r(Reflector::Mode::Read, j, nullptr);
  r.SetRecord(&s);
  Shaped::Reflect(r);
  return r.errors();
}
}  // namespace

TEST(MathCodecs, CurveRoundTripKeepsKeysWrapModesAndStepTangents) {
  Shaped s;
  float inf = std::numeric_limits<float>::infinity();
  s.curve.keys = {Keyframe(0, 1, 0, inf), Keyframe(0.5f, 2, -inf, 0.25f), Keyframe(1, 0)};
  s.curve.preWrapMode = WrapMode::Loop;
  s.curve.postWrapMode = WrapMode::PingPong;
  nlohmann::json j = nlohmann::json::object();
  Reflector w(Reflector::Mode::Write, j, nullptr);
  w.SetRecord(&s);
  Shaped::Reflect(w);
  // JSON has no number for infinity and dump() would write null for it, so a step tangent has to
  // be stored as text.
  EXPECT_EQ(j["curve"]["keys"][0]["outTangent"], "inf");

  Shaped back;
  ASSERT_TRUE(ReadInto(back, j.dump().c_str()).empty());
  ASSERT_EQ(back.curve.keys.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back.curve.keys[i].time, s.curve.keys[i].time);
    EXPECT_EQ(back.curve.keys[i].value, s.curve.keys[i].value);
    EXPECT_EQ(back.curve.keys[i].inTangent, s.curve.keys[i].inTangent);
    EXPECT_EQ(back.curve.keys[i].outTangent, s.curve.keys[i].outTangent);
  }
  EXPECT_EQ(back.curve.preWrapMode, WrapMode::Loop);
  EXPECT_EQ(back.curve.postWrapMode, WrapMode::PingPong);
  EXPECT_FLOAT_EQ(back.curve.Evaluate(0.25f), s.curve.Evaluate(0.25f));
}

TEST(MathCodecs, KeysReadFromArraysOrObjectsAndComeOutSorted) {
  Shaped s;
  // A short key is time and value; the long form adds the in and out tangents. The times arrive as
  // 1, 0, 2, so the key with value 5 is read first but expected at index 1.
  ASSERT_TRUE(ReadInto(s, R"({"curve": {"keys": [[1, 5], {"time": 0, "value": 2, "outTangent": 3}, [2, 0, 1, -1]]}})")
                  .empty());
  ASSERT_EQ(s.curve.keys.size(), 3u);
  EXPECT_EQ(s.curve.keys[0].time, 0.0f);
  EXPECT_EQ(s.curve.keys[0].outTangent, 3.0f);
  EXPECT_EQ(s.curve.keys[1].value, 5.0f);
  EXPECT_EQ(s.curve.keys[2].inTangent, 1.0f);
  EXPECT_EQ(s.curve.keys[2].outTangent, -1.0f);
}

TEST(MathCodecs, BrokenCurvesNameTheFieldAndLeaveTheCurveAlone) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  for (const Case& c : {Case{R"({"curve": [0, 1]})", "expected a curve"},
                        Case{R"({"curve": {"keys": [[0]]}})", "expected a key"},
                        Case{R"({"curve": {"keys": [{"time": 0}]}})", "\"value\""},
                        Case{R"({"curve": {"keys": [{"time": 0, "value": "x"}]}})", "'value'"},
                        Case{R"({"curve": {"keys": [], "postWrapMode": 9}})", "postWrapMode"},
                        Case{R"({"curve": {"kyes": []}})", "'kyes'"}}) {
    Shaped s;
    // No case contains this key, so a half-applied read would show. The case with an empty key
    // list and a bad wrap mode, for example, must not empty the curve.
    s.curve.keys = {Keyframe(7, 7)};
    auto errors = ReadInto(s, c.text);
    ASSERT_EQ(errors.size(), 1u) << c.text;
    EXPECT_THAT(errors[0], HasSubstr("curve")) << c.text;
    EXPECT_THAT(errors[0], HasSubstr(c.fragment)) << c.text;
    ASSERT_EQ(s.curve.keys.size(), 1u) << c.text;
    EXPECT_EQ(s.curve.keys[0].time, 7.0f) << c.text;
  }
}
