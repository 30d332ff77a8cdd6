#pragma once
#include <cstdint>
#include <optional>

#include "creatures/WayPoint.h"
#include "creatures/WaySegment.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Hash.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Reflector;
class SceneObject;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class Character;
class PathManager;

// The creature's path follower. It keeps the segment the creature walks on (a source and a
// target way point) and decides once per physics step whether the creature moves on, waits,
// turns back, sleeps or (re-)joins the path. It never moves the body: it proposes `velocity`,
// which the walking state adds to the carry velocity of the trap underneath.
class PathFinder : public engine::Behaviour {
  ENGINE_TYPE(PathFinder, engine::Behaviour)

  using OnWayPointReachedDelegate = engine::Event<WayPoint*>;
  using OnWayPointTargetSetDelegate = engine::Event<engine::SceneObject*, WayPoint*, WayPoint*>;

  static void Reflect(engine::Reflector& r);

  // The decision of one physics step; true while the creature walks (the animator's walk flag).
  bool update();
  // Puts the creature on a segment. Without a segment the one to join is searched; without a
  // target the end to walk to is chosen. Does nothing when the level has no usable segment.
  void JoinPath(const std::optional<WaySegment>& segment, WayPoint* targetWP);
  void SetWay(WayPoint* srcWayPoint, WayPoint* targetWayPoint, bool turnAnimation);
  // Back along the current segment, to the way point the creature came from.
  void BackToSrcWayPoint();
  // Off the path: the next decision re-joins it.
  void StopWalking();
  // Places the creature on a start tube's spawn way point, facing out of the pipe. The way is
  // left unset, so the first decision joins the path.
  void Spawn(WayPoint* spawnWP, const engine::Transform* pipeTransform);
  // Reverses the walking direction, and with it the way: the decision rebuilds the direction
  // from the way every step, so a direction turned alone would be undone at once. On a segment
  // the way runs back to its source; from a handler of the way point just reached, back to the
  // way point before it.
  void turnArround();
  void lookIn(const engine::Vector3& direction);
  void doSleep(float time);
  // The turn animation's event: the body turns round over `duration`.
  void Turn(float duration);

  // The level's graph: the one given, else the level hub's, else the scene's PathManager.
  PathManager* pathManager();
  void SetPathManager(PathManager* manager);
  bool isTurning() const { return turning; }
  // The way's end is an exit: the creature is walking into an exit tube.
  bool IsHeadingToExit() const;

  engine::Ref<Character> character;
  float _traslationSpeed = 1.5f;
  float _additionalSpeed = 0.0f;
  float _powerupSpeed = 0.0f;
  float _speedMultiplier = 1.0f;
  engine::LayerMask _movementLayerMask;
  WayPoint::WalkableBy walkOverWayPointType = WayPoint::WalkableBy::Blorin;
  float sleep = 0.0f;
  float sleepMin = 0.2f;
  float sleepMax = 0.4f;
  bool _traceState = false;
  bool _tracePathFinding = false;
  engine::Ref<WayPoint> _srcWayPoint;
  engine::Ref<WayPoint> _targetWayPoint;
  engine::Vector3 _currDir{0.0f, 0.0f, 1.0f};
  // Proposed for this physics step; the walking state adds it and sets it back to zero.
  engine::Vector3 velocity{0.0f};
  // Gain of the pull back onto the path.
  float K = 1.0f;
  // Set and cleared by the behaviour states that hold the creature.
  bool bStopMoving = false;
  float waitForTrapInFront = 0.0f;
  float waitForTrapEndWay = 0.0f;
  float waitForTrapVertical = 0.0f;
  float searchForParalellSegmentRadius = 1.0f;
  static constexpr int32_t turnStateHash = engine::StringToHash("Turn180");
  // A turn whose animation state never comes, or never ends, is given up after this long.
  static constexpr float kMaxTurnSeconds = 2.0f;
  OnWayPointReachedDelegate onWayPointReachedEvent;
  OnWayPointTargetSetDelegate onWayPointTargetSetEvent;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  // The walkable surface under p, or p itself.
  engine::Vector3 Surface(const engine::Vector3& p) const;
  // Whether the creature is level with or past `target` along the way from `src`.
  bool Reached(const WayPoint* src, const WayPoint* target);
  void MoveToTarget();
  void OnTargetReached();
  void TurnBodyTo(const engine::Vector3& direction);
  engine::Vector3 Forward() const;
  // The turn waits for the animator to enter and leave its turn state: without one, nothing
  // would ever end it.
  bool HasTurnState();
  engine::Routine CoTurn180();
  void Trace(const char* line) const;
  void TraceBool(const char* label, bool value) const;

  float last = 0.0f;
  bool turning = false;
  // The interpolation time to restore after a turn.
  float _turnSavedInterpolationTime = 0.0f;
  bool isSomebodyInFront = false;
  bool isObstacleFront = false;
  bool isSomebodyBack = false;
  bool isObstacleBack = false;
  float waitingForTrapInFrontDelta = 0.0f;
  float waitingForTrapVerticalDelta = 0.0f;
  // The source of the way before the current one: where a turn round at a way point leads.
  engine::Ref<WayPoint> _previousSrcWayPoint;
  // Set while onWayPointReachedEvent is raised.
  bool _raisingWayPointReached = false;
  engine::Ref<PathManager> _pathManager;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
