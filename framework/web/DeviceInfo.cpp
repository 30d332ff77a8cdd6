#include "framework/web/DeviceInfo.h"

#include <algorithm>

#include "engine/platform/SystemInfo.h"

std::string DeviceInfo::GetCustomAnalyticsDimension(CustomGoogleAnalyticsDimension cgad) {
  const engine::DeviceInfo& device = engine::SystemInfo::Current();
  using D = CustomGoogleAnalyticsDimension;
  switch (cgad) {
    case D::uniqueID: return device.deviceUniqueIdentifier;
    case D::deviceModel: return device.deviceModel;
    case D::graphicsDeviceName: return device.graphicsDeviceName;
    case D::graphicsMemorySize: return std::to_string(device.graphicsMemorySize);
    case D::operatingSystem: return device.operatingSystem;
    case D::processorType: return device.processorType;
    case D::supportsGyroscope: return device.supportsGyroscope ? "True" : "False";
    case D::supportsAccelerometer: return device.supportsAccelerometer ? "True" : "False";
    case D::graphicsDeviceType: return device.graphicsDeviceType;
  }
  return "unknown";
}

std::string DeviceInfo::GetCustomDimension(CustomGoogleAnalyticsDimension cgad) {
  return WithoutSpaces(GetCustomAnalyticsDimension(cgad));
}

std::string DeviceInfo::WithoutSpaces(std::string text) {
  std::replace(text.begin(), text.end(), ' ', '_');
  return text;
}
