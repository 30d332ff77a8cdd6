/*
 * Checks the logging helpers, layer names, enum helpers and method lookup. A LogCapture gathers
 * the lines written after it is made, and the tests compare their level and exact text, colour
 * tags included. The classes declared first exist to be named: their methods ask for a header,
 * which is cut from the compiler's text for the calling function.
 */
#include <gtest/gtest.h>

#include "tests/support/Hooks.h"
#include "framework/core/HDebug.h"
#include "framework/core/HEnum.h"
#include "framework/core/HReflections.h"
#include "framework/core/Layers.h"

using namespace engine;
using Tolvan::HDebug;

namespace fwtest {

// The class and method names are part of the expected strings below, so renaming one means
// changing its test. The namespace is left out of the headers.
class BlorinsFactory {
 public:
  void CreateProceduralBlorin() { HDebug::LogWithClassFuncionHeader("created"); }
  std::string HeaderOfConstMethod() const { return HDebug::GetClassFunctionHeader(); }
  void FailLoudly() { HDebug::LogErrorWithClassFuncionHeader("failed"); }
  std::string HeaderInsideLambda() {
    // The call is made inside a lambda, but the header must name the method around it.
    auto inner = [] { return HDebug::GetClassFunctionHeader(); };
    return inner();
  }
  static std::string HeaderOfStatic() { return HDebug::GetClassFunctionHeader(); }
};

// Used with a vector argument, to check that template arguments are dropped from the header.
template <class T>
class Pool {
 public:
  std::string HeaderOfTemplateMember() { return HDebug::GetClassFunctionHeader(); }
};

enum class Shape { Round, Square, Long };
// The count is written by hand and must change with the enumerators. It is constexpr, so a count
// taken from it can be used in a static_assert.
constexpr int EnumCount(Shape) { return 3; }

class Base : public Behaviour {
  ENGINE_TYPE(Base, Behaviour)
};
// Inherits from Base so that a test can tell a class's own methods from inherited ones.
class Derived : public Base {
  ENGINE_TYPE(Derived, Base)
};

}  // namespace fwtest

// Braces pass through as they are, so a message built from outside text is not read as a format
// pattern.
TEST(HDebug, LogErrorWrapsTheTextInTheErrorColourAndExpandsNothing) {
  LogCapture log;
  HDebug::LogError("x");
  HDebug::LogError("{0} and {} stay");
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log.lines()[0].text, "<color='#FF6666'>x</color>");
  EXPECT_EQ(log.lines()[1].text, "<color='#FF6666'>{0} and {} stay</color>");
}

TEST(HDebug, ColouredErrorLines) {
  LogCapture log;
  HDebug::LogPS4ErrorColor("ps4");
  // Channels are scaled to 255 and written in hexadecimal: 0.5 becomes 127.5, rounded to 128,
  // which is 80. The alpha of 0.2 is left out.
  HDebug::LogErrorColor("green", glm::vec4(0.0f, 1.0f, 0.5f, 0.2f));
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "<color='#CCCCFF'>ps4</color>");
  EXPECT_EQ(log.lines()[1].text, "<color='#00FF80'>green</color>");
  EXPECT_EQ(log.lines()[1].level, LogLevel::Error);
}

TEST(HDebug, CallerHeaderNamesTheCallingClassAndMethod) {
  LogCapture log;
  fwtest::BlorinsFactory factory;
  factory.CreateProceduralBlorin();
  factory.FailLoudly();
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "[BlorinsFactory::CreateProceduralBlorin] created");
  EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
  // For errors the header goes inside the colour tag along with the message. The header alone ends
  // in a space, ready for the text that follows it.
  EXPECT_EQ(log.lines()[1].text, "<color='#FF6666'>[BlorinsFactory::FailLoudly] failed</color>");
  EXPECT_EQ(factory.HeaderOfConstMethod(), "[BlorinsFactory::HeaderOfConstMethod] ");
  EXPECT_EQ(factory.HeaderInsideLambda(), "[BlorinsFactory::HeaderInsideLambda] ");
  EXPECT_EQ(fwtest::BlorinsFactory::HeaderOfStatic(), "[BlorinsFactory::HeaderOfStatic] ");
  EXPECT_EQ(fwtest::Pool<std::vector<int>>().HeaderOfTemplateMember(), "[Pool::HeaderOfTemplateMember] ");
}

