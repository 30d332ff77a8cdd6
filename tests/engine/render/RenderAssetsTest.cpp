/*
 * Loads materials, meshes, render textures and images from small JSON texts and checks either the
 * asset that results or the message that refuses it, then checks how mesh renderers share and own
 * materials. The loaders have one signature: path, parsed JSON, and an error string that is filled
 * when they return null. That lets a single table drive the refusals across four asset types. The
 * last test builds its materials in code, since it is about which renderer draws which instance.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;
using nlohmann::json;

TEST(RenderAssets, FilesThatLoad) {
  Engine engine;
  std::string error;
  auto material = Material::Load("materials/m.json", json::parse(R"({"kind": "Material", "shader": "Toon",
      "colors": {"_Color": [1, 0.5, 0], "_FaceColor": [0, 0, 1, 0.5]}, "floats": {"_RimMin": 0.25},
      "vectors": {"_RimDir": [0, 1, 0, 0]}, "keywords": ["RIM"]})"), error);
  // Load hands back a base Asset pointer, so a null must end the test here, before the cast below
  // is dereferenced.
  ASSERT_NE(material, nullptr) << error;
  auto* m = dynamic_cast<Material*>(material.get());
  EXPECT_EQ(m->shader(), "Toon");
  EXPECT_EQ(m->color(), glm::vec4(1, 0.5f, 0, 1)) << "three numbers are an opaque colour";
  EXPECT_EQ(m->GetColor("_FaceColor"), glm::vec4(0, 0, 1, 0.5f));
  EXPECT_EQ(m->GetFloat("_RimMin"), 0.25f);
  EXPECT_TRUE(m->HasProperty("_RimDir"));
  EXPECT_FALSE(m->HasProperty("_MainTex"));
  EXPECT_TRUE(m->IsKeywordEnabled("RIM"));

  // An atlas material: each cell covers a share of the texture that is set later.
  auto atlas = Material::Load("materials/atlas.json", json::parse(R"({"kind": "Material",
      "textureScales": {"_MainTex": [0.5, 0.25]}})"), error);
  ASSERT_NE(atlas, nullptr) << error;
  auto* a = dynamic_cast<Material*>(atlas.get());
  EXPECT_EQ(a->mainTextureScale(), glm::vec2(0.5f, 0.25f));
  // The scale is kept under the property's name without a texture, so a texture set later can pick
  // it up.
  EXPECT_EQ(a->mainTexture(), nullptr);

  auto mesh = Mesh::Load("meshes/tri.json", json::parse(R"({"kind": "Mesh",
      "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2]})"), error);
  ASSERT_NE(mesh, nullptr) << error;
  auto* tri = dynamic_cast<Mesh*>(mesh.get());
  EXPECT_EQ(tri->normals.size(), 3u) << "normals are made when the file has none";
  // The corners run from 0 to 1 in x and y and share z = 0, so a flat mesh has bounds with no
  // depth.
  EXPECT_EQ(tri->bounds().size(), glm::vec3(1, 1, 0));

  auto rt = RenderTexture::Load("rt.json", json::parse(R"({"kind": "RenderTexture", "width": 64, "height": 32})"), error);
  ASSERT_NE(rt, nullptr) << error;
  EXPECT_EQ(dynamic_cast<RenderTexture*>(rt.get())->width(), 64);
}

TEST(RenderAssets, BadFilesAreRefusedWithTheReason) {
  Engine engine;
  struct Case {
    const char* what;
    // A plain function pointer is enough because the loaders are static and take the same
    // arguments.
    std::unique_ptr<Asset> (*load)(const std::string&, const json&, std::string&);
    const char* data;
    // A piece of the expected message, so the rest of the wording may change freely.
    const char* reason;
  };
  // Only the last row names a kind; the others must still fail for their own reason, not for the
  // lack of one.
  const Case cases[] = {
      {"colour of two numbers", &Material::Load, R"({"colors": {"_Color": [1, 0]}})", "_Color"},
      {"texture not an asset", &Material::Load, R"({"textures": {"_MainTex": "face.png"}})", "asset:path"},
      {"texture scale of one number", &Material::Load, R"({"textureScales": {"_MainTex": [1]}})", "_MainTex"},
      {"unknown material field", &Material::Load, R"({"colour": {}})", "unknown field"},
      {"index past the vertices", &Mesh::Load, R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})", "past the"},
      {"triangles not in threes", &Mesh::Load, R"({"vertices": [[0, 0, 0]], "triangles": [0, 0]})", "multiple of 3"},
      {"uv count", &Mesh::Load, R"({"vertices": [[0, 0, 0]], "uv": [[0, 0], [1, 1]]})", "uv and vertices"},
      {"huge render texture", &RenderTexture::Load, R"({"width": 100000, "height": 4})", "pixels"},
      {"missing image", &Texture2D::Load, R"({"kind": "Texture2D", "file": "no/such.png"})", "no/such.png"},
  };
  for (const Case& c : cases) {
    // A fresh string per row, so a message left by an earlier row cannot satisfy the searches
    // below.
    std::string error;
    EXPECT_EQ(c.load("bad.json", json::parse(c.data), error), nullptr) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find("bad.json"), std::string::npos) << c.what << ": " << error;
  }
}

TEST(RenderAssets, SharedMaterialsAndTheRenderersOwnCopies) {
  Engine engine;
  Material shared;
  shared.SetMainColor(glm::vec4(1, 0, 0, 1));
  auto* o = SceneObject::Create("Thing");
  auto* a = o->AddComponent<MeshRenderer>();
  auto* b = SceneObject::Create("Other")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(&shared);
  b->SetSharedMaterial(&shared);
  // Asking for material() gives this renderer its own copy and puts it in place of the shared one,
  // so the green set next does not reach the other renderer.
  Material* own = a->material();
  ASSERT_NE(own, &shared);
  own->SetMainColor(glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(a->drawnMaterials()[0], own);
  EXPECT_EQ(b->drawnMaterials()[0], &shared) << "the other renderer still draws the shared one";
  EXPECT_EQ(shared.color(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(a->material(), own) << "made once";
  auto replaced = std::make_unique<Material>(shared);
  // The renderer takes ownership and returns the raw pointer. Slot 1 is one past the single slot
  // in use, so the list grows to two.
  Material* slot = a->SetMaterial(1, std::move(replaced));
  EXPECT_EQ(a->materials().size(), 2u);
  EXPECT_EQ(a->materials()[1], slot);
  // The capture has to exist before the read below, which returns 0 for an unset float and logs
  // the property's name.
  LogCapture log;
  EXPECT_EQ(shared.GetFloat("_Nothing"), 0.0f);
  EXPECT_TRUE(log.Contains("_Nothing"));
}

}  // namespace
