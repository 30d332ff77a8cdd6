#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/data/Reflector.h"

namespace engine {

// The layers every physics world names from the start; a game names its own on top.
struct NamedLayer {
  int layer;
  std::string_view name;
};
inline constexpr std::array<NamedLayer, 5> kBuiltInLayers{{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
}};

// A set of physics layers as bits (bit n is layer n). Layer names belong to the current engine's
// physics world: the built-in ones above, and any other layer the game names at run time with
// SetLayerName.
struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or one outside 0..31.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
  // Names a layer other than the built-in ones; false (with an error) for those or outside 0..31.
  static bool SetLayerName(int layer, std::string_view name);
};

// Layer masks are plain integers in files.
template <>
struct FieldCodec<LayerMask> {
  static nlohmann::json Write(const LayerMask& v, Reflector&) { return v.value; }
  static void Read(const nlohmann::json& j, LayerMask& v, Reflector& r) {
    // Every 32-bit pattern, written signed or unsigned.
    if (const auto mask = WholeNumber<int32_t>(j))
      v.value = *mask;
    else if (const auto bits = WholeNumber<uint32_t>(j))
      v.value = static_cast<int>(*bits);
    else
      r.Error("expected a layer mask (a 32-bit whole number), not " + j.dump());
  }
};

}  // namespace engine