TEST(HDebug, HeaderFromFunctionName) {
  struct Case {
    const char* signature;
    const char* header;
  };
  // The signatures mix in things that could mislead the cut: scopes in return types and
  // parameters, spaces inside template arguments, a trailing template note, the brackets of
  // operator() and a lambda suffix. A free function gives its name alone.
  const Case cases[] = {
      {"void Tolvan::Blorins::BlorinsFactory::CreateProceduralBlorin(int)", "[BlorinsFactory::CreateProceduralBlorin] "},
      {"static engine::Routine AsyncUtils::CoStartRoutinesSeries(std::vector<engine::Routine>)",
       "[AsyncUtils::CoStartRoutinesSeries] "},
      {"static T* Tolvan::NonPersistentSingleton<T>::Get() [with T = Tolvan::TimeScaler]", "[NonPersistentSingleton::Get] "},
      {"std::map<int, int> ns::Table<std::map<int, int> >::operator()(int) const", "[Table::operator()] "},
      {"int main()", "[main] "},
      {"void Tolvan::Foo::Bar()::<lambda(int)>", "[Foo::Bar] "},
  };
  for (const auto& c : cases) EXPECT_EQ(HDebug::HeaderFromFunctionName(c.signature), c.header) << c.signature;
}

TEST(HDebug, ObjectHashHeader) {
  Engine engine;
  auto* o = SceneObject::Create("Blorin");
  // Capturing starts after the object is made, so the single expected line can only come from the
  // call below.
  LogCapture log;
  HDebug::LogWithObjectHashHeader(o, "spawned");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "[" + std::to_string(o->GetInstanceID()) + "] spawned");
}

// The condition is tested before the limit, so a loop stopped by the limit tests it once more than
// it runs the body: 3 runs and 4 tests, or no runs and 1 test for a limit of 0. A condition with
// side effects must allow for that. The result is the number of runs.
TEST(HDebug, TryLoop) {
  struct Case {
    int trueFor;  // the condition holds for this many tests
    int maxIterations;
    int runs;
    int conditionCalls;
  };
  const Case cases[] = {{1000, 3, 3, 4}, {0, 3, 0, 1}, {2, 5, 2, 3}, {1000, 0, 0, 1}};
  for (const auto& c : cases) {
    int calls = 0, runs = 0;
    int result = HDebug::TryLoop([&] { ++runs; }, [&] { return calls++ < c.trueFor; }, c.maxIterations);
    EXPECT_EQ(result, c.runs);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(calls, c.conditionCalls);
  }
}

TEST(Layers, NameToLayer) {
  LogCapture log;
  EXPECT_EQ(Tolvan::Layers::NameToLayer("Default"), 0);
  int virus = Tolvan::Layers::NameToLayer("Virus");
  EXPECT_GT(virus, 0);
  EXPECT_NE(virus, Tolvan::Layers::NameToLayer("VirusGhost"));
  EXPECT_EQ(Tolvan::Layers::LayerToName(virus), "Virus");
  // An unnamed layer number gives an empty string and logs nothing, unlike an unknown name, which
  // logs an error and returns a negative number. Callers must check the sign before using the
  // result as a layer.
  EXPECT_EQ(Tolvan::Layers::LayerToName(31), "");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_LT(Tolvan::Layers::NameToLayer("Nowhere"), 0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text,
            "<color='#FF6666'>Layer 'Nowhere' does not exist. Plase check for layer inconsistencies between "
            "projects.</color>");
}

TEST(HEnum, CountsAndDrawsDeclaredValues) {
  using fwtest::Shape;
  static_assert(Tolvan::HEnum::GetEnumNumElements<Shape>() == 3);
  EXPECT_EQ(Tolvan::ExtEnum::GetNumElements(Shape::Long), 3);
  // A fixed seed makes the draws repeatable. Of 300 draws about 100 fall on each value, so the
  // bound of 50 leaves ample room.
  Random::InitState(7);
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 300; ++i) {
    int v = static_cast<int>(Tolvan::HEnum::GetRandom<Shape>());
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    ++seen[v];
  }
  for (int n : seen) EXPECT_GT(n, 50);
}

// Names are declared per type. Derived does not answer for OnHit although its base declares it,
// nor Base for OnLanded, and a null object gives false.
TEST(HReflections, OnlyTheObjectsOwnClassCounts) {
  Engine engine;
  Tolvan::HReflections::Declare(fwtest::Base::StaticType(), "OnHit");
  Tolvan::HReflections::Declare(fwtest::Derived::StaticType(), "OnLanded");
  auto* o = SceneObject::Create("Creature");
  auto* derived = o->AddComponent<fwtest::Derived>();
  auto* base = o->AddComponent<fwtest::Base>();
  EXPECT_TRUE(Tolvan::HReflections::MethodIsImplementedByObj(derived, "OnLanded"));
  EXPECT_FALSE(Tolvan::HReflections::MethodIsImplementedByObj(derived, "OnHit"));
  EXPECT_TRUE(Tolvan::HReflections::MethodIsImplementedByObj(base, "OnHit"));
  EXPECT_FALSE(Tolvan::HReflections::MethodIsImplementedByObj(base, "OnLanded"));
  EXPECT_FALSE(Tolvan::HReflections::MethodIsImplementedByObj(nullptr, "OnHit"));
}
