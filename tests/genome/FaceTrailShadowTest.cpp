/*
 * Steps small scenes frame by frame to check the parts of a creature that change while it is
 * shown: the face and its flip-book, the trail and the ground shadow. The scenes hold just the
 * components under test, with their fields set by hand before the frames run. Results are read
 * from the renderer, the trail or the projector that the component drives. Several tests first put
 * in a value the component would not produce, so that a later write by it, or the lack of one, can
 * be seen.
 */
#include "tests/genome/PresentationWorld.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/TrailRenderer.h"
#include "genome/AnimatedMaterial.h"
#include "genome/AnimationFaceSetter.h"
#include "genome/BlorinShadowProjector.h"
#include "genome/BlorinTrail.h"
#include "genome/FacialAnimationController.h"

namespace presentationtest {
namespace {

using engine::SceneObject;

TEST(FaceAtlas, AFrameShowsItsCellOnceAndFramesOutsideTheAtlasAreIgnored) {
  engine::Engine engine;
  engine::Material look("Face");
  auto* face = SceneObject::Create("Face");
  face->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&look);
  auto* setter = face->AddComponent<AnimationFaceSetter>();
  setter->size = 4;
  setter->frame = 5.7f;
  engine.RunFrames(1);
  auto* material = face->GetComponent<engine::Renderer>()->material();
  // 5.7 counts as cell 5. In a 4 by 4 atlas that is column 1 of row 1, so x is 1/4 and y is 1 -
  // 1/4 = 0.75.
  EXPECT_EQ(material->GetTextureOffset("_MainTex"), glm::vec2(0.25f, 0.75f));
  // No cell has this offset, so it survives only as long as the setter does not write again.
  material->SetTextureOffset("_MainTex", {9, 9});
  engine.RunFrames(1);
  EXPECT_EQ(material->GetTextureOffset("_MainTex"), glm::vec2(9, 9)) << "the same frame applies once";
  // A 4 by 4 atlas has cells 0 to 15, so these are the nearest frames outside on either side.
  for (float outside : {-1.0f, 16.0f}) {
    setter->frame = outside;
    engine.RunFrames(1);
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), glm::vec2(9, 9));
  }
}

// The grid shading swaps the face's material for copies and back: the one drawn now gets the cell.
TEST(FaceAtlas, AMaterialSwappedInGetsTheCurrentCell) {
  engine::Engine engine;
  engine::Material look("Face");
  auto* face = SceneObject::Create("Face");
  auto* renderer = face->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&look);
  auto* setter = face->AddComponent<AnimationFaceSetter>();
  setter->size = 2;
  setter->frame = 3.0f;
  engine.RunFrames(1);
  // The frame stays at 3 during the swap. A setter that watched only the frame number would leave
  // the new material on its old offset, so a change of material must count as well.
  renderer->SetMaterials({});
  renderer->SetMaterial(0, std::make_unique<engine::Material>(look));
  engine.RunFrames(1);
  EXPECT_EQ(renderer->material()->GetTextureOffset("_MainTex"), glm::vec2(0.5f, 0.5f));
}

// An expression goes on the material the face draws now, even one swapped in since the start,
// and restarts the flip-book; an unknown name changes nothing.
TEST(Expressions, GoOnTheFaceAsDrawnNowAndRestartTheBook) {
  engine::Engine engine;
  engine::Material look("Face");
  engine::Texture2D laugh(2, 2);
  auto* model = SceneObject::Create("Model");
  auto* mouth = SceneObject::Create("Mouth", model->transform());
  auto* renderer = mouth->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&look);
  auto* book = mouth->AddComponent<AnimatedMaterial>();
  book->rows = 1;
  book->columns = 4;
  auto* faces = model->AddComponent<FacialAnimationController>();
  faces->face = mouth;
  faces->expressionTextureDictionary.push_back({"laugh", &laugh});
  engine.RunFrames(1);
  renderer->SetMaterials({});
  renderer->SetMaterial(0, std::make_unique<engine::Material>(look));
  // Pausing first makes the two calls tell apart: the unknown name must leave the book paused, and
  // the known one must start it again.
  book->Pause();
  faces->setExpression("cry");
  EXPECT_EQ(renderer->material()->mainTexture(), nullptr);
  EXPECT_FALSE(book->isPlaying());
  faces->setExpression("laugh");
  EXPECT_EQ(renderer->material()->mainTexture(), &laugh);
  EXPECT_TRUE(book->isPlaying());
  EXPECT_EQ(book->currentFrame(), 1) << "the first cell is shown at once";
}

