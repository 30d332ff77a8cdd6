#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Reflector;

// Run-time description of a component type: names, base type, and what the data layer needs to
// build it from a file (factory and field declaration).
struct TypeInfo {
  std::string fullName;   // dot-separated, namespaces included: "Tolvan.Blorins.BlorinsWorld.BlorinsLevel"
  std::string shortName;  // the last dot-separated part: "BlorinsLevel"
  const TypeInfo* base = nullptr;
  std::type_index index;
  std::unique_ptr<Component> (*factory)() = nullptr;  // empty for abstract types
  void (*reflect)(Reflector&) = nullptr;              // the type's own Reflect, base fields included

  explicit TypeInfo(std::type_index idx) : index(idx) {}
  bool IsA(const TypeInfo& other) const;

  template <class T, class Base>
  static const TypeInfo& Make();

  static const TypeInfo* FindByName(std::string_view name);  // full or short name
  // False, with an error logged, when another type already has its full or short name.
  static bool Register(const TypeInfo& type);
  static const std::vector<const TypeInfo*>& All();

 private:
  static TypeInfo& Create(const std::type_info& ti, const TypeInfo* base);
};

std::string Demangle(const char* mangled);

template <class T, class Base>
const TypeInfo& TypeInfo::Make() {
  if constexpr (std::is_same_v<T, Base>)
    return Create(typeid(T), nullptr);
  else
    return Create(typeid(T), &Base::StaticType());
}

}  // namespace engine

// Declares a component type's run-time identity. Place it first in the class body; members after it
// are public.
#define ENGINE_TYPE(Class, Base)                                                       \
 public:                                                                               \
  using Super = Base;                                                                  \
  static const ::engine::TypeInfo& StaticType() {                                      \
    static const ::engine::TypeInfo& type = ::engine::TypeInfo::Make<Class, Base>();   \
    return type;                                                                       \
  }                                                                                    \
  const ::engine::TypeInfo& GetType() const override { return StaticType(); }

namespace engine::detail {
template <class T>
concept HasReflect = requires(Reflector& r) { T::Reflect(r); };

template <class T>
void RegisterType() {
  auto& type = const_cast<TypeInfo&>(T::StaticType());
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    type.factory = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  if constexpr (HasReflect<T>) type.reflect = &T::Reflect;
  TypeInfo::Register(type);
}
}  // namespace engine::detail

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// The name of a registration function: unique per source file (the build gives each file its
// BLORINS_TU), so that types of the same name in two files never share one.
#define ENGINE_REGISTRATION(kind, Name) ENGINE_CONCAT(ENGINE_CONCAT(blorins_register_, BLORINS_TU), _##kind##_##Name)
// Makes a component type known to the data layer by its names. Put it in the type's .cpp file,
// with a plain class name (a nested class through a using-alias). The build collects these into
// each library's registration function, which the programs call before they load any data.
#define ENGINE_REGISTER(Class) \
  extern "C" void ENGINE_REGISTRATION(type, Class)() { ::engine::detail::RegisterType<Class>(); }
