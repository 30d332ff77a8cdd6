#pragma once
#include <string>

#include "framework/web/CustomGoogleAnalyticsDimension.h"

// The device's answers for the custom dimensions, without the analytics client's gate.
class DeviceInfo {
 public:
  // uniqueID gives the device's unique id; the memory a decimal number of megabytes; the sensor
  // flags "True" or "False".
  static std::string GetCustomAnalyticsDimension(CustomGoogleAnalyticsDimension cgad);
  // The same text with every space replaced by "_".
  static std::string GetCustomDimension(CustomGoogleAnalyticsDimension cgad);
  static std::string WithoutSpaces(std::string text);
};
