#include <gtest/gtest.h>

#include "engine/core/Core.h"

namespace first {
class Twin : public engine::Behaviour {
 public:
  ENGINE_TYPE(Twin, engine::Behaviour)
};
}  // namespace first

namespace second {
class Twin : public engine::Behaviour {
 public:
  ENGINE_TYPE(Twin, engine::Behaviour)
};
}  // namespace second

// Scene files name a type by its short name: a second type under a taken name is refused with an
// error, and the name keeps meaning the first. Registering the same type again is harmless.
TEST(TypeRegistry, ASecondTypeUnderATakenNameIsRefused) {
  engine::LogCapture log;
  EXPECT_TRUE(engine::TypeInfo::Register(first::Twin::StaticType()));
  EXPECT_TRUE(engine::TypeInfo::Register(first::Twin::StaticType()));
  EXPECT_TRUE(log.lines().empty());

  EXPECT_FALSE(engine::TypeInfo::Register(second::Twin::StaticType()));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_NE(log.lines()[0].text.find("second.Twin is not registered: its name is taken by first.Twin"),
            std::string::npos)
      << log.lines()[0].text;
  EXPECT_EQ(engine::TypeInfo::FindByName("Twin"), &first::Twin::StaticType());
  EXPECT_EQ(engine::TypeInfo::FindByName("second.Twin"), nullptr);
}

// Every registered type of the program can be found again by both of its names.
TEST(TypeRegistry, TheProgramsRegistrationReachesEveryTypeByBothNames) {
  ASSERT_FALSE(engine::TypeInfo::All().empty());
  for (const engine::TypeInfo* type : engine::TypeInfo::All()) {
    EXPECT_EQ(engine::TypeInfo::FindByName(type->fullName), type) << type->fullName;
    EXPECT_EQ(engine::TypeInfo::FindByName(type->shortName), type) << type->fullName;
  }
}
