/*
 * Builds creatures from a complete look and checks where each part ends up, how it is coloured and
 * how props change on a finished creature. The fixture adds one set of ears and three props to the
 * shared factory world, and a test edits the resulting skin before it hands it to the factory.
 * Success is read from the hierarchy and the materials drawn, failure from a null result, the log
 * and an unchanged object count. The prop definitions belong to the fixture, while the skin and
 * the creature only point at them.
 */
#include <gtest/gtest.h>

#include "tests/genome/FactoryWorld.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "genome/BlorinFX.h"
#include "genome/BlorinTrail.h"
#include "framework/core/ExtTransform.h"
#include "framework/core/Layers.h"

namespace factorytest {
namespace {

// A look with every part: the long arms, a face, ears whose children are named by the material
// they take, and a hat that hides the ears. Props and ears are inactive scene objects standing in
// for templates.
class Dressing : public FactoryTest {
 protected:
  // The base set-up comes first because the evolver used here is made by it. A fatal assertion
  // leaves only the function it stands in, so the failure has to be asked for before the evolver
  // is touched.
  void SetUp() override {
    FactoryTest::SetUp();
    if (HasFatalFailure()) return;
    auto& assets = engine::AssetDatabase::Get();
    skin = *evolver->GetBlorinSkin(BlorinDNA::GenerateRandom(BlorinAge::Adult, BlorinShape::Square, BlorinFamilySubType::Light));
    skin.arms = assets.Load<engine::Mesh>("looks/meshes/arm_long.json");
    ASSERT_NE(skin.arms, nullptr);
    ASSERT_NE(skin.facePalette, nullptr);
    ears = Model("Ears");
    // All four children start with the same face material, so whatever differs on them later was
    // put there by dressing.
    for (const char* part : {"bodyMaterial", "faceMaterial", "hornsMaterial", "armsMaterial"}) {
      auto* child = engine::SceneObject::Create(part, ears->transform());
      auto* r = child->AddComponent<engine::MeshRenderer>();
      r->SetSharedMaterial(assets.Load<engine::Material>("looks/materials/face.json"));
    }
    skin.ears = ears;
    // The three flags follow the prop slots: 0 for the head, 1 for the face and 2 for the body.
    // The mask's false at 0 therefore refuses a hat, while the scarf refuses nothing.
    hatDef = Prop(PropType::Head, PropBipType::Head, {false, true, true}, true);
    mask = Prop(PropType::Face, PropBipType::Face, {false, true, true}, false);
    scarf = Prop(PropType::Body, PropBipType::Body, {true, true, true}, false);
  }

  engine::SceneObject* Model(const std::string& name) {
    auto* o = engine::SceneObject::Create(name);
    o->SetActive(false);
    return o;
  }

  // The vector owns the definition. The raw pointer handed out stays valid when the vector grows,
  // since only the unique_ptr moves and not the PropDef. The model goes into templates[0], the
  // entry for the square shape these looks use.
  PropDef* Prop(PropType type, PropBipType bip, std::array<bool, 3> compatible, bool hidesEars) {
    props.push_back(std::make_unique<PropDef>());
    PropDef* p = props.back().get();
    p->SetIdentity("", "Prop" + std::to_string(int(type)));
    p->type = type;
    p->bipParentType = bip;
    p->compatibleWithType = compatible;
    p->hideEars = hidesEars;
    auto* model = Model("Model" + std::to_string(int(type)));
    model->AddComponent<engine::MeshRenderer>();
    p->templates[0] = model;
    return p;
  }

  // Gives null when no descendant has the name, which the arm checks use to tell that an arm is
  // gone.
  static engine::Transform* Part(engine::SceneObject* blorin, const char* name) {
    return Tolvan::ExtTransform::FindChildRecursively(blorin->transform(), name);
  }

