/*
 * Keeps one record per creature and refreshes it in stages: the creature is placed on the
 * way-point graph, the nearest creatures ahead and behind are measured, and a dead end behind then
 * competes for the rear distance. Records come from the scene at start-up and from play events
 * afterwards; they leave on events or once their transform is gone. The two kinds of creature have
 * separate lists, so neither is an obstacle to the other. The frame update leaves the creature
 * search to TrafficSearch, while UpdateMapsByPairs runs the pairwise code here over a cache of
 * routes. Both rely on PlaceMaps having run first.
 */
#include "creatures/PathMapper.h"

#include <cmath>

#include "creatures/Character.h"
#include "creatures/CharacterDetector.h"
#include "creatures/CharacterStates.h"
#include "creatures/PathFinder.h"
#include "creatures/PathManager.h"
#include "creatures/TrafficSearch.h"
#include "creatures/Walking.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/HDebug.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsLevel.h"
#include "level/LevelCommon.h"
#include "level/LevelConfig.h"
#include "level/PlayingSubstate.h"
#include "level/Virus.h"
#include "traps/base/Platform.h"
#include "traps/gyro/JumpBlockGyroPlattform.h"
#include "traps/jump/JumpBlock.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(PathMapper)

using engine::Vector3;

namespace {

// Height counts here, unlike in PlanarManhattan; only the distance to a dead end uses it.
float Manhattan(const Vector3& a, const Vector3& b) {
  return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
}


// Active itself and through all its parents. While a scene is being brought in, the roots after
// the one being woken are not active in the hierarchy yet, though they belong to the scene.
bool ActiveInScene(const engine::SceneObject* object) {
  for (const engine::SceneObject* o = object; o; o = o->parentObject())
    if (!o->activeSelf() || o->beingDestroyed()) return false;
  return true;
}

template <class T>
std::vector<T*> FindInScene(const engine::Scene& scene) {
  std::vector<T*> found;
  for (T* component : scene.FindComponents<T>(true))
    if (ActiveInScene(component->sceneObject())) found.push_back(component);
  return found;
}

}  // namespace

PathMapper::PathMapper() : _search(std::make_unique<TrafficSearch>()) {}
// Defined here because the unique_ptr member needs the complete TrafficSearch type to delete it,
// and the header only declares that type.
PathMapper::~PathMapper() = default;

// The height difference is dropped: from (0, 5, 0) to (3, 0, -1) gives 4.
float PathMapper::PlanarManhattan(const Vector3& a, const Vector3& b) {
  return std::fabs(a.x - b.x) + std::fabs(a.z - b.z);
}

// Looks at the links of from only, so for a one-way link the answer depends on the order of the
// arguments.
bool PathMapper::LinksTo(const WayPoint* from, const WayPoint* to) {
  for (const auto& link : from->_linkedWayPoints)
    if (link.get() == to) return true;
  return false;
}

bool PathMapper::HasBothEnds(const std::optional<WaySegment>& segment) {
  return segment && segment->wp1 && segment->wp2;
}

// Also the guard for MeasureDeadEndBehind, which uses the path finder without a null check of its
// own.
bool PathMapper::IsMeasured(const CharacterMap& map) {
  const PathFinder* pathFinder = map.pathFinder.get();
  const CharacterStates* states = map.states.get();
  // Standing, falling and hurt creatures see nobody.
  return pathFinder && states && states->IsInState<Walking>() && pathFinder->_targetWayPoint;
}

// The handlers are added before the scene is looked up, so events are followed even when there is
// no scene to search. A creature that is both found here and announced by an event still gets one
// record, because CreateNewCharacterMap refuses the second.
void PathMapper::Awake() {
  engine::Behaviour::Awake();
  PlayingSubstate::onBlorinSpawnedEvent.Add(this, &PathMapper::RegisterBlorin);
  PlayingSubstate::onVirusSpawnedEvent.Add(this, &PathMapper::RegisterVirus);
  PlayingSubstate::onBlorinDeadEvent.Add(this, &PathMapper::UnregisterBlorin);
  PlayingSubstate::onBlorinRescuedEvent.Add(this, &PathMapper::BlorinRescued);
  PlayingSubstate::onVirusDeadEvent.Add(this, &PathMapper::UnregisterVirus);
  engine::Scene* scene = sceneObject()->scene();
  if (!scene) return;
  // Creatures placed in the scene are in play before any spawn event.
  for (BlorinInGame* blorin : FindInScene<BlorinInGame>(*scene)) CreateNewCharacterMap(blorinMaps, blorin);
  for (Virus* virus : FindInScene<Virus>(*scene)) CreateNewCharacterMap(virusMaps, virus);
  std::vector<const engine::BoxCollider*> boxes;
  auto addBoxOf = [&boxes](const engine::Component* block) {
    if (const auto* box = block->sceneObject()->GetComponent<engine::BoxCollider>()) boxes.push_back(box);
  };
  for (const JumpBlock* block : FindInScene<JumpBlock>(*scene)) addBoxOf(block);
  for (const JumpBlockGyroPlattform* block : FindInScene<JumpBlockGyroPlattform>(*scene)) addBoxOf(block);
  CollectNearJumpBlockWayPoints(boxes);
}

