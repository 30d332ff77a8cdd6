/*
 * Checks that a creature's skin becomes a portrait with the right colours, masks and pixels. The
 * fixture assembles a small skin, a factory with its mask tables and an inactive template holding
 * the four images. CreateNewPortrait builds a portrait from that template, UpdatePortrait fills an
 * existing one again, and Draw renders the layers into a picture that can be read pixel by pixel.
 * The materials, textures and meshes are members of the fixture, and the skin and factory point to
 * them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "genome/PortraitFactory.h"

namespace presentationtest {
namespace {

using engine::SceneObject;
using namespace Tolvan::Blorins;

// A square pup: red body, blue face colour, a face texture white on its right half and clear on
// its left, a shape mask that cuts the four corners, its face mesh listed under one mask.
class Portraits : public ::testing::Test {
 protected:
  void SetUp() override {
    body.SetColor("_Color", {1, 0, 0, 1});
    palette._skinColor = {0, 0, 1, 1};
    palette._mouthColor = {0, 1, 0, 1};
    for (int y = 0; y < 2; ++y) {
      faceTexture.SetPixel(0, y, {1, 1, 1, 0});
      faceTexture.SetPixel(1, y, {1, 1, 1, 1});
    }
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        // True for exactly four of the sixteen pixels. The face mask below is opaque everywhere,
        // so it never hides the face.
        const bool corner = (x == 0 || x == 3) && (y == 0 || y == 3);
        shapeMask.SetPixel(x, y, {1, 1, 1, corner ? 0.0f : 1.0f});
        faceMask.SetPixel(x, y, {1, 1, 1, 1});
      }
    skin.age = BlorinAge::Pup;
    skin.shape = BlorinShape::Square;
    skin.bodyMaterial = &body;
    skin.facePalette = &palette;
    skin.faceTexture = &faceTexture;
    skin.faceMesh = &faceMesh;
    // The name matters as well as the address: a face without a mask is reported by name.
    faceMesh.SetIdentity("", "face_round");

    factory = SceneObject::Create("Factory")->AddComponent<PortraitFactory>();
    factory->_shapeMasks._square = &shapeMask;
    PortraitFactory::MaskMesh entry;
    entry.meshes.emplace_back(&faceMesh);
    entry.mask = &faceMask;
    factory->_faceMasks._pup = {entry};
    // Added on top of the face colour: blue (0, 0, 1) becomes (0.1, 0.1, 1.1), and the picture
    // holds it at 1.0 in the blue channel.
    factory->_faceAdditiveColor = {0.1f, 0.1f, 0.1f, 0};

    auto* templ = SceneObject::Create("PortraitTemplate");
    // Kept inactive because it is a pattern for the factory to work from, not a portrait of its
    // own.
    templ->SetActive(false);
    auto* portrait = templ->AddComponent<Portrait>();
    portrait->bodyColorImg = SceneObject::Create("Body", templ->transform())->AddComponent<engine::Image>();
    portrait->faceImg = SceneObject::Create("Face", templ->transform())->AddComponent<engine::Image>();
    portrait->maskImg = SceneObject::Create("Mask", templ->transform())->AddComponent<engine::RawImage>();
    portrait->outlineImg = SceneObject::Create("Outline", templ->transform())->AddComponent<engine::RawImage>();
    factory->_portraitTemplate = templ;
  }

  engine::Engine engine;
  engine::LogCapture log;
  engine::Material body{"Toon"};
  BlorinPalette palette;
  engine::Texture2D faceTexture{2, 2}, shapeMask{4, 4}, faceMask{4, 4};
  engine::Mesh faceMesh;
  BlorinSkin skin;
  PortraitFactory* factory = nullptr;
};

TEST_F(Portraits, APortraitOfAKnownCreatureHasItsColoursWhereTheMasksSayPixelByPixel) {
  SceneObject* made = factory->CreateNewPortrait(skin, nullptr);
  ASSERT_NE(made, nullptr) << log.Text();
  Portrait* portrait = made->GetComponent<Portrait>();
  EXPECT_EQ(portrait->bodyColorImg->color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(portrait->maskImg->texture.get(), &shapeMask);
  engine::Material* face = portrait->faceImg->material.get();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->GetTexture("_MaskTex"), &faceMask);
  EXPECT_EQ(face->GetColor("_MouthColor"), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(face->GetColor("_FaceTintColor"), glm::vec4(1.0f));

  // At size 4 each pixel matches one mask pixel, while the 2 by 2 face texture is stretched:
  // columns 0 and 1 are clear, columns 2 and 3 are white.
  const auto picture = portrait->Draw(4);
  ASSERT_NE(picture, nullptr);
  const glm::vec4 clear(0.0f), red(1, 0, 0, 1), blue(0.1f, 0.1f, 1.0f, 1);
  struct Pixel {
    int x, y;
    glm::vec4 color;
  };
  // The shape mask cuts the body but not the face. At (0, 0) the body is cut and the face is
  // clear, so nothing shows; (3, 3) is a corner too, yet it is blue because the face is drawn
  // there.
  for (const Pixel& p : {Pixel{0, 0, clear}, Pixel{0, 3, clear}, Pixel{3, 3, blue}, Pixel{1, 1, red}, Pixel{0, 1, red}, Pixel{2, 1, blue},
                         Pixel{3, 0, blue}, Pixel{3, 2, blue}}) {
    const glm::vec4 got = picture->GetPixel(p.x, p.y);
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], p.color[c], 1e-5f) << p.x << "," << p.y << " channel " << c;
  }
}

TEST_F(Portraits, AFaceListedUnderNoMaskIsLoggedAndTheRestIsFilled) {
  engine::Mesh other;
  other.SetIdentity("", "face_odd");
  // A different mesh from the one in the mask table. The missing entry costs the portrait its face
  // mask, but creation goes on and the body colour is still set.
  skin.faceMesh = &other;
  SceneObject* made = factory->CreateNewPortrait(skin, nullptr);
  ASSERT_NE(made, nullptr);
  Portrait* portrait = made->GetComponent<Portrait>();
  EXPECT_TRUE(log.Contains("Failed CreateNewPortrait: faceMesh 'face_odd' not found in diccionary."));
  EXPECT_EQ(portrait->faceImg->material->GetTexture("_MaskTex"), nullptr);
  EXPECT_EQ(portrait->bodyColorImg->color, glm::vec4(1, 0, 0, 1));
}

TEST_F(Portraits, ASecondLookReplacesTheFirstAndPortraitsNeverShareAFaceMaterial) {
  SceneObject* a = factory->CreateNewPortrait(skin, nullptr);
  SceneObject* b = factory->CreateNewPortrait(skin, nullptr);
  Portrait* first = a->GetComponent<Portrait>();
  // With a shared material, the update of the first portrait below would also change the second.
  EXPECT_NE(first->faceImg->material.get(), b->GetComponent<Portrait>()->faceImg->material.get());
  BlorinSkin seed;
  seed.age = BlorinAge::Seed;
  seed.family = BlorinFamily::Movement;
  // The seed has no palette and no face texture. The values left by the pup must give way to
  // defaults, so the face turns white and its texture is removed.
  factory->UpdatePortrait(*first, seed);
  EXPECT_EQ(first->bodyColorImg->color, glm::vec4(1.0f)) << "no seed material here: white";
  EXPECT_EQ(first->faceImg->material->GetColor("_FaceColor"), glm::vec4(1.0f));
  EXPECT_EQ(first->faceImg->material->GetColor("_BlackReplaceColor"), glm::vec4(0, 0, 0, 1));
  EXPECT_EQ(first->faceImg->material->GetTexture("_MainTex"), nullptr);
}

}  // namespace
}  // namespace presentationtest
