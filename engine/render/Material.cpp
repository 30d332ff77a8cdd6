/*
 * Stores shader properties in one map per value type, keyed by name, and builds materials from
 * JSON. A property exists once its map has an entry, whether the loader or a setter made it. Named
 * getters warn on a missing entry, while the shortcuts for the main colour, texture and emission
 * fall back silently because a material need not declare them. The loader stops at the first bad
 * field and returns no material.
 */
#include "engine/render/Material.h"

#include "engine/core/Debug.h"
#include "engine/data/AssetDatabase.h"

namespace engine {

namespace {

void Missing(const Material& m, const std::string& name) {
  Debug::LogWarning("Material '" + m.name() + "' doesn't have a property '" + name + "'");
}

// Three numbers get a w of 1: [1, 0, 0] reads as (1, 0, 0, 1). On failure `out` may already hold
// the leading numbers, so the caller must discard it.
bool ReadVec4(const nlohmann::json& j, glm::vec4& out) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[int(i)] = j[i].get<float>();
  }
  if (j.size() == 3) out.w = 1.0f;
  return true;
}
}  // namespace

Material::Material(std::string shader) : shader_(std::move(shader)) { SetIdentity("", "Material"); }

// Asset is built afresh instead of copied, so the instance does not take over the source's
// identity: a copy of "Face" is named "Face (Instance)". Property values are copied, but the
// texture slots still refer to the same textures.
Material::Material(const Material& source)
    : Asset(),
      shader_(source.shader_),
      colors_(source.colors_),
      floats_(source.floats_),
      ints_(source.ints_),
      floatArrays_(source.floatArrays_),
      vectors_(source.vectors_),
      textures_(source.textures_),
      keywords_(source.keywords_) {
  SetIdentity("", source.name() + " (Instance)");
}

// `data` must be a JSON object, since key() throws on the elements of an array. A file without
// "shader" keeps the constructor's default, "Standard". Ints, float arrays and texture offsets
// have no field here and are set from code.
std::unique_ptr<Asset> Material::Load(const std::string& path, const nlohmann::json& data, std::string& error) {
  auto m = std::make_unique<Material>();
  // A file's material is known by its file name.
  m->SetIdentity("", "");
  for (auto it = data.begin(); it != data.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& v = it.value();
    // Fills `error` and yields null in one step, so each check can return it directly; the
    // half-filled material is freed on the way out.
    auto bad = [&](const std::string& what) {
      error = path + ": field '" + key + "': " + what;
      return nullptr;
    };
    if (key == "kind") continue;
    if (key == "shader") {
      if (!v.is_string()) return bad("expected a text");
      m->shader_ = v.get<std::string>();
    } else if (key == "colors" || key == "vectors") {
      if (!v.is_object()) return bad("expected an object of names to 3 or 4 numbers");
      for (auto p = v.begin(); p != v.end(); ++p) {
        glm::vec4 c(0.0f);
        if (!ReadVec4(p.value(), c)) return bad("'" + p.key() + "' needs 3 or 4 numbers");
        (key == "colors" ? m->colors_ : m->vectors_)[p.key()] = c;
      }
    } else if (key == "floats") {
      if (!v.is_object()) return bad("expected an object of names to numbers");
      for (auto p = v.begin(); p != v.end(); ++p) {
        if (!p.value().is_number()) return bad("'" + p.key() + "' needs a number");
        m->floats_[p.key()] = p.value().get<float>();
      }
    } else if (key == "textures") {
      if (!v.is_object()) return bad("expected an object of names to \"asset:path\" or null");
      for (auto p = v.begin(); p != v.end(); ++p) {
        // The slot is made before the null check, so a null entry still declares the property:
        // HasProperty is true and GetTexture returns null without a warning.
        TextureSlot& slot = m->textures_[p.key()];
        if (p.value().is_null()) continue;
        const std::string ref = p.value().is_string() ? p.value().get<std::string>() : "";
        // rfind from position 0 matches a prefix and nothing later in the text. The 6 below is the
        // length of "asset:", so "asset:textures/face.json" loads "textures/face.json".
        if (ref.rfind("asset:", 0) != 0) return bad("'" + p.key() + "' needs \"asset:path\" or null");
        Texture* t = AssetDatabase::Get().Load<Texture>(ref.substr(6));
        if (!t) return bad("'" + p.key() + "': " + ref + " is not a texture");
        slot.texture = t;
      }
    } else if (key == "textureScales") {
      if (!v.is_object()) return bad("expected an object of texture names to 2 numbers");
      for (auto p = v.begin(); p != v.end(); ++p) {
        const nlohmann::json& xy = p.value();
        if (!xy.is_array() || xy.size() != 2 || !xy[0].is_number() || !xy[1].is_number())
          return bad("'" + p.key() + "' needs 2 numbers");
        // Shares the slot with "textures", creating it if needed, so the two fields can come in
        // either order. A scale alone also declares the texture property.
        m->textures_[p.key()].scale = glm::vec2(xy[0].get<float>(), xy[1].get<float>());
      }
    } else if (key == "keywords") {
      if (!v.is_array()) return bad("expected an array of texts");
      for (auto& k : v) {
        if (!k.is_string()) return bad("expected an array of texts");
        m->keywords_.insert(k.get<std::string>());
      }
    } else {
      // A misspelled field fails the load instead of being ignored.
      return bad("unknown field");
    }
  }
  return m;
}

