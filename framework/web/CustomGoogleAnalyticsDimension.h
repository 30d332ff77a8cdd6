#pragma once
#include <cstdint>

// Custom dimensions of a hit: "cd" followed by the value plus one.
enum class CustomGoogleAnalyticsDimension : int32_t {
  uniqueID = 0,
  deviceModel = 1,
  graphicsDeviceName = 2,
  graphicsMemorySize = 3,
  operatingSystem = 4,
  processorType = 5,
  supportsGyroscope = 6,
  supportsAccelerometer = 7,
  graphicsDeviceType = 8,
};

enum class CustomGoogleAnalyticsDimensionPS4 : int32_t {
  uniqueID = 0,
  playTime = 1,
  numTrophies = 2,
  numStickers = 3,
  numBlorins = 4,
  numProps = 5,
};