TEST(FlipBook, ANonLoopingBookStopsOnItsLastCell) {
  engine::Engine engine;
  engine::Material look("Face");
  auto* o = SceneObject::Create("Book");
  o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&look);
  auto* book = o->AddComponent<AnimatedMaterial>();
  book->rows = 2;
  book->columns = 2;
  book->fps = 30.0f;
  // Ten frames leave room to spare for four cells, so the book has to be resting on cell 3 here.
  // It still counts as playing until Stop, which takes it back to 0.
  engine.RunFrames(10);
  EXPECT_EQ(book->currentFrame(), 3);
  EXPECT_TRUE(book->isPlaying());
  EXPECT_EQ(o->GetComponent<engine::Renderer>()->material()->GetTextureOffset("_MainTex"), glm::vec2(0.5f, 0.5f));
  book->Stop();
  EXPECT_EQ(book->currentFrame(), 0);
  // If the second reset left the first routine running, both would move the book on and one frame
  // could carry it past cell 2.
  book->Reset();
  book->Reset();
  engine.RunFrames(1);
  EXPECT_LE(book->currentFrame(), 2) << "one routine only";
}

TEST(TrailReset, DropsThePointsAndGivesTheLengthBackNextFrame) {
  engine::Engine engine;
  auto* o = SceneObject::Create("Trail");
  auto* trail = o->AddComponent<engine::TrailRenderer>();
  trail->time = 0.4f;
  trail->minVertexDistance = 0.01f;
  auto* fader = o->AddComponent<Tolvan::Blorins::BlorinTrail>();
  // Each step is 1 unit, far above the smallest vertex distance of 0.01, so the trail really
  // gathers points to lose.
  for (int i = 0; i < 5; ++i) {
    o->transform()->SetPosition({float(i), 0, 0});
    engine.RunFrames(1);
  }
  ASSERT_GT(trail->positionCount(), 1);
  fader->ResetTrail();
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_FLOAT_EQ(trail->time, 0.0f);
  // The jump comes after the reset and before the next frame, as in a teleport. While the length
  // is still 0, no segment can join the old place to the new one.
  o->transform()->SetPosition({50, 0, 0});
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(trail->time, 0.4f);
  EXPECT_LE(trail->positionCount(), 1) << "no streak across the jump";
}

// A creature with the projector on a child, and ground boxes whose tops are at the given heights.
class Shadow : public ::testing::Test {
 protected:
  void SetUp() override {
    creature = SceneObject::Create("Creature");
    auto* child = SceneObject::Create("Shadow", creature->transform());
    child->transform()->SetLocalPosition({0.3f, 0.5f, 0.0f});
    projector = child->AddComponent<engine::Projector>();
    shadow = child->AddComponent<BlorinShadowProjector>();
    // The value is a bit mask, so 1 selects layer 0, where the ground boxes are left.
    shadow->_layerMask = 1;
  }
  void Ground(float x, float z, float top) {
    auto* box = SceneObject::Create("Ground");
    // The box is 1 unit high, so a centre half a unit below puts its upper face exactly at top.
    // With a depth of 0.2, boxes at z 0 and 0.2 meet at 0.1 without overlapping.
    box->transform()->SetPosition({x, top - 0.5f, z});
    box->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 0.2f});
  }
  engine::Engine engine;
  SceneObject* creature = nullptr;
  engine::Projector* projector = nullptr;
  BlorinShadowProjector* shadow = nullptr;
};

TEST_F(Shadow, OnAStepTheHigherGroundAheadWins) {
  Ground(0, 0, 0.0f);
  Ground(0, 0.2f, 0.3f);
  engine.RunFrames(2);
  EXPECT_TRUE(projector->enabled());
  EXPECT_NEAR(projector->transform()->position().y, 0.3f, 1e-4f);
  EXPECT_NEAR(projector->transform()->position().x, 0.3f, 1e-4f) << "its own horizontal place";
}

TEST_F(Shadow, OverAGapTheProjectorIsSwitchedOffAndComesBackOnGround) {
  engine.RunFrames(2);
  EXPECT_FALSE(projector->enabled());
  // This box covers z from 0.1 to 0.3, so there is still nothing directly below the creature. Only
  // the projector was switched off; the shadow component must go on probing, or it would never
  // find this ground.
  Ground(0, 0.2f, -0.5f);
  engine.RunFrames(2);
  EXPECT_TRUE(projector->enabled()) << "one ray hitting is enough";
  EXPECT_NEAR(projector->transform()->position().y, -0.5f, 1e-4f);
}

}  // namespace
}  // namespace presentationtest
