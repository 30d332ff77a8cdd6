#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins {

// One colour that several palettes can share. From a file of kind "ColorPreset":
//   {"kind": "ColorPreset", "_color": [1, 0.5, 0, 1]}
class ColorPreset : public engine::Asset {
 public:
  ENGINE_TYPE(ColorPreset, engine::Asset)
  static void Reflect(engine::Reflector& r);

  glm::vec4 _color{1.0f, 1.0f, 1.0f, 1.0f};
};

// The face colours of a creature. A set preset wins over the palette's own colour. From a file of
// kind "BlorinPalette":
//   {"kind": "BlorinPalette", "_skinColor": [1, 1, 1, 1], "_mouthColorPreset": "asset:looks/red.json"}
class BlorinPalette : public engine::Asset {
 public:
  ENGINE_TYPE(BlorinPalette, engine::Asset)
  static void Reflect(engine::Reflector& r);

  glm::vec4 GetSkinColor() const { return Pick(_skinColorPreset, _skinColor); }
  glm::vec4 GetMouthColor() const { return Pick(_mouthColorPreset, _mouthColor); }
  glm::vec4 GetInnerMouthColor() const { return Pick(_innerMouthColorPreset, _innerMouthColor); }
  glm::vec4 GetHornsColor() const { return Pick(_hornsColorPreset, _hornsColor); }
  glm::vec4 GetArmsColor() const { return Pick(_armsColorPreset, _armsColor); }
  glm::vec4 GetBlackAlphaColor() const { return Pick(_blackAlphaColorPreset, _blackAlphaColor); }
  glm::vec4 GetWhiteAlphaColor() const { return Pick(_whiteAlphaColorPreset, _whiteAlphaColor); }

  glm::vec4 _skinColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Ref<ColorPreset> _skinColorPreset;
  glm::vec4 _mouthColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Ref<ColorPreset> _mouthColorPreset;
  glm::vec4 _innerMouthColor{0.0f, 0.0f, 1.0f, 1.0f};
  engine::Ref<ColorPreset> _innerMouthColorPreset;
  glm::vec4 _hornsColor{0.0f, 1.0f, 0.0f, 1.0f};
  engine::Ref<ColorPreset> _hornsColorPreset;
  glm::vec4 _armsColor{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Ref<ColorPreset> _armsColorPreset;
  glm::vec4 _blackAlphaColor{0.0f, 0.0f, 0.0f, 1.0f};
  engine::Ref<ColorPreset> _blackAlphaColorPreset;
  glm::vec4 _whiteAlphaColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Ref<ColorPreset> _whiteAlphaColorPreset;

 private:
  static glm::vec4 Pick(const engine::Ref<ColorPreset>& preset, const glm::vec4& own) {
    return preset ? preset->_color : own;
  }
};

}  // namespace Tolvan::Blorins
