#pragma once
#include <string_view>

#include "engine/core/TypeInfo.h"

namespace engine {

class Component;

// Argument-free methods of component types that scene data may call by name (button action lists),
// keyed by type; a type's lookup walks its base types.
class MethodRegistry {
 public:
  using Method = void (*)(Component&);

  // A second registration of the same name replaces the first, so that a registration run twice
  // (tests, several programs' lists) holds one entry.
  static void Register(const TypeInfo& type, std::string_view name, Method method);
  // The type's own method of that name, else the nearest base type's; null when none has it.
  static Method Find(const TypeInfo& type, std::string_view name);
};

}  // namespace engine

// Makes an argument-free public method of a registered type callable by name from scene data. Put
// it next to the type's ENGINE_REGISTER; the build collects it the same way.
#define ENGINE_REGISTER_METHOD(Class, Name)                                                  \
  extern "C" void ENGINE_CONCAT(ENGINE_CONCAT(blorins_register_, BLORINS_TU),                  \
                                _method_##Class##_##Name)() {                                  \
    ::engine::MethodRegistry::Register(Class::StaticType(), #Name,                             \
                                       [](::engine::Component& c) { static_cast<Class&>(c).Name(); }); \
  }
