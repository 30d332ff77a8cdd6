#pragma once
#include <cstdint>

// A level's score parts in points. The total is their sum and may be negative: on a won level the
// time part is a penalty per second played.
struct Score {
  std::int32_t blorins = 0;
  std::int32_t seeds = 0;
  std::int32_t killedViruses = 0;
  std::int32_t perfect = 0;
  std::int32_t extraSeconds = 0;

  std::int32_t GetTotal() const { return blorins + seeds + killedViruses + perfect + extraSeconds; }
};
