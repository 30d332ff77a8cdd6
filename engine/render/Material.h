#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Asset.h"
#include "engine/render/Texture.h"

namespace engine {

// A shader with named properties. The properties a material has are those its file declares plus
// those set on it since. A material asset is shared by every renderer that names it; a copy
// (the copy constructor) is an independent instance.
//   {"kind": "Material", "shader": "Toon", "colors": {"_Color": [1, 0, 0, 1]}, "floats": {"_RimMin": 0.2},
//    "vectors": {"_RimDir": [0, 1, 0, 0]}, "textures": {"_MainTex": "asset:textures/face.json"},
//    "keywords": ["RIM_ON"]}
class Material : public Asset {
 public:
  ENGINE_TYPE(Material, Asset)

  explicit Material(std::string shader = "Standard");
  Material(const Material& source);

  static std::unique_ptr<Asset> Load(const std::string& path, const nlohmann::json& data, std::string& error);

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }

  bool HasProperty(const std::string& name) const;

  // Missing properties read as their type's default (black, 0, none) with a warning, as a
  // shader without the property would.
  glm::vec4 GetColor(const std::string& name) const;
  void SetColor(const std::string& name, glm::vec4 value);
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  int GetInt(const std::string& name) const;
  void SetInt(const std::string& name, int value);
  std::vector<float> GetFloatArray(const std::string& name) const;
  void SetFloatArray(const std::string& name, const std::vector<float>& values);
  glm::vec4 GetVector(const std::string& name) const;
  void SetVector(const std::string& name, glm::vec4 value);
  Texture* GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, Texture* texture);
  glm::vec2 GetTextureOffset(const std::string& name) const;
  void SetTextureOffset(const std::string& name, glm::vec2 offset);
  glm::vec2 GetTextureScale(const std::string& name) const;
  void SetTextureScale(const std::string& name, glm::vec2 scale);

  void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }

  // "_Color" and "_MainTex", the properties drawing uses.
  glm::vec4 color() const;
  void SetMainColor(glm::vec4 value) { SetColor("_Color", value); }
  Texture* mainTexture() const;
  glm::vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  glm::vec2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  // Light the surface gives off: "_EmissionColor", black when the material has none.
  glm::vec4 emission() const;

 private:
  struct TextureSlot {
    Ref<Texture> texture;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
  };
  std::string shader_;
  std::map<std::string, glm::vec4> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  std::map<std::string, std::vector<float>> floatArrays_;
  std::map<std::string, glm::vec4> vectors_;
  std::map<std::string, TextureSlot> textures_;
  std::set<std::string> keywords_;
};

}  // namespace engine
