#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"
#include "framework/core/CompGetter.h"

namespace engine {
class Reflector;
class SpringJoint;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld {

class BlorinInGame;
class RailCameraConfig;

// The rail camera rig: the list of objects it keeps in view and the spring that carries the
// picture after the rail camera object. Every frame it places its object, with no smoothing of its
// own, at the point of the rail from which every followed object is in the picture; while no
// creature is in play it frames the level's initial targets instead.
class RailCamera : public engine::Behaviour {
  ENGINE_TYPE(RailCamera, engine::Behaviour)

  static void Reflect(engine::Reflector& r);

  // Out of line: the cached lookups need their complete types.
  RailCamera();
  ~RailCamera() override;

  // Adds the object unless it is already followed; a missing object is not followed.
  void FollowCharacter(engine::SceneObject* characterObject);
  // Nothing happens for an object that is not followed.
  void UnfollowCharacter(engine::SceneObject* characterObject);
  void SetSpringParams(float springConstant, float damper);
  // The spring joint on the rail camera object.
  engine::SpringJoint* springJoint();
  // The scene's rail configuration, looked up by type (and again once it is gone).
  RailCameraConfig* railCameraConfig();

  // The point on the view axis at minDistance from the rail; the object's own position when the
  // rail is missing or runs along the view axis.
  engine::Vector3 GetPositionOnRail();
  // The framing point for the targets; missing or inactive targets are ignored, and with none
  // usable it is the rail position.
  engine::Vector3 GetCameraPosition(const std::vector<engine::SceneObject*>& targets);

  // The followed objects that still exist and are active, in follow order.
  std::vector<engine::SceneObject*> GetFollowedObjects() const;
  bool IsFollowing(const engine::SceneObject* characterObject) const;

  void OnBlorinSpawned(BlorinInGame* blorin);
  void OnBlorinRescued(int32_t numRescuedBlorins, BlorinInGame* blorin);
  void OnBlorinDead(BlorinInGame* blorin);

  float minDistance = 0.0f;
  float maxDistance = 0.0f;
  float verticalMargin = 0.0f;
  float horizontalMargin = 0.0f;
  float springConstant = 2.5f;
  float springDamper = 10.0f;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Rail {
    engine::Vector3 p0{0.0f};
    engine::Vector3 dir{0.0f};
  };
  // The view angles after the margins, in radians.
  struct View {
    float h = 0.0f;
    float v = 0.0f;
  };

  // Drops entries whose objects are gone, so that the list does not grow with dead creatures.
  void Prune();
  // The two rail points; none (with one error line) when the configuration cannot give them.
  std::optional<Rail> GetRail();
  View GetView();
  // The playing substate's creatures in play; 0 while the level has no playing substate.
  int32_t BlorinsInGame();

  std::optional<engine::Vector3> GetFarthestTarget(const std::vector<engine::Vector3>& targets,
                                                   const engine::Vector3& versor1, const engine::Vector3& versor2,
                                                   const engine::Vector3& cameraPosition) const;
  engine::Vector3 GetDeltaOnPath(const engine::Vector3& targetPosition, const engine::Vector3& versor1,
                                 const engine::Vector3& versor2, const engine::Vector3& fovVector,
                                 const engine::Vector3& railVersor, const engine::Vector3& cameraPosition) const;
  bool IsSomebodyOut(const engine::Vector3& top, const engine::Vector3& bottom, const engine::Vector3& right,
                     const engine::Vector3& left, const engine::Vector3& cameraPosition, float h, float v,
                     float height) const;
  engine::Vector3 GetDistanceVector(const engine::Vector3& rightCharacterPosition,
                                    const engine::Vector3& leftCharacterPosition, const engine::Vector3& rightFovVector,
                                    const engine::Vector3& leftFovVector, const engine::Vector3& normalVersor,
                                    const engine::Vector3& cameraPosition) const;
  float GetDeltaPosition(const std::vector<engine::Vector3>& targets, float maxAngle, const engine::Vector3& versor1,
                         const engine::Vector3& versor2, const engine::Vector3& cameraPosition) const;

  CompGetter<engine::SpringJoint> _springJoint;
  engine::Ref<RailCameraConfig> _railCameraConfig;
  engine::Ref<engine::SceneObject> _mainCamera;
  float characterHeight = 1.0f;
  std::vector<engine::Ref<engine::SceneObject>> followingObjects;
  bool _railErrorLogged = false;
};

}  // namespace Tolvan::Blorins::BlorinsWorld
