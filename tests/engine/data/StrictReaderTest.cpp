/*
 * Runs StrictReader over small JSON records and compares the whole list of faults, not just the
 * first. A record's Reflect function tells the reader which fields exist; keys that are neither
 * declared there nor listed as the caller's own are reported as unknown. The table checks paths,
 * messages, their order and the joined log text together, and the tests after it cover reading
 * without a record and keeping good fields beside bad ones.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/data/Reflector.h"
#include "engine/data/StrictReader.h"

using namespace engine;

namespace engine {
// Has to live in the namespace of FieldError, since GoogleTest finds it by argument lookup; with
// it, a failed comparison shows path and message.
void PrintTo(const FieldError& e, std::ostream* os) { *os << "{" << e.path << ", " << e.message << "}"; }
}  // namespace engine

namespace {

struct Inner {
  float speed = 0.0f;
  std::string label;
  static void Reflect(Reflector& r) {
    r.Field("speed", &Inner::speed);
    r.Field("label", &Inner::label);
  }
};

// Holds a plain number, a vector, a nested record and an array of records, so each way a path can
// be built is covered. The order of the Field calls is the order in which the table expects field
// errors.
struct Outer {
  int count = 0;
  glm::vec3 offset{0.0f};
  Inner settings;
  std::vector<Inner> steps;
  static void Reflect(Reflector& r) {
    r.Field("count", &Outer::count);
    r.Field("offset", &Outer::offset);
    r.Field("settings", &Outer::settings);
    r.Field("steps", &Outer::steps);
  }
};

struct ReadCase {
  const char* name;
  const char* json;
  // An empty path means the fault concerns the outer record itself.
  std::vector<FieldError> errors;
  // Covers only the outermost record: an unknown key in a nested one appears among the errors but
  // not here, as the NestedPath case shows.
  std::vector<std::string> unknownKeys;
  const char* text;  // the joined log form
};

class StrictReaderCases : public testing::TestWithParam<ReadCase> {};

TEST_P(StrictReaderCases, CollectsEveryFaultInOrder) {
  const ReadCase& c = GetParam();
  const nlohmann::json data = nlohmann::json::parse(c.json);
  Outer record;
  // "kind" belongs to the caller, so the Clean case may contain it although Outer does not declare
  // it.
  StrictReader reader(nullptr, {"kind"});
  // The return value must agree with the error list: true exactly when the case expects no errors.
  EXPECT_EQ(reader.ReadRecord(data, &record, &Outer::Reflect), c.errors.empty());
  EXPECT_EQ(reader.errors(), c.errors);
  EXPECT_EQ(reader.unknownKeys(), c.unknownKeys);
  EXPECT_EQ(JoinedText(reader.errors()), c.text);
}

// Declared fields are checked first and unknown keys follow, so in SeveralInOrder "count" is
// reported ahead of "extra" although "extra" stands first in the text. An array adds no index to
// the path: a bad label in the first step is just steps.label.
INSTANTIATE_TEST_SUITE_P(
    Table, StrictReaderCases,
    testing::Values(
        ReadCase{"Clean", R"({"kind": "Outer", "count": 2, "settings": {"speed": 1.5}})", {}, {}, ""},
        ReadCase{"UnknownKey", R"({"count": 1, "cuont": 2})", {{"", "unknown field 'cuont'"}}, {"cuont"},
                 "unknown field 'cuont'"},
        ReadCase{"WrongType", R"({"count": "three"})",
                 {{"count", "expected a whole number from -2147483648 to 2147483647, not \"three\""}}, {},
                 "count: expected a whole number from -2147483648 to 2147483647, not \"three\""},
        ReadCase{"NestedPath", R"({"settings": {"speed": true, "sped": 1}})",
                 {{"settings.speed", "expected a number"}, {"settings", "unknown field 'sped'"}}, {},
                 "settings: speed: expected a number; settings: unknown field 'sped'"},
        ReadCase{"RecordsInAnArray", R"({"steps": [{"label": 4}, {"speed": 2}]})",
                 {{"steps.label", "expected a text"}}, {}, "steps: label: expected a text"},
        ReadCase{"SeveralInOrder", R"({"extra": 0, "offset": [1, 2], "count": 1.5, "settings": 3, "more": 1})",
                 {{"count", "expected a whole number from -2147483648 to 2147483647, not 1.5"},
                  {"offset", "expected an array of 3 numbers"},
                  {"settings", "expected an object"},
                  {"", "unknown field 'extra'"},
                  {"", "unknown field 'more'"}},
                 {"extra", "more"},
                 "count: expected a whole number from -2147483648 to 2147483647, not 1.5; offset: expected an array "
                 "of 3 numbers; settings: expected an object; unknown field 'extra'; unknown field 'more'"},
        ReadCase{"NotAnObject", R"([1, 2])", {{"", "expected an object"}}, {}, "expected an object"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(StrictReader, WithoutReflectEveryKeyButTheCallersOwnIsUnknown) {
  StrictReader reader(nullptr, {"type"});
  // With neither a record nor a Reflect function no field is declared, so "a" and "b" are both
  // unknown, while "type" passes as the caller's own.
  EXPECT_FALSE(reader.ReadRecord(nlohmann::json::parse(R"({"type": "X", "a": 1, "b": 2})"), nullptr, nullptr));
  EXPECT_EQ(reader.unknownKeys(), (std::vector<std::string>{"a", "b"}));
}

TEST(StrictReader, GoodFieldsAreReadBesideBadOnes) {
  Outer record;
  StrictReader reader;
  // The result is left unused because the bad label makes the read fail; what counts is which
  // fields were filled anyway.
  reader.ReadRecord(nlohmann::json::parse(R"({"count": 7, "settings": {"speed": 2.5, "label": 1}})"), &record,
                    &Outer::Reflect);
  EXPECT_EQ(record.count, 7);
  // speed sits in the same nested record as the bad label, so one fault must not discard its
  // neighbours.
  EXPECT_FLOAT_EQ(record.settings.speed, 2.5f);
  ASSERT_EQ(reader.errors().size(), 1u);
  EXPECT_EQ(reader.errors()[0].path, "settings.label");
}

}  // namespace