// Mirrors Awake: a handler added there must be removed here, or the event would keep a handler to
// a destroyed object.
void PathMapper::OnDestroy() {
  PlayingSubstate::onBlorinSpawnedEvent.Remove(this, &PathMapper::RegisterBlorin);
  PlayingSubstate::onVirusSpawnedEvent.Remove(this, &PathMapper::RegisterVirus);
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &PathMapper::UnregisterBlorin);
  PlayingSubstate::onBlorinRescuedEvent.Remove(this, &PathMapper::BlorinRescued);
  PlayingSubstate::onVirusDeadEvent.Remove(this, &PathMapper::UnregisterVirus);
  engine::Behaviour::OnDestroy();
}

void PathMapper::Update() {
  engine::Behaviour::Update();
  UpdateMaps(blorinMaps);
  UpdateMaps(virusMaps);
}

void PathMapper::SetPathManager(PathManager* manager) { _pathManager = manager; }

// The first graph found is kept, so later calls skip the search; while none is found, each call
// tries again. The result can be null, and callers here check for that.
PathManager* PathMapper::pathManager() {
  if (!_pathManager) {
    if (LevelCommon* common = BlorinsLevel::Get()->levelCommon()) _pathManager = common->pathManager();
  }
  // Without a level hub that gives one, the graph the scene holds.
  if (!_pathManager)
    if (engine::Scene* scene = sceneObject()->scene()) {
      const auto managers = scene->FindComponents<PathManager>(false);
      if (!managers.empty()) _pathManager = managers.front();
    }
  return _pathManager.get();
}

// Appends without clearing, and a way point near two boxes is entered twice, which does not change
// what IsNearJumpBlock answers. Both limits are exclusive: a way point 0.3 away in the plane and
// 0.5 in height is taken, one exactly 0.5 away in the plane is not.
void PathMapper::CollectNearJumpBlockWayPoints(const std::vector<const engine::BoxCollider*>& boxes) {
  engine::Scene* scene = sceneObject()->scene();
  if (!scene || boxes.empty()) return;
  for (WayPoint* wp : FindInScene<WayPoint>(*scene)) {
    const Vector3 p = wp->position();
    for (const engine::BoxCollider* box : boxes) {
      // The centre offset is added as it stands, without the box's rotation or scale.
      const Vector3 c = box->transform()->position() + box->center();
      if (engine::Distance(engine::Planar(c), engine::Planar(p)) < kJumpBlockPlanarReach &&
          std::fabs(c.y - p.y) < kJumpBlockHeightReach)
        nearJumpBlockWPs.emplace_back(wp);
    }
  }
}

bool PathMapper::IsNearJumpBlock(const WayPoint* wp) const {
  for (const auto& near : nearJumpBlockWPs)
    if (near.get() == wp) return true;
  return false;
}

void PathMapper::RegisterBlorin(Character* blorin) { CreateNewCharacterMap(blorinMaps, blorin); }
void PathMapper::RegisterVirus(Character* virus) { CreateNewCharacterMap(virusMaps, virus); }
void PathMapper::UnregisterBlorin(Character* blorin) { RemoveMap(blorinMaps, blorin); }
void PathMapper::BlorinRescued(int, Character* blorin) { RemoveMap(blorinMaps, blorin); }
void PathMapper::UnregisterVirus(Character* virus) { RemoveMap(virusMaps, virus); }

// The transform identifies a creature; a second registration is logged and leaves the existing
// record alone. The detector is handed the same shared record as the list, so later updates must
// write into it rather than replace it.
void PathMapper::CreateNewCharacterMap(CharacterMaps& maps, Character* character) {
  if (!character) return;
  engine::Transform* trans = character->transform();
  for (const auto& map : maps)
    if (map->trans.get() == trans) {
      HDebug::LogErrorWithClassFuncionHeader("Character map already exist.");
      return;
    }
  auto map = std::make_shared<CharacterMap>();
  map->trans = trans;
  map->pathFinder = character->pathFinder();
  map->states = character->states();
  maps.push_back(map);
  if (CharacterDetector* detector = character->characterDetector()) detector->characterMap = map;
}