  BlorinSkin skin;
  engine::SceneObject* ears = nullptr;
  std::vector<std::unique_ptr<PropDef>> props;
  PropDef *hatDef = nullptr, *mask = nullptr, *scarf = nullptr;
};

TEST_F(Dressing, EveryPartIsDressedAndSitsInItsParent) {
  skin.propDefs[0] = hatDef;
  engine::SceneObject* blorin = factory->CreateProceduralBlorin(skin, BlorinsWorldAIType::InGame);
  ASSERT_NE(blorin, nullptr) << log.Text();
  auto* base = blorin->GetComponent<ProceduralBase>();
  const BlorinPalette& palette = *skin.facePalette;

  // The body wears the skin's own material, so the pointers are equal. Face, arms and horns are
  // instead judged by the palette colours on the first material they draw.
  EXPECT_EQ(base->_body->GetComponent<engine::Renderer>()->sharedMaterial(), skin.bodyMaterial.get());

  engine::Material* face = base->_faceMeshFilter->GetComponent<engine::Renderer>()->drawnMaterials()[0];
  EXPECT_EQ(base->_faceMeshFilter->sharedMesh(), skin.faceMesh.get());
  EXPECT_EQ(face->GetColor("_FaceColor"), palette.GetSkinColor());
  EXPECT_EQ(face->GetColor("_MouthColor"), palette.GetMouthColor());
  EXPECT_EQ(face->GetTexture("_MainTex"), skin.faceTexture.get());

  // No frame has run since the build, so an arm that was not chosen has to be out of the hierarchy
  // by the time the factory returns.
  EXPECT_EQ(Part(blorin, "ArmStub"), nullptr) << "the arm of another mesh is gone";
  engine::Transform* arm = Part(blorin, "ArmLong");
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->sceneObject()->GetComponent<engine::Renderer>()->drawnMaterials()[0]->GetColor("_Color"),
            palette.GetArmsColor());

  ASSERT_EQ(base->_earsParent->childCount(), 1);
  // The ears are built, placed and tinted even though the hat hides them. Taking the hat off then
  // only has to switch them on again.
  engine::Transform* dressedEars = base->_earsParent->GetChild(0);
  EXPECT_EQ(dressedEars->localPosition(), glm::vec3(0.0f));
  EXPECT_FALSE(dressedEars->sceneObject()->activeSelf()) << "the hat hides them";
  auto tint = [&](const char* child) {
    return dressedEars->Find(child)->sceneObject()->GetComponent<engine::Renderer>()->drawnMaterials()[0];
  };
  // The child's name decides its treatment: horns and face take palette colours, while the child
  // named for the body gets the skin's body material itself.
  EXPECT_EQ(tint("hornsMaterial")->GetColor("_Color"), palette.GetHornsColor());
  EXPECT_EQ(tint("faceMaterial")->GetColor("_FaceColor"), palette.GetSkinColor());
  EXPECT_EQ(tint("bodyMaterial"), skin.bodyMaterial.get());

  engine::SceneObject* hat = base->_generatedProps[0].get();
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->transform()->parent(), base->_headPropParent.get());
  EXPECT_EQ(hat->layer(), Tolvan::Layers::NameToLayer("Blorin"));

  auto* trail = blorin->GetComponentInChildren<BlorinTrail>(true)->trailRenderer();
  // The trail takes its colour from the body material. Converting to vec3 drops the alpha, which
  // the colour keys do not carry.
  const glm::vec3 body(skin.bodyMaterial->GetColor("_Color"));
  for (const auto& key : trail->colorGradient.colorKeys) EXPECT_EQ(key.color, body);

  auto* fx = blorin->GetComponentInChildren<BlorinFX>(true);
  EXPECT_EQ(fx->sfxPack.get(), skin.sfxPack.get());
}

