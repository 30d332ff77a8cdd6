#include "engine/core/TypeInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/core/Debug.h"

namespace engine {

namespace {
struct Registry {
  std::map<std::type_index, std::unique_ptr<TypeInfo>> byIndex;
  std::map<std::string, const TypeInfo*, std::less<>> byName;
  std::vector<const TypeInfo*> registered;
  std::recursive_mutex mutex;
};
Registry& registry() {
  static Registry r;
  return r;
}

std::string ShortNameOf(const std::string& full) {
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    if (full[i] == '.' && depth == 0) start = i + 1;
  }
  return full.substr(start);
}
}  // namespace

std::string Demangle(const char* mangled) {
  int status = 0;
  char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string result = status == 0 && out ? out : mangled;
  std::free(out);
  return result;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

TypeInfo& TypeInfo::Create(const std::type_info& ti, const TypeInfo* base) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.byIndex.find(std::type_index(ti));
  if (it != r.byIndex.end()) return *it->second;
  auto info = std::make_unique<TypeInfo>(std::type_index(ti));
  std::string name = Demangle(ti.name());
  std::string full;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) {
      full += '.';
      ++i;
    } else {
      full += name[i];
    }
  }
  if (full.rfind("engine.", 0) == 0) full = full.substr(7);
  info->fullName = full;
  info->shortName = ShortNameOf(full);
  info->base = base;
  TypeInfo& ref = *info;
  r.byIndex.emplace(std::type_index(ti), std::move(info));
  return ref;
}

bool TypeInfo::Register(const TypeInfo& type) {
  auto& r = registry();
  std::unique_lock lock(r.mutex);
  const TypeInfo* taken = nullptr;
  for (const std::string* name : {&type.fullName, &type.shortName})
    if (auto it = r.byName.find(*name); it != r.byName.end() && it->second != &type) taken = it->second;
  if (taken) {
    lock.unlock();
    // Scene files name types by either name: two types under one name would make a file mean
    // whichever registered first.
    Debug::LogError("Type " + type.fullName + " is not registered: its name is taken by " + taken->fullName + ".");
    return false;
  }
  if (r.byName.emplace(type.fullName, &type).second) r.registered.push_back(&type);
  r.byName.emplace(type.shortName, &type);
  return true;
}

const TypeInfo* TypeInfo::FindByName(std::string_view name) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

const std::vector<const TypeInfo*>& TypeInfo::All() { return registry().registered; }

}  // namespace engine
