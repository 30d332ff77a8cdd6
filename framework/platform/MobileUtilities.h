#pragma once
#include <cstdint>
#include <vector>

// The device's vibrator.
class MobileUtilities {
 public:
  static void Vibrate(long milliseconds);
  // The vibrator service's pattern: off and on times, repeated from index `repeat` (-1: once).
  static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
};
