#pragma once
#include "engine/ui/Graphic.h"

// An invisible hit area: it draws nothing but still takes pointer hits over its rectangle.
class UI_NonDrawingEffect : public engine::Graphic {
  ENGINE_TYPE(UI_NonDrawingEffect, engine::Graphic)

 public:
  void SetVerticesDirty() override {}
  void SetMaterialDirty() override {}

 protected:
  void OnPopulateMesh(engine::UIMesh& mesh) override { mesh.Clear(); }
};
