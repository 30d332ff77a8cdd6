#include "engine/core/MethodRegistry.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {
std::map<const TypeInfo*, std::vector<std::pair<std::string, MethodRegistry::Method>>>& methods() {
  static std::map<const TypeInfo*, std::vector<std::pair<std::string, MethodRegistry::Method>>> byType;
  return byType;
}
}  // namespace

void MethodRegistry::Register(const TypeInfo& type, std::string_view name, Method method) {
  auto& own = methods()[&type];
  for (auto& [known, existing] : own)
    if (known == name) {
      existing = method;
      return;
    }
  own.emplace_back(std::string(name), method);
}

MethodRegistry::Method MethodRegistry::Find(const TypeInfo& type, std::string_view name) {
  const auto& all = methods();
  for (const TypeInfo* t = &type; t; t = t->base)
    if (auto it = all.find(t); it != all.end())
      for (const auto& [known, method] : it->second)
        if (known == name) return method;
  return nullptr;
}

}  // namespace engine