// Looks in each property map but not in the keywords, which are switches without a value.
bool Material::HasProperty(const std::string& name) const {
  return colors_.count(name) || floats_.count(name) || ints_.count(name) || floatArrays_.count(name) ||
         vectors_.count(name) || textures_.count(name);
}

// Colours and vectors can be read through each other, the getter's own map first. A name present
// in both maps therefore gives the colour here and the vector in GetVector.
glm::vec4 Material::GetColor(const std::string& name) const {
  if (auto it = colors_.find(name); it != colors_.end()) return it->second;
  if (auto it = vectors_.find(name); it != vectors_.end()) return it->second;
  Missing(*this, name);
  return glm::vec4(0.0f);
}
void Material::SetColor(const std::string& name, glm::vec4 value) { colors_[name] = value; }

float Material::GetFloat(const std::string& name) const {
  if (auto it = floats_.find(name); it != floats_.end()) return it->second;
  Missing(*this, name);
  return 0.0f;
}
void Material::SetFloat(const std::string& name, float value) { floats_[name] = value; }

// Number types are not converted: a name set with SetFloat is missing here, warns and reads 0.
int Material::GetInt(const std::string& name) const {
  if (auto it = ints_.find(name); it != ints_.end()) return it->second;
  Missing(*this, name);
  return 0;
}
void Material::SetInt(const std::string& name, int value) { ints_[name] = value; }

std::vector<float> Material::GetFloatArray(const std::string& name) const {
  if (auto it = floatArrays_.find(name); it != floatArrays_.end()) return it->second;
  Missing(*this, name);
  return {};
}
void Material::SetFloatArray(const std::string& name, const std::vector<float>& values) { floatArrays_[name] = values; }

glm::vec4 Material::GetVector(const std::string& name) const {
  if (auto it = vectors_.find(name); it != vectors_.end()) return it->second;
  if (auto it = colors_.find(name); it != colors_.end()) return it->second;
  Missing(*this, name);
  return glm::vec4(0.0f);
}
void Material::SetVector(const std::string& name, glm::vec4 value) { vectors_[name] = value; }

Texture* Material::GetTexture(const std::string& name) const {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second.texture.get();
  Missing(*this, name);
  return nullptr;
}
// Replaces the texture alone; the slot's offset and scale stay. Setting null keeps the property
// declared.
void Material::SetTexture(const std::string& name, Texture* texture) { textures_[name].texture = texture; }

glm::vec2 Material::GetTextureOffset(const std::string& name) const {
  auto it = textures_.find(name);
  return it != textures_.end() ? it->second.offset : glm::vec2(0.0f);
}
void Material::SetTextureOffset(const std::string& name, glm::vec2 offset) { textures_[name].offset = offset; }

// A missing texture gives the neutral scale 1, and offset 0 above, without a warning, so UVs stay
// as they are.
glm::vec2 Material::GetTextureScale(const std::string& name) const {
  auto it = textures_.find(name);
  return it != textures_.end() ? it->second.scale : glm::vec2(1.0f);
}
void Material::SetTextureScale(const std::string& name, glm::vec2 scale) { textures_[name].scale = scale; }

// Reads the map directly instead of through GetColor, whose fallback is a warning and black with
// zero alpha. White leaves a texture it is multiplied with unchanged.
glm::vec4 Material::color() const {
  auto it = colors_.find("_Color");
  return it != colors_.end() ? it->second : glm::vec4(1.0f);
}

Texture* Material::mainTexture() const {
  auto it = textures_.find("_MainTex");
  return it != textures_.end() ? it->second.texture.get() : nullptr;
}

glm::vec4 Material::emission() const {
  auto it = colors_.find("_EmissionColor");
  if (it == colors_.end()) return glm::vec4(0.0f);
  // The stored alpha is dropped, so adding the emission to a lit colour changes no alpha.
  return glm::vec4(glm::vec3(it->second), 0.0f);
}

ENGINE_REGISTER_LOADER(Material, &Material::Load)

}  // namespace engine