// Matches by scene object and skips records whose transform is already gone; PlaceMaps drops
// those. A null character matches nothing and ends in the warning.
void PathMapper::RemoveMap(CharacterMaps& maps, Character* character) {
  const engine::SceneObject* object = character ? character->sceneObject() : nullptr;
  for (auto it = maps.begin(); it != maps.end(); ++it) {
    const engine::Transform* trans = (*it)->trans.get();
    if (object && trans && trans->sceneObject() == object) {
      maps.erase(it);
      return;
    }
  }
  engine::Debug::LogWarning("Trying to remove an unexisting characterMap.");
}

void PathMapper::PlaceMaps(CharacterMaps& maps) {
  PathManager* pm = pathManager();
  // The index advances only when nothing was erased, since erasing moves the next record into the
  // current slot.
  for (size_t i = 0; i < maps.size();) {
    CharacterMap& map = *maps[i];
    const engine::Transform* trans = map.trans.get();
    if (!trans) {
      maps.erase(maps.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (const PathFinder* pathFinder = map.pathFinder.get(); pathFinder && pm) {
      pm->GetNearestWaySegmentAndPoint(trans->position(), map.segment, map.nearestPoint, WayPoint::WalkableBy::All);
      // Only the segment is replaced by the way being walked. nearestPoint stays the point found
      // on the nearest usable segment, which may be a different one.
      if (pathFinder->_srcWayPoint && pathFinder->_targetWayPoint)
        map.segment = WaySegment(pathFinder->_srcWayPoint.get(), pathFinder->_targetWayPoint.get());
    }
    ++i;
  }
}

void PathMapper::UpdateMaps(CharacterMaps& maps) {
  PlaceMaps(maps);
  // The dead end must come after this search, because it is compared with the distBack found for
  // creatures and replaces it only when nearer.
  _search->Measure(maps, pathManager());
  for (const auto& map : maps)
    if (IsMeasured(*map)) MeasureDeadEndBehind(*map);
}

void PathMapper::UpdateMapsByPairs(CharacterMaps& maps) {
  // Way points may have moved since the last update.
  _waysFrom.clear();
  // All creatures are placed before the first is measured, as each pair reads the segment and
  // nearest point of both.
  PlaceMaps(maps);
  for (const auto& map : maps) UpdateBlorinMapDistances(maps, *map);
}

void PathMapper::UpdateBlorinMapDistances(CharacterMaps& maps, CharacterMap& characterMap) {
  // Reset before the check below, so a creature that stops walking does not keep obstacles from an
  // earlier update.
  characterMap.distFront = engine::kInfinity;
  characterMap.distBack = engine::kInfinity;
  characterMap.obstacleFront.reset();
  characterMap.obstacleBack.reset();
  if (!IsMeasured(characterMap)) return;
  for (const auto& other : maps) {
    if (other.get() == &characterMap) continue;
    const engine::Transform* trans = other->trans.get();
    if (!trans || !other->pathFinder) continue;
    // Exactly the limit is already too far, and the negated test also skips a distance that is not
    // a number.
    if (!(engine::Distance(trans->position(), other->nearestPoint) < kMaxDistanceToGraph)) continue;
    ComputeWayToBlorin(characterMap, *other);
  }
  MeasureDeadEndBehind(characterMap);
}

// A dead end is a source way point with exactly one link, unless it is near a jump block or
// belongs to a Void platform. With distBack at 2 and the source 1.5 away, distBack becomes 1.5 and
// the way point becomes the obstacle; on a tie the creature stays.
void PathMapper::MeasureDeadEndBehind(CharacterMap& characterMap) const {
  const WayPoint* source = characterMap.pathFinder->_srcWayPoint.get();
  if (!source || source->_linkedWayPoints.size() != 1 || IsNearJumpBlock(source)) return;
  if (const Platform* platform = source->GetComponentInParent<Platform>();
      platform && platform->_type == PlatformType::Void)
    return;
  const float d = Manhattan(source->position(), characterMap.nearestPoint);
  if (d < characterMap.distBack) {
    characterMap.distBack = d;
    characterMap.obstacleBack = source->transform();
  }
}

void PathMapper::ComputeWayToBlorin(CharacterMap& from, const CharacterMap& to) {
  const PathFinder* pathFinder = from.pathFinder.get();
  if (!pathFinder) return;
  WayPoint* target = pathFinder->_targetWayPoint.get();
  const WayPoint* source = pathFinder->_srcWayPoint.get();
  if (!target || !source) return;
  // Off the graph there is no path distance to measure.
  if (!HasBothEnds(from.segment) || !HasBothEnds(to.segment)) return;
  const Vector3 u = target->position() - source->position();

  // On a shared segment no route is needed. Walking from x = 0 to x = 4, with this creature at 1
  // and the other at 3, the dot product is 2 * 4 = 8, so the other is ahead at distance 2. Two
  // creatures at the same point give 0 and count as behind.
  if (from.segment->EquivalentTo(*to.segment)) {
    const float f = PlanarManhattan(from.nearestPoint, to.nearestPoint);
    if (engine::Dot(to.nearestPoint - from.nearestPoint, u) > 0.0f) {
      if (f < from.distFront) {
        from.distFront = f;
        from.obstacleFront = to.trans;
      }
    } else if (f < from.distBack) {
      from.distBack = f;
      from.obstacleBack = to.trans;
    }
    return;
  }

  const auto& ways = RoutesFrom(target);
  const WaySummary* way1 = ways.To(to.segment->wp1.get());
  const WaySummary* way2 = ways.To(to.segment->wp2.get());
  if (!way1 && !way2) return;
  // Both walk towards the same way point and the other's segment is one-way.
  if (const PathFinder* toPathFinder = to.pathFinder.get(); toPathFinder &&
                                                            toPathFinder->_targetWayPoint.get() == target &&
                                                            !LinksTo(target, toPathFinder->_srcWayPoint.get()))
    return;
  // At least one way exists after the check above, so the result can be dereferenced.
  const WaySummary& way = *GetShortestWay(way1, way2);
  const WayPoint* end = way.last;
  // A way with fewer than two way points has no first step to judge, so the other counts as ahead.
  // Otherwise that step is compared with the walking direction: for u = (4, 0, 0), a step of (0,
  // 0, 3) gives 0 and is ahead, while (-2, 0, 0) gives -8 and is behind.
  bool ahead = true;
  if (way.count >= 2) ahead = engine::Dot(way.second->position() - target->position(), u) >= 0.0f;
  // Without a transform the first leg is zero. With legs of 0.2 to the creature's nearest point,
  // 1.5 on to the target, a way of 5 and 0.5 from its last way point to the other, f is 7.2.
  const Vector3 fromPosition = from.trans ? from.trans->position() : from.nearestPoint;
  // The distance always runs through the target, also for a creature behind.
  const float f = way.length + PlanarManhattan(fromPosition, from.nearestPoint) +
                  PlanarManhattan(from.nearestPoint, target->position()) +
                  PlanarManhattan(end->position(), to.nearestPoint);
  if (ahead) {
    if (f < from.distFront) {
      from.distFront = f;
      from.obstacleFront = to.trans;
    }
  } else if (f < from.distBack) {
    from.distBack = f;
    from.obstacleBack = to.trans;
  }
}

// The number of way points decides, not the length: 3 way points over 9 units win against 4 over 5
// units.
const PathMapper::WaySummary* PathMapper::GetShortestWay(const WaySummary* way1, const WaySummary* way2) {
  if (!way1 || !way2) return way1 ? way1 : way2;
  return way1->count < way2->count ? way1 : way2;
}

// The reference stays valid while other targets are added, because unordered_map does not move its
// elements, but not past the clear in UpdateMapsByPairs. Without a graph an empty result is cached
// until that clear.
const AStarWaypointPathFinder::WaysFrom& PathMapper::RoutesFrom(WayPoint* target) {
  auto it = _waysFrom.find(target);
  if (it == _waysFrom.end()) {
    PathManager* pm = pathManager();
    it =
        _waysFrom.emplace(target, pm ? pm->astarWPPathFinder.FindWaysFrom(target) : AStarWaypointPathFinder::WaysFrom{})
            .first;
  }
  return it->second;
}

PathMapper::CharacterMap* PathMapper::GetMap(const engine::Transform* trans) const {
  // Needed because a record whose creature is destroyed holds a null transform and would otherwise
  // match a null argument.
  if (!trans) return nullptr;
  for (const CharacterMaps* maps : {&blorinMaps, &virusMaps})
    for (const auto& map : *maps)
      if (map->trans.get() == trans) return map.get();
  return nullptr;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
