#include "traps/controls/DeviceConnection.h"

namespace {

// The low 16 bits of a key's value, or the fallback when the key is missing.
int16_t Low16(const std::map<std::string, int64_t>& values, const char* key, int16_t fallback) {
  auto it = values.find(key);
  return it == values.end() ? fallback : static_cast<int16_t>(static_cast<uint16_t>(it->second & 0xFFFF));
}

}  // namespace

PlayerGameRole::PlayerGameRole(const std::map<std::string, int64_t>& values)
    : controlIndex(Low16(values, "controlIndex", -1)),
      widgetType(static_cast<WidgetType>(Low16(values, "widgetType", 0))) {}
