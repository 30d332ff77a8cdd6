#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "framework/core/ExtArray.h"
#include "framework/core/ExtIEnumerable.h"
#include "framework/core/ExtString.h"
#include "framework/core/ExtStringBuilder.h"
#include "framework/core/HArray.h"
#include "framework/core/HSwap.h"

using namespace Tolvan;
using Strings = std::vector<std::string>;

TEST(HArray, AccumulateAtBeginning) {
  struct Case {
    Strings input, output;
  };
  const Case cases[] = {
      {{"a", "B", "c", "D", "E"}, {"B", "D", "E", "a", "c"}},
      {{"a", "b", "c", "D", "E"}, {"D", "E", "c", "a", "b"}},
      {{"A", "B"}, {"A", "B"}},
      {{"a", "b"}, {"a", "b"}},
      {{}, {}},
      {{"a"}, {"a"}},
      {{"A", "b", "C"}, {"A", "C", "b"}},
  };
  auto capital = [](const std::string& s) { return std::isupper(static_cast<unsigned char>(s[0])) != 0; };
  for (const auto& c : cases) {
    Strings list = c.input;
    HArray::AccumulateAtBeginning(list, capital);
    EXPECT_EQ(list, c.output);
  }
}

TEST(HArray, ConcatenateAndRandomPick) {
  EXPECT_EQ(HArray::ConcatenateInANewArray<int>({1, 2}, {3}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(HArray::GetRandom(std::vector<int*>{}), nullptr);
  engine::Random::InitState(3);
  std::vector<int> values{4, 5, 6};
  for (int i = 0; i < 50; ++i) EXPECT_NE(std::find(values.begin(), values.end(), HArray::GetRandom(values)), values.end());
}

TEST(ExtIEnumerable, To) {
  struct Case {
    int first, last;
    std::vector<int> values;
  };
  const Case cases[] = {{5, 3, {}}, {3, 3, {3}}, {-1, 2, {-1, 0, 1, 2}}};
  for (const auto& c : cases) EXPECT_EQ(ExtIEnumerable::To(c.first, c.last), c.values);
}

TEST(ExtArray, RemoveAtAndSubArray) {
  EXPECT_TRUE(ExtArray::RemoveAt(std::vector<int>{7}, 0).empty());
  EXPECT_EQ(ExtArray::RemoveAt(std::vector<int>{1, 2, 3}, 1), (std::vector<int>{1, 3}));
  EXPECT_EQ(ExtArray::RemoveAt(std::vector<int>{1, 2, 3}, 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(ExtArray::SubArray(std::vector<int>{1, 2, 3, 4}, 1, 2), (std::vector<int>{2, 3}));
  EXPECT_EQ(ExtArray::SubArray(std::vector<int>{1, 2, 3, 4}, 3, 5), (std::vector<int>{4}));
}

TEST(ExtArray, Searches) {
  int a = 1, b = 1;
  std::vector<int*> pointers{&a, nullptr};
  EXPECT_TRUE(ExtArray::Contains(pointers, &a));
  EXPECT_FALSE(ExtArray::Contains(pointers, &b));
  EXPECT_TRUE(ExtArray::ContainsNullElements(pointers));
  EXPECT_FALSE(ExtArray::ContainsNullElements(std::vector<int*>{&a}));
  EXPECT_FALSE(ExtArray::ContainsNullElements(std::vector<int>{0}));
  std::vector<int> values{3, 8, 5, 8};
  EXPECT_EQ(ExtArray::Find(values, [](int v) { return v > 4; }), 8);
  EXPECT_EQ(ExtArray::Find(values, [](int v) { return v > 9; }), 0);
  EXPECT_EQ(ExtArray::FindAll(values, [](int v) { return v > 4; }), (std::vector<int>{8, 5, 8}));
  EXPECT_TRUE(ExtArray::Exists(values, [](int v) { return v == 5; }));
  EXPECT_EQ(ExtArray::IndexOf(values, 8), 1);
  EXPECT_EQ(ExtArray::IndexOf(values, 9), -1);
  ExtArray::Sort(values, [](int x, int y) { return x < y; });
  EXPECT_EQ(values, (std::vector<int>{3, 5, 8, 8}));
  int sum = 0;
  ExtArray::ForEach(values, [&](int v) { sum += v; });
  EXPECT_EQ(sum, 24);
}

TEST(ExtArray, ShufflesKeepEveryElementAndFollowTheEngineClock) {
  engine::Engine engine;
  engine.RunFrames(3);
  std::vector<int> original = ExtIEnumerable::To(0, 99);
  std::vector<int> a = original, b = original;
  ExtArray::Shuffle(a);
  ExtIEnumerable::Shuffle(b);
  EXPECT_NE(a, original);
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, original);
  EXPECT_EQ(b, original);
  std::vector<int> none;
  ExtArray::Shuffle(none);
  EXPECT_TRUE(none.empty());

  // A replay of the same frames shuffles the same way.
  std::vector<int> first = original, replayed = original;
  ExtArray::Shuffle(first);
  {
    engine::Engine replay;
    replay.RunFrames(3);
    ExtArray::Shuffle(replayed);
  }
  EXPECT_EQ(first, replayed);
}

TEST(ExtIEnumerable, ListOperations) {
  std::vector<int> list{1, 2, 3, 4, 5, 6};
  ExtIEnumerable::Remove(list, [](int v) { return v % 2 == 0; });
  EXPECT_EQ(list, (std::vector<int>{1, 3, 5}));
  ExtIEnumerable::AddIfNotContained(list, 3);
  ExtIEnumerable::AddIfNotContained(list, 7);
  EXPECT_EQ(list, (std::vector<int>{1, 3, 5, 7}));

  engine::LogCapture log;
  EXPECT_EQ(ExtIEnumerable::FindWithAssertion(list, [](int v) { return v > 4; }, "none"), 5);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(ExtIEnumerable::FindWithAssertion(list, [](int v) { return v > 9; }, "No element over 9"), 0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "<color='#FF6666'>No element over 9</color>");

  engine::Random::InitState(11);
  std::vector<int> bag{1, 2, 2, 3};
  int popped = ExtIEnumerable::PopRandom(bag);
  EXPECT_EQ(bag.size(), 3u);
  std::vector<int> rest = bag;
  rest.push_back(popped);
  std::sort(rest.begin(), rest.end());
  EXPECT_EQ(rest, (std::vector<int>{1, 2, 2, 3}));
  std::vector<int*> empty;
  EXPECT_EQ(ExtIEnumerable::PopRandom(empty), nullptr);
  EXPECT_EQ(ExtIEnumerable::GetRandom(empty), nullptr);
}

TEST(ExtIEnumerable, CloneCopiesEachElement) {
  std::vector<std::shared_ptr<std::string>> list{std::make_shared<std::string>("seed"), nullptr};
  auto copy = ExtIEnumerable::Clone(list);
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_NE(copy[0], list[0]);
  EXPECT_EQ(*copy[0], "seed");
  EXPECT_EQ(copy[1], nullptr);
  *copy[0] = "changed";
  EXPECT_EQ(*list[0], "seed");
}

TEST(ExtString, CompareHashed) {
  EXPECT_TRUE(ExtString::CompareHashed("Walk", "Walk"));
  EXPECT_FALSE(ExtString::CompareHashed("Walk", "walk"));
  EXPECT_TRUE(ExtString::CompareHashed("", ""));
  EXPECT_EQ(engine::StringToHash("123456789"), static_cast<int32_t>(0xCBF43926u));
}

TEST(ExtStringBuilderAndHSwap, Basics) {
  std::string sb = "a";
  ExtStringBuilder::AppendTabs(sb, 3);
  ExtStringBuilder::AppendTabs(sb, 0);
  EXPECT_EQ(sb, "a\t\t\t");
  std::string x = "x", y = "y";
  HSwap::Swap(x, y);
  EXPECT_EQ(x, "y");
  EXPECT_EQ(y, "x");
}
