#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// The level editor shows this icon on the object; no behaviour in play.
class DrawEditorIcon : public engine::Behaviour {
  ENGINE_TYPE(DrawEditorIcon, engine::Behaviour)
  static void Reflect(engine::Reflector& r);
  std::string iconName = "gift";
};

// Marks a transform for the editor's handles; no behaviour in play.
class GizmoTransform : public engine::Behaviour {
  ENGINE_TYPE(GizmoTransform, engine::Behaviour)
};

// Inspector data: a field's slider limits.
struct MinMaxAttribute {
  MinMaxAttribute(int minLimit, int maxLimit) : MinLimit(static_cast<float>(minLimit)), MaxLimit(static_cast<float>(maxLimit)) {}
  float MinLimit = 0.0f;
  float MaxLimit = 1.0f;
};

// Inspector data: the field is picked from the states of the owner type.
struct StateDropdownAttribute {
  explicit StateDropdownAttribute(const engine::TypeInfo& ownerType) : _ownerType(&ownerType) {}
  const engine::TypeInfo* _ownerType;
};

// Inspector data: the array field is shown reorderable.
struct ReorderableArrayAttribute {};

// Inspector data: the field is shown in the inspector.
struct VisualizeOnInspector {};

}  // namespace Tolvan
