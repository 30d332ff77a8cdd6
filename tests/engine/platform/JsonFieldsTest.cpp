/*
 * Checks that json::ReadField fills typed fields from a JSON object, and what it does with
 * missing, unknown and unsuitable values. The tests go through Read, which starts from known
 * defaults and reads the fields by key. A field whose key is missing keeps its default, while a
 * value of the wrong kind or range ends the read with a JsonFormatError.
 */
#include "engine/platform/JsonFields.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

// The fixed underlying type makes any std::int32_t a valid value of the enumeration, even one
// without a name, such as the 9 used below.
enum class Colour : std::int32_t { Red = 0, Green = 1 };

// The numbers and the list start with non-zero content, so a missing key that reset its field
// would be noticed.
struct Fields {
  std::int32_t number = 5;
  std::uint16_t small = 6;
  bool flag = false;
  Colour colour = Colour::Red;
  std::vector<std::int32_t> list = {1};
  std::array<bool, 3> fixed{};
};

// The first unsuitable field throws out of here, so the caller gets either a complete Fields or
// none.
Fields Read(const char* text) {
  const OrderedJson json = OrderedJson::parse(text);
  Fields f;
  json::ReadField(json, "number", f.number);
  json::ReadField(json, "small", f.small);
  json::ReadField(json, "flag", f.flag);
  json::ReadField(json, "colour", f.colour);
  json::ReadField(json, "list", f.list);
  json::ReadField(json, "fixed", f.fixed);
  return f;
}

TEST(JsonFields, ReadsEveryKind) {
  const Fields f = Read(R"({"number":-7,"small":65535,"flag":true,"colour":1,"list":[3,-4],"fixed":[true,false,true]})");
  EXPECT_EQ(f.number, -7);
  EXPECT_EQ(f.small, 65535);
  EXPECT_TRUE(f.flag);
  EXPECT_EQ(f.colour, Colour::Green);
  EXPECT_EQ(f.list, (std::vector<std::int32_t>{3, -4}));
  EXPECT_EQ(f.fixed, (std::array<bool, 3>{true, false, true}));
}

TEST(JsonFields, MissingKeysKeepTheirValuesAndUnknownKeysAreIgnored) {
  const Fields f = Read(R"({"other":1})");
  EXPECT_EQ(f.number, 5);
  EXPECT_EQ(f.small, 6);
  EXPECT_EQ(f.list, std::vector<std::int32_t>{1});
}

TEST(JsonFields, EnumerationsTakeAnyIntegerValue) { EXPECT_EQ(static_cast<int>(Read(R"({"colour":9})").colour), 9); }

TEST(JsonFields, FixedArraysAreCutOrPaddedToTheirLength) {
  // One value given for three places: the other two are false. With four values, the fourth is
  // dropped without an error.
  EXPECT_EQ(Read(R"({"fixed":[true]})").fixed, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(Read(R"({"fixed":[true,true,true,true]})").fixed, (std::array<bool, 3>{true, true, true}));
}

struct BadCase {
  const char* text;
  const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.text; }

class JsonFieldsBad : public testing::TestWithParam<BadCase> {};

TEST_P(JsonFieldsBad, ThrowsAFormatErrorNamingTheKey) {
  // A try block rather than EXPECT_THROW, because the message is checked too. FAIL ends the test
  // if nothing was thrown, and an exception of another type is not caught here, so gtest reports
  // it as a failure.
  try {
    Read(GetParam().text);
    FAIL() << "no error for " << GetParam().text;
  } catch (const JsonFormatError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// The range cases lie one step outside the type: 2147483648 is one above the largest std::int32_t,
// and 65536 one above the largest std::uint16_t. An unsuitable array element is reported under the
// key of its array, and 1 is not taken as true.
INSTANTIATE_TEST_SUITE_P(Cases, JsonFieldsBad,
                         testing::Values(BadCase{R"({"number":"7"})", "\"number\" is not an integer"},
                                         BadCase{R"({"number":1.5})", "\"number\" is not an integer"},
                                         BadCase{R"({"number":2147483648})", "\"number\" is out of range"},
                                         BadCase{R"({"number":-2147483649})", "\"number\" is out of range"},
                                         BadCase{R"({"small":-1})", "\"small\" is out of range"},
                                         BadCase{R"({"small":65536})", "\"small\" is out of range"},
                                         BadCase{R"({"flag":1})", "\"flag\" is not a boolean"},
                                         BadCase{R"({"list":{}})", "\"list\" is not an array"},
                                         BadCase{R"({"list":[1,null]})", "\"list\" is not an integer"},
                                         BadCase{R"({"fixed":[1]})", "\"fixed\" is not a boolean"},
                                         BadCase{R"({"colour":null})", "\"colour\" is not an integer"}));

}  // namespace
}  // namespace engine
