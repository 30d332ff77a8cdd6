#pragma once
#include "engine/render/Material.h"
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class RectTransform;

// The geometry a graphic gives for drawing: quads in its rectangle's space.
struct UIMesh {
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec4> colors;
  std::vector<int> indices;
  void Clear() {
    vertices.clear();
    colors.clear();
    indices.clear();
  }
  void AddQuad(const Rect& r, glm::vec4 color);
};

// Something drawn on a canvas: a colour, and whether pointer hit tests see it.
class Graphic : public Behaviour {
 public:
  ENGINE_TYPE(Graphic, Behaviour)
  static void Reflect(Reflector& r);

  glm::vec4 color{1.0f};
  bool raycastTarget = true;
  // Drawn with this material when set.
  Ref<Material> material;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // Whether a hit test at the screen point may stop on this graphic: the canvas groups above
  // must let rays through.
  virtual bool Raycast(glm::vec2 screenPoint) const;

  // The geometry, rebuilt when it was marked dirty.
  const UIMesh& mesh();
  virtual void SetVerticesDirty() { verticesDirty_ = true; }
  virtual void SetMaterialDirty() { materialDirty_ = true; }
  void SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
  }
  bool materialDirty() const { return materialDirty_; }

 protected:
  virtual void OnPopulateMesh(UIMesh& mesh);
  void OnEnable() override { SetAllDirty(); }

 private:
  UIMesh mesh_;
  bool verticesDirty_ = true;
  bool materialDirty_ = true;
};

// Text shown in its rectangle. Its preferred size is estimated from the font size: half the
// size a character, 1.2 times the size a line.
class Text : public Graphic {
 public:
  ENGINE_TYPE(Text, Graphic)
  static void Reflect(Reflector& r);

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Ref<Object> font;
  float lineSpacing = 1.0f;
  bool supportRichText = true;

  float preferredWidth() const;
  float preferredHeight() const;

 private:
  std::string text_;
};

// A sprite, plain or filled to a fraction.
class Image : public Graphic {
 public:
  ENGINE_TYPE(Image, Graphic)
  static void Reflect(Reflector& r);

  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  Ref<Object> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

 protected:
  void OnPopulateMesh(UIMesh& mesh) override;

 private:
  float fillAmount_ = 1.0f;
};

// A texture shown through a rectangle of its coordinates.
class RawImage : public Graphic {
 public:
  ENGINE_TYPE(RawImage, Graphic)
  static void Reflect(Reflector& r);

  Ref<Object> texture;
  Rect uvRect{0, 0, 1, 1};
};

// Draws its graphic a second time, offset and tinted, behind it.
class Shadow : public Behaviour {
 public:
  ENGINE_TYPE(Shadow, Behaviour)
  static void Reflect(Reflector& r);

  glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  glm::vec2 effectDistance{1.0f, -1.0f};
  bool useGraphicAlpha = true;

  // The shadow's colour as drawn: its own, its alpha times the graphic's when asked.
  glm::vec4 DrawnColor(glm::vec4 graphicColor) const;
};

}  // namespace engine