TEST_F(Dressing, PropsGoOnAndComeOffAWornCreature) {
  skin.propDefs[0] = hatDef;
  engine::SceneObject* blorin = factory->CreateProceduralBlorin(skin, BlorinsWorldAIType::InGame);
  ASSERT_NE(blorin, nullptr) << log.Text();
  auto* base = blorin->GetComponent<ProceduralBase>();
  engine::SceneObject* dressedEars = base->_earsParent->GetChild(0)->sceneObject();

  factory->AddPropToBlorin(*base, scarf);
  EXPECT_EQ(base->_skin.propDefs[0].get(), hatDef) << "the scarf goes with anything";
  // The mask's flags are {false, true, true}. Slot 0 is refused and holds the hat, so the hat is
  // taken off before the mask counts as worn in slot 1.
  factory->AddPropToBlorin(*base, mask);
  EXPECT_EQ(base->_skin.propDefs[0].get(), nullptr) << "the mask cannot be worn with a hat";
  EXPECT_TRUE(dressedEars->activeSelf()) << "the ears come back with the hat off";
  EXPECT_EQ(base->_skin.propDefs[1].get(), mask);
  EXPECT_EQ(base->_generatedProps[1]->transform()->parent(), base->_facePropParent.get());

  // Kept only as an address to compare with. The object behind it may be destroyed by the
  // replacement, so it must not be dereferenced after the next call.
  engine::SceneObject* firstScarf = base->_generatedProps[2].get();
  factory->AddPropToBlorin(*base, scarf);
  // A frame passes before the children are counted, so that a removal which takes effect at the
  // end of a frame is over by then.
  engine.RunFrames(1);
  EXPECT_EQ(base->_facePropParent->childCount(), 1);
  EXPECT_EQ(base->_bodyPropParent->childCount(), 1) << "a fitted prop is replaced, never doubled";
  EXPECT_NE(base->_generatedProps[2].get(), firstScarf);

  // Faces a prop may not go with are the customisation screens' check; a saved creature wears
  // what its save says.
  mask->incompatibleFaces.push_back(skin.faceTexture);
  // The mask is already worn, so it comes off first. Otherwise the check below would pass without
  // the second add having done anything.
  factory->RemovePropOfBlorin(*base, PropType::Face);
  factory->AddPropToBlorin(*base, mask);
  EXPECT_EQ(base->_skin.propDefs[1].get(), mask);
  ASSERT_NE(base->_generatedProps[1].get(), nullptr);

  factory->RemoveAllPropsOfBlorin(*base);
  engine.RunFrames(1);
  // The definitions in the skin and the models under the prop parents are separate records, and
  // both have to be empty.
  for (const auto& slot : base->_skin.propDefs) EXPECT_EQ(slot.get(), nullptr);
  EXPECT_EQ(base->_bodyPropParent->childCount(), 0);
}

TEST_F(Dressing, AnUnmatchedArmMeshKeepsTheTemplatesLastArm) {
  // This mesh loads but matches none of the template's arms, so the fallback under test is the one
  // for a failed match and not for a missing mesh.
  skin.arms = engine::AssetDatabase::Get().Load<engine::Mesh>("looks/meshes/face_round.json");
  engine::SceneObject* blorin = factory->CreateProceduralBlorin(skin, BlorinsWorldAIType::InGame);
  ASSERT_NE(blorin, nullptr) << log.Text();
  EXPECT_TRUE(log.Contains("-> No match with any arms! Choosing default."));
  EXPECT_EQ(Part(blorin, "ArmLong"), nullptr);
  EXPECT_NE(Part(blorin, "ArmStub"), nullptr);
}

TEST_F(Dressing, ALookWithoutAPaletteLeavesNothingBehind) {
  skin.facePalette = nullptr;
  // Counted after the set-up, so the ears and prop models are included and only objects left by
  // the failed build could change the number.
  const int before = ObjectCount();
  EXPECT_EQ(factory->CreateProceduralBlorin(skin, BlorinsWorldAIType::InGame), nullptr);
  EXPECT_TRUE(log.Contains("Could not create blorin: "));
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(Dressing, SkinsAreBuiltInOrderWithGapsForFailures) {
  BlorinSkin broken = skin;
  broken.facePalette = nullptr;
  // The result has one entry for each skin, so index i still belongs to skin i: good, broken, good
  // gives creature, null, creature.
  const auto made = factory->CreateProceduralBlorins({skin, broken, skin}, BlorinsWorldAIType::InGame);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_NE(made[0], nullptr);
  EXPECT_EQ(made[1], nullptr);
  EXPECT_NE(made[2], nullptr);
  EXPECT_EQ(factory->GetProceduralConfigOfBlorin(skin), nullptr) << "this factory has no look tables of its own";
}

}  // namespace
}  // namespace factorytest
