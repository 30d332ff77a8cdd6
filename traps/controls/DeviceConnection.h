#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "traps/base/WidgetType.h"

// One control a player drives: its index in the registry's control list and its widget kind.
struct PlayerGameRole {
  PlayerGameRole() = default;
  PlayerGameRole(int16_t index, WidgetType type) : controlIndex(index), widgetType(type) {}
  // From a message's fields: "controlIndex" and "widgetType" as 64-bit integers, of which the low
  // 16 bits are kept; a missing key keeps the default.
  explicit PlayerGameRole(const std::map<std::string, int64_t>& values);

  int16_t controlIndex = -1;
  WidgetType widgetType = WidgetType::Unassigned;
};

// One local player and the controls handed to it (at most the two latest).
struct DeviceConnection {
  int32_t playerIndex = 0;
  int32_t deviceId = 0;
  bool ready = false;
  std::vector<PlayerGameRole> roles;
};
