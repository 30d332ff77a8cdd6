#pragma once
#include <glm/vec2.hpp>

#include "engine/data/Reflector.h"

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec2 position() const { return {x, y}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

// Rectangles in files: [x, y, width, height].
template <>
struct FieldCodec<Rect> {
  static nlohmann::json Write(const Rect& v, Reflector&) { return {v.x, v.y, v.width, v.height}; }
  static void Read(const nlohmann::json& j, Rect& v, Reflector& r) { detail::ReadFloats<4>(j, &v.x, r); }
};

// Insets of a layout from its rectangle's edges.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// Insets in files: [left, right, top, bottom].
template <>
struct FieldCodec<RectOffset> {
  static nlohmann::json Write(const RectOffset& v, Reflector&) { return {v.left, v.right, v.top, v.bottom}; }
  static void Read(const nlohmann::json& j, RectOffset& v, Reflector& r) {
    float f[4];
    if (detail::ReadFloats<4>(j, f, r)) v = {int(f[0]), int(f[1]), int(f[2]), int(f[3])};
  }
};

// Where content sits in its rectangle, rows from the top.
enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

}  // namespace engine
