/*
 * Places creatures on a small fixed graph and checks how far ahead and behind each sees the next
 * one, a dead end, or nobody. MakeGraph() lays out the way points, Build() makes the path and
 * traffic maps from them, Place() registers creatures, and a few frames then fill the records
 * which the creatures' detectors share. The table covers the distances; the single tests cover
 * jump zones, platforms, registration and the lifetime of the records. At the end a scene read
 * from JSON checks the same components without the fixture.
 */
#include <limits>
#include <map>

#include "tests/creatures/PathingScene.h"
#include "engine/core/Debug.h"
#include "engine/data/SceneFiles.h"
#include "traps/base/Platform.h"
#include "traps/gyro/JumpBlockGyroPlattform.h"
#include "traps/jump/JumpBlock.h"

namespace pathing {
namespace {

// Stands for "nothing measured". It is compared with EXPECT_EQ, because EXPECT_NEAR subtracts, and
// infinity minus infinity is not a number.
constexpr float kInf = std::numeric_limits<float>::infinity();

// One creature of a case. Way points are given by name, of which the first letter counts; where
// src is set, target must be set as well.
struct CreatureSetup {
  Vector3 position;
  const char* src;  // nullptr: the creature stands (idling) without a way
  const char* target;
  // Chooses the list the creature is registered in. Creatures of different lists do not see each
  // other.
  bool virus = false;
};

// What one creature's record should hold after the frames have run. Without an obstacle the
// distance is kInf; a distance can also come from a dead end, and then the name is that of the way
// point.
struct Reading {
  float distFront;
  float distBack;
  const char* obstacleFront;  // object name, "" for none
  const char* obstacleBack;
};

// W - A - B - C - D along z, C - E - F along x, Y - B both ways and X > B one way only.
class TrafficMap : public PathingTest {
 protected:
  // Neighbours are 4 apart, which keeps the expected distances easy to add up. W, D, F and Y are
  // ends of the two-way net, and X can be left but not reached.
  void MakeGraph() {
    Floor();
    for (const auto& [name, p] : std::vector<std::pair<std::string, Vector3>>{{"W", {0, 0, -4}},
                                                                              {"A", {0, 0, 0}},
                                                                              {"B", {0, 0, 4}},
                                                                              {"C", {0, 0, 8}},
                                                                              {"D", {0, 0, 12}},
                                                                              {"E", {4, 0, 8}},
                                                                              {"F", {8, 0, 8}},
                                                                              {"X", {-4, 0, 4}},
                                                                              {"Y", {4, 0, 4}}}) {
      WayPoint* wp = Add(p);
      wp->sceneObject()->SetName(name);
      wp->_walkableBy = WalkableBy::All;
      // Kept under its letter so that tests can write W('A') and links can be spelled as two
      // letters.
      byName[name] = wp;
    }
    // Two letters make one two-way link, so "WA" joins W and A.
    for (const char* link : {"WA", "AB", "BC", "CD", "CE", "EF", "YB"}) LinkBoth(W(link[0]), W(link[1]));
    Link(W('X'), W('B'));
    // Creatures may share a spot here without the physics pushing them apart.
    engine::Physics::IgnoreLayerCollision(kBlorinLayer, kBlorinLayer);
  }
  // Throws on a letter that is not in the graph, so a typing error in a case does not go on with a
  // null way point.
  WayPoint* W(char name) { return byName.at(std::string(1, name)); }

  // Spawns, registers and, if a way is given, sets the creature walking on it. The tests call
  // Build() first, as this needs the mapper.
  Creature& Place(const CreatureSetup& setup) {
    Creature& c = Spawn(setup.position, {0, 0, 1}, false);
    // Exactly where placed: no settling on the floor.
    c.body->SetIsKinematic(true);
    if (setup.virus)
      mapper->RegisterVirus(c.character);
    else
      mapper->RegisterBlorin(c.character);
    // Without a way the creature stays idle: it is on the map for others but measures nothing
    // itself.
    if (setup.src) {
      c.Walk();
      // Held in place: the decisions take no step, but the creature counts as walking.
      c.path->bStopMoving = true;
      // Given after Walk(), so the way from the case is the one in force when the map measures.
      c.path->SetWay(W(setup.src[0]), W(setup.target[0]), false);
    }
    return c;
  }

  // An empty reference becomes "", which is how a Reading writes "no obstacle".
  static std::string NameOf(const engine::Ref<engine::Transform>& t) { return t ? t->sceneObject()->name() : ""; }

