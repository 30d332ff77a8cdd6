/*
 * Covers the factory from picking a template to a named, dressed and working creature, and then
 * the template data the game itself loads. In the fixture's tests a skin goes in together with a
 * behaviour type; age, shape and that type select the template, and the copy is named and dressed.
 * When a step fails the result is null, one log line gives the reason, and the object count must
 * be as it was before. The last two tests do without the fixture and load real scene and template
 * files, to check the factory's table and the references inside the creature templates.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/genome/FactoryWorld.h"
#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/physics/Rigidbody.h"
#include "genome/BlorinFX.h"

namespace factorytest {
namespace {

using Tolvan::Blorins::BlorinsWorld::Character;

// The prefix holds age, shape and family but not the sub-type, which is why Cold and Heat below
// share one prefix.
struct BuildCase {
  BlorinShape shape;
  BlorinFamilySubType subType;
  const char* namePrefix;
};

TEST_F(FactoryTest, ACreatureBuiltFromAGenomeIsANamedWorkingCreatureWithItsLook) {
  const std::vector<BuildCase> cases = {
      {BlorinShape::Square, BlorinFamilySubType::Dark, "BlorinAdultSquareLight"},
      {BlorinShape::Triangle, BlorinFamilySubType::Move, "BlorinAdultTriangleMovement"},
      {BlorinShape::Sphere, BlorinFamilySubType::Cold, "BlorinAdultSphereTemperature"},
      {BlorinShape::Sphere, BlorinFamilySubType::Heat, "BlorinAdultSphereTemperature"},
  };
  for (const BuildCase& c : cases) {
    SCOPED_TRACE(c.namePrefix + std::string(" ") + ToString(c.subType));
    const BlorinDNA dna = BlorinDNA::GenerateRandom(BlorinAge::Adult, c.shape, c.subType);
    ASSERT_EQ(dna.GetAge(), BlorinAge::Adult);
    const auto skin = evolver->GetBlorinSkin(dna);
    ASSERT_TRUE(skin.has_value());
    engine::SceneObject* blorin = factory->CreateProceduralBlorin(*skin, BlorinsWorldAIType::InGame);
    ASSERT_NE(blorin, nullptr) << log.Text();

    // The whole name must match: the prefix, then either 0 or a number of up to three digits that
    // does not begin with 0, so 0 to 999.
    EXPECT_TRUE(std::regex_match(blorin->name(), std::regex(std::string(c.namePrefix) + "(0|[1-9][0-9]{0,2})")))
        << blorin->name();
    auto* base = blorin->GetComponent<ProceduralBase>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->shape(), c.shape);
    EXPECT_EQ(base->_skin.age, BlorinAge::Adult);
    EXPECT_EQ(base->_skin.shape, c.shape);
    EXPECT_EQ(base->_skin.family, BlorinDNA::GetFamilyOfFamilySubtype(c.subType));
    EXPECT_EQ(base->_skin.subType, c.subType);
    // The skin keeps the genome it was made from, so the creature can be traced back to it.
    EXPECT_EQ(base->_skin.blorinDNA, dna);

    // A live copy of the creature template: body, sensors and state machine, woken.
    EXPECT_TRUE(blorin->activeInHierarchy());
    auto* character = blorin->GetComponent<Character>();
    ASSERT_NE(character, nullptr);
    EXPECT_TRUE(character->awake());
    EXPECT_NE(character->states(), nullptr);
    EXPECT_NE(character->floorDetector(), nullptr);
    EXPECT_NE(character->pathFinder(), nullptr);
    // The animator must be the one under this copy's own Model. A reference still pointing into
    // the template would drive the wrong object.
    EXPECT_EQ(base->_bodyAnimator.get(), blorin->transform()->Find("Model")->sceneObject()->GetComponent<engine::Animator>());
    const float y = blorin->transform()->position().y;
    engine.RunFrames(10);
    // Nothing under it: its body falls.
    EXPECT_LT(blorin->transform()->position().y, y - 0.1f);
    // Destroyed at once, so the next case does not share the world with a creature that is still
    // falling.
    engine::Object::DestroyImmediate(blorin);
  }
  // The log is not cleared inside the loop, so this single check covers all the cases.
  EXPECT_FALSE(log.Contains("Could not create blorin")) << log.Text();
}

TEST_F(FactoryTest, TheNameEndsInAnEngineRandomNumberBelowAThousand) {
  const BlorinSkin skin = evolver->GetAdultBlorinSkin(BlorinDNA::GenerateRandom(BlorinAge::Adult, BlorinShape::Square,
                                                                                BlorinFamilySubType::Light));
  std::set<int> numbers;
  for (int i = 0; i < 40; ++i) {
    engine::SceneObject* blorin = factory->CreateProceduralBlorin(skin, BlorinsWorldAIType::Hub);
    ASSERT_NE(blorin, nullptr);
    // Age, shape and family are fixed by the skin, so everything after this prefix is the number.
    const std::string digits = blorin->name().substr(std::string("BlorinAdultSquareLight").size());
    const int number = std::stoi(digits);
    EXPECT_GE(number, 0);
    EXPECT_LT(number, 1000);
    // Printing the number again catches what stoi lets through: 07 would read as 7 and print as 7,
    // and trailing text would be dropped.
    EXPECT_EQ(std::to_string(number), digits);
    numbers.insert(number);
    engine::Object::DestroyImmediate(blorin);
  }
  // Among 40 draws from 1000 numbers less than one repeat is expected on average, so more than 30
  // different ones leaves ample room for chance while still catching a stuck generator.
  EXPECT_GT(numbers.size(), 30u);

  // The engine's seedable generator: the same seed, the same name.
  std::vector<std::string> names;
  for (int run = 0; run < 2; ++run) {
    // Seeded directly before the build, because any other draw in between would shift the sequence
    // and change the name.
    engine::Random::InitState(1234);
    engine::SceneObject* blorin = factory->CreateProceduralBlorin(skin, BlorinsWorldAIType::InGame);
    names.push_back(blorin->name());
    engine::Object::DestroyImmediate(blorin);
  }
  EXPECT_EQ(names[0], names[1]);
}

TEST_F(FactoryTest, TheSkinsAnimationOverridesGoOnTheBodyAnimator) {
  auto* overrides = static_cast<Tolvan::AnimationOverrides*>(
      engine::AssetDatabase::Get().Add("overrides/pup.json", std::make_unique<Tolvan::AnimationOverrides>()));
  BlorinSkin skin = evolver->GetPupBlorinSkin(
      BlorinDNA::GenerateRandom(BlorinAge::Pup, BlorinShape::Triangle, BlorinFamilySubType::Still));
  engine::SceneObject* plain = factory->CreateProceduralBlorin(skin, BlorinsWorldAIType::InGame);
  ASSERT_NE(plain, nullptr);
  auto* plainAnimator = plain->GetComponent<ProceduralBase>()->_bodyAnimator.get();
  // Without overrides the animator keeps an ordinary controller. This creature is left alive
  // because its controller is the reference for the comparison at the end.
  EXPECT_EQ(dynamic_cast<engine::AnimatorOverrideController*>(plainAnimator->controller()), nullptr);

  // The overrides are the only change to the skin, so the difference between the two animators can
  // come from nothing else.
  skin.animationOverrides = overrides;
  engine::SceneObject* dressed = factory->CreateProceduralBlorin(skin, BlorinsWorldAIType::InGame);
  ASSERT_NE(dressed, nullptr) << log.Text();
  EXPECT_EQ(dressed->name().rfind("BlorinPupTriangleMovement", 0), 0u);
  auto* animator = dressed->GetComponent<ProceduralBase>()->_bodyAnimator.get();
  auto* overridden = dynamic_cast<engine::AnimatorOverrideController*>(animator->controller());
  ASSERT_NE(overridden, nullptr);
  // The override controller wraps the controller the plain creature uses, so the underlying state
  // machine is the same for both.
  EXPECT_EQ(overridden->runtimeAnimatorController(), plainAnimator->controller());
}

// The behaviour type is kept as an int so that values outside the enumeration can be listed, and
// is cast only at the call.
struct MissingTemplateCase {
  const char* name;
  BlorinSkin skin;
  int aiType;
  const char* line;
};

// Age and shape are enough here, since they select the template together with the behaviour type.
// The build stops at that choice, before the rest of the skin would matter.
BlorinSkin SkinOf(BlorinAge age, BlorinShape shape) {
  BlorinSkin skin;
  skin.age = age;
  skin.shape = shape;
  return skin;
}

TEST_F(FactoryTest, WithoutATemplateThereIsNoCreatureAndNothingIsLeftBehind) {
  // The expected lines also fix how values are written: a known age or shape appears by name, an
  // unknown one as its number, and the behaviour type as a number in either case.
  const std::vector<MissingTemplateCase> cases = {
      {"no seed templates", SkinOf(BlorinAge::Seed, BlorinShape::Square), 1,
       "No blorin template for age Seed, shape Square and AI type 1"},
      {"behaviour type past the array", SkinOf(BlorinAge::Adult, BlorinShape::Sphere), 3,
       "No blorin template for age Adult, shape Sphere and AI type 3"},
      {"negative behaviour type", SkinOf(BlorinAge::Pup, BlorinShape::Triangle), -1,
       "No blorin template for age Pup, shape Triangle and AI type -1"},
      {"age outside the three", SkinOf(static_cast<BlorinAge>(5), BlorinShape::Square), 0,
       "No blorin template for age 5, shape Square and AI type 0"},
      {"shape outside the three", SkinOf(BlorinAge::Adult, static_cast<BlorinShape>(4)), 0,
       "No blorin template for age Adult, shape 4 and AI type 0"},
  };
  // Taken once before the loop, so an object left behind by one case is not hidden by counting
  // afresh for the next.
  const int before = ObjectCount();
  for (const MissingTemplateCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    EXPECT_EQ(factory->CreateProceduralBlorin(c.skin, static_cast<BlorinsWorldAIType>(c.aiType)), nullptr);
    EXPECT_EQ(log.Count(c.line), 1) << log.Text();
    EXPECT_EQ(ObjectCount(), before);
  }
}

// The first flag picks which of the two prepared templates is used, the second whether the skin
// carries overrides. The message is the part of the log line that must appear exactly once.
struct DressFailureCase {
  const char* name;
  bool withProceduralBase;
  bool withOverrides;
  const char* message;
};

TEST_F(FactoryTest, ADressingFailureIsLoggedAndTheHalfBuiltCreatureDestroyed) {
  // A template without a ProceduralBase.
  auto* plain = engine::SceneObject::Create("PlainTemplate");
  // A template whose ProceduralBase names no animator.
  auto* bare = engine::SceneObject::Create("BareTemplate");
  // Its fields stay unset, so the template can be copied and named, but the skin's overrides then
  // find no body animator to go on.
  bare->AddComponent<ProceduralBase>();
  auto* overrides = static_cast<Tolvan::AnimationOverrides*>(
      engine::AssetDatabase::Get().Add("overrides/adult.json", std::make_unique<Tolvan::AnimationOverrides>()));
  const std::vector<DressFailureCase> cases = {
      {"template without a ProceduralBase", false, false, "Could not create blorin: no ProceduralBase on BlorinAdultSquareMovement"},
      {"overrides without a body animator", true, true,
       "Could not create blorin: the ProceduralBase of BlorinAdultSquareMovement"},
  };
  for (const DressFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // A list with one entry replaces the adult square templates. That entry has index 0, the one
    // the Hub type selects below, so the build gets past the choice of template and fails while
    // dressing.
    factory->_adultProceduralTemplates._square = {c.withProceduralBase ? bare : plain};
    BlorinSkin skin = evolver->GetAdultBlorinSkin(
        BlorinDNA::GenerateRandom(BlorinAge::Adult, BlorinShape::Square, BlorinFamilySubType::Move));
    if (c.withOverrides) skin.animationOverrides = overrides;
    // Both prepared templates already exist and are part of this number, so only the destroyed
    // copy could make a difference.
    const int before = ObjectCount();
    EXPECT_EQ(factory->CreateProceduralBlorin(skin, BlorinsWorldAIType::Hub), nullptr);
    EXPECT_EQ(log.Count(c.message), 1) << log.Text();
    // In the error colour, and the skin it failed on is dumped.
    EXPECT_TRUE(log.Contains("<color='#FF6666'>Could not create blorin: ")) << log.Text();
    EXPECT_TRUE(log.Contains("Shape Square"));
    EXPECT_EQ(ObjectCount(), before);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->FindComponents<Character>(true).size(), 0u);
  }
}

TEST_F(FactoryTest, TheRootReachesItsModulesOnTheirOwnObjects) {
  EXPECT_EQ(factory->sceneObject()->name(), "BlorinsFactory");
  EXPECT_EQ(evolver->sceneObject()->name(), "BlorinsEvolver");
  EXPECT_EQ(generator->sceneObject()->name(), "BlorinsGenerator");
  // The modules sit on separate objects, so one being active says nothing about the others and
  // each is asked.
  for (engine::Behaviour* module : std::vector<engine::Behaviour*>{factory, evolver, generator})
    EXPECT_TRUE(module->isActiveAndEnabled());
  EXPECT_NE(factory->GetBlorinTemplate(BlorinAge::Adult, BlorinShape::Triangle, 2), nullptr);
}

}  // namespace
}  // namespace factorytest

namespace factorytest {
namespace {

// The boot scene's factory: every age and shape has the menu creature for the hub behaviour type
// and the level's creature for the others.
TEST(BootFactory, TheBootScenesTableNamesTheHubCreatureForHubTypeAndTheLevelCreatureElsewhere) {
  // Reads the boot scene's file as plain JSON and loads only its factory object, so the table is
  // tested as it is stored without starting the rest of that scene.
  engine::Engine engine;
  nlohmann::json boot;
  std::string error;
  ASSERT_TRUE(engine::ReadJsonFile(engine::SceneFilePath("Boot"), boot, error)) << error;
  nlohmann::json factoryObject;
  // Looked up by id, so the order of the children does not matter. If none matches, factoryObject
  // stays a null value and the assertion after the loop stops the test.
  for (const auto& child : boot["objects"][0]["children"])
    if (child.value("id", "") == "factory") factoryObject = child;
  ASSERT_TRUE(factoryObject.is_object());
  // Made active whatever the file says, so that the object is live in the small scene built around
  // it.
  factoryObject["active"] = true;
  // The array is spelled out because plain braces around a single JSON value may be taken as a
  // copy of that value instead of a list with one element.
  const nlohmann::json scene = {{"version", 1}, {"objects", nlohmann::json::array({factoryObject})}};
  // The builder refers to scene by reference, so the load has to happen while this test is still
  // running.
  engine::SceneManager::RegisterScene("BootFactory", [&scene](engine::Scene& built, std::string& e) {
    return engine::ReadScene(scene, built, e, "boot factory");
  });
  engine::LogCapture log;
  ASSERT_TRUE(engine::SceneManager::LoadScene("BootFactory")) << log.Text();
  auto* factory = engine::SceneManager::GetActiveScene()->Find("BlorinsFactory")->GetComponent<BlorinsFactory>();
  ASSERT_NE(factory, nullptr);
  engine::SceneObject* creature = engine::AssetDatabase::Get().Load<engine::Template>("templates/creature.json")->root();
  engine::SceneObject* hub = engine::AssetDatabase::Get().Load<engine::Template>("templates/creature_hub.json")->root();
  // The hub entries are compared with this pointer, so a template that failed to load would
  // otherwise let null match null.
  ASSERT_NE(hub, nullptr);
  // Three ages, three shapes and three behaviour types make 27 lookups. Pointers can be compared
  // because loading a path again gives the same template that the factory's table refers to.
  for (BlorinAge age : {BlorinAge::Seed, BlorinAge::Pup, BlorinAge::Adult})
    for (BlorinShape shape : {BlorinShape::Square, BlorinShape::Triangle, BlorinShape::Sphere})
      for (int aiType = 0; aiType < 3; ++aiType)
        EXPECT_EQ(factory->GetBlorinTemplate(age, shape, aiType),
                  aiType == static_cast<int>(BlorinsWorldAIType::Hub) ? hub : creature);
}

// The level and hub creatures share one model template; each holds its own copy of it, and its
// look's wiring reaches the parts of that copy, never those of the shared template.
TEST(CreatureTemplates, ShareTheModelAndWireTheirOwnCopyOfIt) {
  engine::Engine engine;
  engine::InstallSceneFiles();
  const engine::Template* shared = engine::AssetDatabase::Get().Load<engine::Template>("templates/creature_model.json");
  ASSERT_NE(shared, nullptr);
  for (const char* path : {"templates/creature.json", "templates/creature_hub.json"}) {
    SCOPED_TRACE(path);
    const engine::Template* t = engine::AssetDatabase::Get().Load<engine::Template>(path);
    ASSERT_NE(t, nullptr);
    // This is the creature's own copy of the model, found under its root, and the references below
    // are measured against it.
    engine::SceneObject* model = t->root()->transform()->Find("Model")->sceneObject();
    auto* look = t->root()->GetComponent<ProceduralBase>();
    ASSERT_NE(look, nullptr);
    // Accepts scene objects and components alike, since the look refers to both; a component is
    // replaced by the object it sits on. The walk then goes up the parents until it meets the
    // model. A null reference yields no object and returns false, so a part that was never wired
    // fails too.
    auto inModel = [model](const engine::Object* part) {
      const auto* o = dynamic_cast<const engine::SceneObject*>(part);
      if (const auto* c = dynamic_cast<const engine::Component*>(part)) o = c->sceneObject();
      for (const engine::Transform* at = o ? o->transform() : nullptr; at; at = at->parent())
        if (at->sceneObject() == model) return true;
      return false;
    };
    EXPECT_TRUE(inModel(look->_bodyAnimator.get()));
    EXPECT_TRUE(inModel(look->_body.get()));
    EXPECT_TRUE(inModel(look->_faceMeshFilter.get()));
    EXPECT_TRUE(inModel(look->_headPropParent.get()));
    for (const auto& arm : look->_allArms) EXPECT_TRUE(inModel(arm.get()));
    auto* fx = model->GetComponent<BlorinFX>();
    ASSERT_NE(fx, nullptr);
    // The shadow is found under the root and not inside the model, so this reference has to lead
    // out of the nested model to the creature that holds it.
    EXPECT_EQ(fx->shadow.get(), t->root()->transform()->Find("Shadow")->sceneObject());
    EXPECT_TRUE(inModel(fx->bodyRenderer.get())) << "the model's own wiring comes with it";
  }
}

}  // namespace
}  // namespace factorytest