  std::map<std::string, WayPoint*> byName;
};

// expected[i] belongs to creatures[i], the order in which they are placed.
struct TrafficCase {
  const char* name;
  std::vector<CreatureSetup> creatures;
  std::vector<Reading> expected;
};

// GoogleTest finds this by name and prints the case's name in failures in place of the raw bytes
// of the struct.
void PrintTo(const TrafficCase& c, std::ostream* os) { *os << c.name; }

class TrafficDistances : public TrafficMap, public ::testing::WithParamInterface<TrafficCase> {};

TEST_P(TrafficDistances, AheadAndBehind) {
  const TrafficCase& t = GetParam();
  MakeGraph();
  // After the graph, since the maps are made from the way points that exist at this moment.
  Build();
  std::vector<Creature*> placed;
  for (const auto& setup : t.creatures) placed.push_back(&Place(setup));
  // All creatures are placed before a frame runs, so the readings reflect the complete set.
  engine.RunFrames(2);
  for (size_t i = 0; i < t.expected.size(); ++i) {
    SCOPED_TRACE("creature " + std::to_string(i));
    const auto& map = placed[i]->detector->characterMap;
    // Fatal here, because the record is dereferenced below.
    ASSERT_TRUE(map);
    const Reading& r = t.expected[i];
    if (r.distFront == kInf)
      EXPECT_EQ(map->distFront, kInf);
    else
      EXPECT_NEAR(map->distFront, r.distFront, 1e-3f);
    if (r.distBack == kInf)
      EXPECT_EQ(map->distBack, kInf);
    else
      EXPECT_NEAR(map->distBack, r.distBack, 1e-3f);
    EXPECT_EQ(NameOf(map->obstacleFront), r.obstacleFront);
    EXPECT_EQ(NameOf(map->obstacleBack), r.obstacleBack);
  }
}

// Creatures are named Blorin0, Blorin1 in order of placing. NextSegment: from z = 3 to z = 5 is 2
// ahead; behind, the second goes 3 on to C and then 5 back to z = 3, which makes 8. Branch: 2 to
// C, 4 to E and 2 more are 8 ahead; behind, 2 to F, 4 to E, 4 to C and 2 are 12.
// OneWaySegmentToTheSameTarget: 2 to B and 1 back along AB make 3, with X 2 behind.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrafficDistances,
    ::testing::Values(TrafficCase{"SameSegmentAhead",
                                  {{{0, 0, 1}, "A", "B"}, {{0, 0, 1.8f}, "A", "B"}},
                                  {{0.8f, kInf, "Blorin1", ""}, {kInf, 0.8f, "", "Blorin0"}}},
                      TrafficCase{"HeadOn",
                                  {{{0, 0, 1}, "A", "B"}, {{0, 0, 1.8f}, "B", "A"}},
                                  {{0.8f, kInf, "Blorin1", ""}, {0.8f, kInf, "Blorin0", ""}}},
                      // At the same nearest point the other one is behind: the dot product is 0, not above.
                      TrafficCase{"SameNearestPoint",
                                  {{{0.25f, 0, 2}, "A", "B"}, {{-0.25f, 0, 2}, "A", "B"}},
                                  {{kInf, 0.0f, "", "Blorin1"}, {kInf, 0.0f, "", "Blorin0"}}},
                      // Ahead through the target; behind, the distance still runs through the target.
                      TrafficCase{"NextSegment",
                                  {{{0, 0, 3}, "A", "B"}, {{0, 0, 5}, "B", "C"}},
                                  {{2.0f, kInf, "Blorin1", ""}, {kInf, 8.0f, "", "Blorin0"}}},
                      TrafficCase{"Branch",
                                  {{{0, 0, 6}, "B", "C"}, {{6, 0, 8}, "E", "F"}},
                                  {{8.0f, kInf, "Blorin1", ""}, {kInf, 12.0f, "", "Blorin0"}}},
                      TrafficCase{"OtherKindIsNotSeen",
                                  {{{0, 0, 1}, "A", "B"}, {{0, 0, 1.8f}, "A", "B", true}},
                                  {{kInf, kInf, "", ""}, {kInf, kInf, "", ""}}},
                      TrafficCase{"StandingCreatureIsSeenButSeesNobody",
                                  {{{0, 0, 1}, "A", "B"}, {{0, 0, 1.8f}, nullptr, nullptr}},
                                  {{0.8f, kInf, "Blorin1", ""}, {kInf, kInf, "", ""}}},
                      TrafficCase{"FarFromTheGraphIsNotMeasured",
                                  {{{0, 0, 1}, "A", "B"}, {{1.2f, 0, 1.8f}, "A", "B"}},
                                  {{kInf, kInf, "", ""}, {kInf, 0.8f, "", "Blorin0"}}},
                      TrafficCase{"DeadEndBehind", {{{0, 0, -3}, "W", "A"}}, {{kInf, 1.0f, "", "W"}}},
                      // Both walk to B and the other's segment is one-way: not measured. The other one, on a
                      // segment from a dead end, sees the first one ahead and the dead end behind.
                      TrafficCase{"OneWaySegmentToTheSameTarget",
                                  {{{0, 0, 3}, "A", "B"}, {{-2, 0, 4}, "X", "B"}},
                                  {{kInf, kInf, "", ""}, {3.0f, 2.0f, "Blorin0", "X"}}},
                      TrafficCase{"TwoWaySegmentToTheSameTarget",
                                  {{{0, 0, 3}, "A", "B"}, {{2, 0, 4}, "Y", "B"}},
                                  {{3.0f, kInf, "Blorin1", ""}, {3.0f, 2.0f, "Blorin0", "Y"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrafficMap, CreatureSensorsCompareWithTheirMinimumDistances) {
  MakeGraph();
  Build();
  Creature& back = Place({{0, 0, 1}, "A", "B"});
  Creature& front = Place({{0, 0, 1.8f}, "A", "B"});
  engine.RunFrames(2);
  // The gap of 0.8 lies within the default minimum, so the rear creature reports somebody in front
  // and the front one somebody behind, but not the other way round.
  EXPECT_TRUE(back.character->isSomethingFrontPath());
  EXPECT_FALSE(back.character->isSomethingBackPath());
  EXPECT_FALSE(front.character->isSomethingFrontPath());
  EXPECT_TRUE(front.character->isSomethingBackPath());
  // Now 0.8 is more than the minimum. No frame is needed, as the comparison is made when the
  // sensor is asked.
  back.character->minDistanceToSomeoneInFront = 0.75f;
  EXPECT_FALSE(back.character->isSomethingFrontPath());
}

// A creature that turns its back on a dead end normally finds it as an obstacle behind. Where a
// jump zone lies beside the end it can leave there, so the end must not count.
TEST_F(TrafficMap, DeadEndNextToAJumpBlockIsAJumpOffPoint) {
  MakeGraph();
  Build();
  auto* near = engine::SceneObject::Create("JumpBox");
  // Beside W by 0.3. The second box is 0.6 from A, a point in the middle of the line, and must add
  // nothing.
  near->transform()->SetPosition({0.3f, 0.4f, -4});
  auto* box = near->AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetCenter({0, 0.5f, 0});
  auto* far = engine::SceneObject::Create("FarBox");
  far->transform()->SetPosition({0, 0, 0.6f});
  auto* farBox = far->AddComponent<engine::BoxCollider>();
  farBox->SetIsTrigger(true);
  // Handed over directly, so the selection is tested apart from the search for zones in the scene.
  mapper->CollectNearJumpBlockWayPoints({box, farBox});
  ASSERT_EQ(mapper->nearJumpBlockWPs.size(), 1u);
  EXPECT_EQ(mapper->nearJumpBlockWPs[0].get(), W('W'));
  Creature& c = Place({{0, 0, -3}, "W", "A"});
  engine.RunFrames(2);
  // The same placing as the DeadEndBehind case, which reads 1 here when there is no jump box.
  EXPECT_EQ(c.detector->characterMap->distBack, kInf);
}

// The boxes of the level's jump zones are found when the traffic map is made.
TEST_F(TrafficMap, JumpZonesAreFoundOnCreation) {
  MakeGraph();
  // The zones have to stand before Build(), because the map collects them when it is made. This
  // one is 0.2 from the dead end D, and the gyro one below is 0.3 from F along the floor.
  auto* block = engine::SceneObject::Create("JumpBlock");
  block->transform()->SetPosition({0.2f, 0, 12});
  block->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  block->AddComponent<bw::JumpBlock>();
  auto* gyro = engine::SceneObject::Create("GyroJump");
  gyro->transform()->SetPosition({8, 0.5f, 8.3f});
  gyro->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  gyro->AddComponent<bw::JumpBlockGyroPlattform>();
  // A zone without a box adds nothing.
  engine::SceneObject::Create("Boxless")->AddComponent<bw::JumpBlock>();
  Build();
  // The zone without a box is passed over and does not disturb the two others.
  ASSERT_EQ(mapper->nearJumpBlockWPs.size(), 2u);
  EXPECT_EQ(mapper->nearJumpBlockWPs[0].get(), W('D'));
  EXPECT_EQ(mapper->nearJumpBlockWPs[1].get(), W('F'));
}

TEST_F(TrafficMap, DeadEndOnAVoidPlatformIsNoWall) {
  MakeGraph();
  // Set before the map is made, but the second half of the test shows that the type is read again
  // while the game runs.
  W('W')->sceneObject()->AddComponent<bw::Platform>()->_type = bw::PlatformType::Void;
  Build();
  Creature& c = Place({{0, 0, -3}, "W", "A"});
  engine.RunFrames(2);
  EXPECT_EQ(c.detector->characterMap->distBack, kInf);
  // Any other platform there leaves it a dead end.
  W('W')->sceneObject()->GetComponent<bw::Platform>()->_type = bw::PlatformType::Path;
  // One step is enough for the new type to count: the creature at z = -3 has the end at z = -4
  // behind it again, at distance 1.
  engine.Step();
  EXPECT_NEAR(c.detector->characterMap->distBack, 1.0f, 1e-3f);
}

TEST_F(TrafficMap, DistancesFollowTheCreaturesEveryFrame) {
  MakeGraph();
  Build();
  Creature& back = Place({{0, 0, 1}, "A", "B"});
  Creature& front = Place({{0, 0, 1.8f}, "A", "B"});
  engine.RunFrames(2);
  EXPECT_NEAR(back.detector->characterMap->distFront, 0.8f, 1e-3f);
  // Moved from z = 1.8 to z = 3, so the gap to the creature at z = 1 grows from 0.8 to 2.
  front.root->transform()->SetPosition({0, 0, 3});
  engine.Step();
  EXPECT_NEAR(back.detector->characterMap->distFront, 2.0f, 1e-3f);
  // Leaving the walking state clears its own readings at once.
  back.Idle();
  engine.Step();
  // The other creature is still ahead on the same segment; the reading is empty because an idle
  // creature does not measure.
  EXPECT_EQ(back.detector->characterMap->distFront, kInf);
}

TEST_F(TrafficMap, RegistrationFaultsAreLoggedAndChangeNothing) {
  MakeGraph();
  Build();
  Creature& c = Place({{0, 0, 1}, "A", "B"});
  // Holds its own share of the record, so the comparison further down would notice a record that
  // had been replaced.
  const auto first = c.detector->characterMap;
  // Opened after the first registration, so the line counts below include nothing but the faults.
  engine::LogCapture log;
  // The second registration must leave the existing record in place, since the creature's detector
  // is reading from it.
  mapper->RegisterBlorin(c.character);
  ASSERT_EQ(log.lines().size(), 1u) << log.Text();
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_NE(log.lines()[0].text.find("[PathMapper::CreateNewCharacterMap] Character map already exist."),
            std::string::npos)
      << log.lines()[0].text;
  EXPECT_EQ(mapper->blorinMaps.size(), 1u);
  EXPECT_EQ(c.detector->characterMap, first);
  // The creature is in the other list, so nothing is found there and its own record stays.
  mapper->UnregisterVirus(c.character);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.lines()[1].text, "Trying to remove an unexisting characterMap.");
  EXPECT_EQ(mapper->blorinMaps.size(), 1u);
  EXPECT_EQ(mapper->GetMap(c.root->transform()), first.get());
  // A transform without a record gives null and not an empty record.
  EXPECT_EQ(mapper->GetMap(W('A')->transform()), nullptr);
}

TEST_F(TrafficMap, RescuedAndDeadCreaturesLeaveTheirList) {
  MakeGraph();
  Build();
  Creature& a = Place({{0, 0, 1}, "A", "B"});
  Creature& b = Place({{0, 0, 1.8f}, "A", "B"});
  // The last value marks it as a virus, so it goes into the other list and does not add to the
  // count of blorins.
  Creature& v = Place({{0, 0, 5}, "B", "C", true});
  // A rescue takes the creature off the list just as unregistering does, leaving one of the two.
  mapper->BlorinRescued(1, b.character);
  EXPECT_EQ(mapper->blorinMaps.size(), 1u);
  mapper->UnregisterBlorin(a.character);
  mapper->UnregisterVirus(v.character);
  EXPECT_TRUE(mapper->blorinMaps.empty());
  EXPECT_TRUE(mapper->virusMaps.empty());
}

TEST_F(TrafficMap, DestroyedCreatureDropsItsRecord) {
  MakeGraph();
  Build();
  Creature& a = Place({{0, 0, 1}, "A", "B"});
  Creature& b = Place({{0, 0, 1.8f}, "A", "B"});
  engine.RunFrames(2);
  EXPECT_NEAR(a.detector->characterMap->distFront, 0.8f, 1e-3f);
  // Nobody unregisters this creature; the map has to find out by itself that it is gone and must
  // not keep measuring against it.
  engine::Object::Destroy(b.root);
  engine.RunFrames(2);
  EXPECT_EQ(mapper->blorinMaps.size(), 1u);
  EXPECT_EQ(a.detector->characterMap->distFront, kInf);
}

// A record whose creature stands where no segment is usable has no segment: the pair is skipped.
TEST_F(TrafficMap, RecordWithoutASegmentIsSkipped) {
  MakeGraph();
  Build();
  Creature& walker = Place({{0, 0, 1}, "A", "B"});
  Creature& stander = Place({{0, 0, 1.8f}, nullptr, nullptr});
  // Switched off after the creatures were placed with their ways, so the walker still counts as
  // walking while no segment can be found for either.
  for (WayPoint* wp : points) wp->_active = false;
  engine.RunFrames(2);
  EXPECT_FALSE(stander.detector->characterMap->segment.has_value());
  EXPECT_EQ(walker.detector->characterMap->distFront, kInf);
  EXPECT_EQ(walker.detector->characterMap->distBack, kInf);
}

// The sensor shares its record: once the map dropped it, or is gone itself, the record still
// reads, with the distances it last had.
TEST_F(TrafficMap, SensorKeepsReadingARemovedRecord) {
  MakeGraph();
  Build();
  Creature& back = Place({{0, 0, 1}, "A", "B"});
  Creature& front = Place({{0, 0, 1.8f}, "A", "B"});
  engine.RunFrames(2);
  // From here on the map no longer updates this record, but the detector still holds it. The real
  // gap becomes 2, while the record stays at 0.8.
  mapper->UnregisterBlorin(back.character);
  front.root->transform()->SetPosition({0, 0, 3});
  engine.RunFrames(2);
  EXPECT_NEAR(back.detector->characterMap->distFront, 0.8f, 1e-3f);
  EXPECT_TRUE(back.character->isSomethingFrontPath());
  engine::Object::DestroyImmediate(mapper->sceneObject());
  // Cleared so that the fixture is not left with a pointer to the destroyed mapper.
  mapper = nullptr;
  engine.RunFrames(2);
  EXPECT_TRUE(back.character->isSomethingFrontPath());
  // The front creature had nobody ahead when its record was last written, and it too keeps that
  // answer.
  EXPECT_FALSE(front.character->isSomethingFrontPath());
}

TEST_F(TrafficMap, UnregisteredCreatureSeesNobody) {
  MakeGraph();
  Build();
  // Spawned without Place(), and so without a registration. The sensors must cope with the empty
  // record and answer no.
  Creature& c = Spawn({0, 0, 1}, {0, 0, 1}, false);
  engine.Step();
  EXPECT_FALSE(c.detector->characterMap);
  EXPECT_FALSE(c.character->isSomethingFrontPath());
  EXPECT_FALSE(c.character->isSomethingBackPath());
}

// A creature without a path follower keeps a record, but gets no segment and is not measured.
TEST_F(TrafficMap, CreatureWithoutAPathFollower) {
  MakeGraph();
  Build();
  Creature& walker = Place({{0, 0, 1}, "A", "B"});
  // A bare object with a Character, lacking the parts that the creatures from Spawn() bring along.
  auto* body = engine::SceneObject::Create("Bodyless");
  body->transform()->SetPosition({0, 0, 1.5f});
  auto* character = body->AddComponent<Character>();
  mapper->RegisterBlorin(character);
  engine.RunFrames(2);
  // Fetched from the mapper, as this creature has no detector set up to read the record through.
  auto* map = mapper->GetMap(body->transform());
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->segment.has_value());
  EXPECT_EQ(map->distFront, kInf);
  // The body lies 0.5 ahead on the walker's own segment, yet without a segment in its record it is
  // not seen.
  EXPECT_EQ(walker.detector->characterMap->distFront, kInf);
}

}  // namespace
}  // namespace pathing

namespace pathing {
namespace {

// Loaded from a scene, the traffic map wakes before the objects after it are active; it still
// finds the jump zones, and the path follower's settings come from the data.
TEST(PathingSceneData, TrafficMapAndFollowerLoadFromAScene) {
  // A plain test without the fixture, so it brings its own engine, and the objects come from the
  // data alone.
  engine::Engine engine;
  // "Traffic" stands first on purpose for this case: way points and jump zone come after it. The
  // two way points refer to each other, so "@b" is used before the entry with that id has been
  // reached.
  const auto data = nlohmann::json::parse(R"({"version": 1, "objects": [
      {"name": "Traffic", "components": [{"type": "PathMapper"}]},
      {"name": "A", "position": [0, 0, 0], "components": [{"id": "a", "type": "WayPoint",
        "fields": {"_linkedWayPoints": ["@b"]}}]},
      {"name": "B", "position": [0, 0, 4], "components": [{"id": "b", "type": "WayPoint",
        "fields": {"_linkedWayPoints": ["@a"]}}]},
      {"name": "Jump", "position": [0, 0, 4.2], "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
        {"type": "JumpBlock"}]},
      {"name": "Follower", "components": [{"type": "PathFinder", "fields": {"_traslationSpeed": 2.5,
        "_speedMultiplier": 0.5, "walkOverWayPointType": 2, "sleepMin": 0.1, "sleepMax": 0.2, "K": 3,
        "waitForTrapInFront": 1.5, "waitForTrapEndWay": 0.5, "waitForTrapVertical": 0.25,
        "searchForParalellSegmentRadius": 2, "_movementLayerMask": 1, "_traceState": true}}]},
      {"name": "Sensor", "components": [{"type": "ObstacleDetector", "fields": {"boxWide": 0.8,
        "minDistaceToObstacleInFront": 1.2, "onPathLayerMask": 256}}]}]})");
  // The reader runs when the scene is loaded, not here. It captures data by reference, so data has
  // to live beyond the LoadScene call.
  engine::SceneManager::RegisterScene("PathingData", [&](engine::Scene& scene, std::string& error) {
    return engine::ReadScene(data, scene, error, "pathing.json");
  });
  engine::LogCapture log;
  ASSERT_TRUE(engine::SceneManager::LoadScene("PathingData")) << log.Text();
  auto* scene = engine::SceneManager::GetActiveScene();
  // at(0) throws if the component is missing, so the test stops here and not on a bad pointer.
  auto* mapper = scene->FindComponents<PathMapper>(false).at(0);
  // The box at z = 4.2 is 0.2 from B. A is an end of this short path as well, but much too far
  // away.
  ASSERT_EQ(mapper->nearJumpBlockWPs.size(), 1u);
  EXPECT_EQ(mapper->nearJumpBlockWPs[0]->sceneObject()->name(), "B");
  auto* path = scene->FindComponents<PathFinder>(false).at(0);
  EXPECT_FLOAT_EQ(path->_traslationSpeed, 2.5f);
  EXPECT_FLOAT_EQ(path->_speedMultiplier, 0.5f);
  // The enum is given as the number 2 in the data.
  EXPECT_EQ(path->walkOverWayPointType, WalkableBy::Virus);
  EXPECT_FLOAT_EQ(path->sleepMin, 0.1f);
  EXPECT_FLOAT_EQ(path->sleepMax, 0.2f);
  EXPECT_FLOAT_EQ(path->K, 3.0f);
  EXPECT_FLOAT_EQ(path->waitForTrapInFront, 1.5f);
  EXPECT_FLOAT_EQ(path->waitForTrapEndWay, 0.5f);
  EXPECT_FLOAT_EQ(path->waitForTrapVertical, 0.25f);
  EXPECT_FLOAT_EQ(path->searchForParalellSegmentRadius, 2.0f);
  EXPECT_EQ(path->_movementLayerMask.value, 1);
  EXPECT_TRUE(path->_traceState);
  auto* sensor = scene->FindComponents<bw::ObstacleDetector>(false).at(0);
  EXPECT_FLOAT_EQ(sensor->boxWide, 0.8f);
  EXPECT_FLOAT_EQ(sensor->minDistaceToObstacleInFront, 1.2f);
  // Not set in the data, unlike its neighbour for the front, so this is the default.
  EXPECT_FLOAT_EQ(sensor->minDistaceToObstacleBehind, 1.5f);
  EXPECT_EQ(sensor->onPathLayerMask.value, 256);
}

}  // namespace
}  // namespace pathing
