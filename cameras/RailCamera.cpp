#include "cameras/RailCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cameras/MainCamera.h"
#include "cameras/RailCameraConfig.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflector.h"
#include "engine/math/Geometry.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "level/BlorinInGame.h"
#include "level/BlorinsLevel.h"
#include "level/PlayingSubstate.h"

namespace Tolvan::Blorins::BlorinsWorld {

ENGINE_REGISTER(RailCamera)

namespace {

using engine::Vector3;

// The engine camera's own default, for a scene whose main camera carries no camera.
constexpr float kDefaultFieldOfView = 60.0f;
// The framing point overshoots each shift a little, so that a target sits just inside its edge.
constexpr float kShiftOvershoot = 1.01f;
constexpr float kCandidateTolerance = 0.05f;
constexpr float kParallelEpsilon = 0.000001f;
// Debug-view lines: a target to its edge point, and the rail position to the rail.
constexpr glm::vec4 kEdgeLineColor{1.0f, 0.92f, 0.016f, 1.0f};
constexpr glm::vec4 kRailLineColor{0.0f, 1.0f, 1.0f, 1.0f};

float AngleRad(const Vector3& a, const Vector3& b) { return engine::Angle(a, b) * engine::kDeg2Rad; }

// Where the rail line meets the plane; the zero vector when they are parallel.
Vector3 RailPointOnPlane(const Vector3& p0, const Vector3& r, const Vector3& normal, const Vector3& point) {
  return engine::Geometry::LinePlaneIntersection(p0, r, normal, point).value_or(engine::Vec3::zero);
}

}  // namespace

RailCamera::RailCamera() = default;
RailCamera::~RailCamera() = default;

void RailCamera::Reflect(engine::Reflector& r) {
  r.Field("minDistance", &RailCamera::minDistance);
  r.Field("maxDistance", &RailCamera::maxDistance);
  r.Field("verticalMargin", &RailCamera::verticalMargin);
  r.Field("horizontalMargin", &RailCamera::horizontalMargin);
  r.Field("springConstant", &RailCamera::springConstant);
  r.Field("springDamper", &RailCamera::springDamper);
}

void RailCamera::Start() {
  engine::Behaviour::Start();
  PlayingSubstate::onBlorinSpawnedEvent.Add(this, &RailCamera::OnBlorinSpawned);
  PlayingSubstate::onBlorinRescuedEvent.Add(this, &RailCamera::OnBlorinRescued);
  PlayingSubstate::onBlorinDeadEvent.Add(this, &RailCamera::OnBlorinDead);
  SetSpringParams(springConstant, springDamper);
  transform()->SetPosition(GetPositionOnRail());
}

void RailCamera::OnDestroy() {
  PlayingSubstate::onBlorinSpawnedEvent.Remove(this, &RailCamera::OnBlorinSpawned);
  PlayingSubstate::onBlorinRescuedEvent.Remove(this, &RailCamera::OnBlorinRescued);
  PlayingSubstate::onBlorinDeadEvent.Remove(this, &RailCamera::OnBlorinDead);
  engine::Behaviour::OnDestroy();
}

void RailCamera::Update() {
  engine::Behaviour::Update();
  if (BlorinsInGame() > 0) {
    transform()->SetPosition(GetCameraPosition(GetFollowedObjects()));
    return;
  }
  RailCameraConfig* config = railCameraConfig();
  transform()->SetPosition(GetCameraPosition(config ? config->GetInitialTargets() : std::vector<engine::SceneObject*>{}));
}

int32_t RailCamera::BlorinsInGame() {
  PlayingSubstate* playing = NonPersistentSingleton<BlorinsLevel>::Get()->playingSubstate();
  return playing ? playing->GetBlorinsInGame() : 0;
}

void RailCamera::OnBlorinSpawned(BlorinInGame* blorin) {
  if (blorin) FollowCharacter(blorin->sceneObject());
}

void RailCamera::OnBlorinRescued(int32_t, BlorinInGame* blorin) {
  if (blorin) UnfollowCharacter(blorin->sceneObject());
}

void RailCamera::OnBlorinDead(BlorinInGame* blorin) {
  if (blorin) UnfollowCharacter(blorin->sceneObject());
}

engine::SpringJoint* RailCamera::springJoint() { return _springJoint.Get(this); }

RailCameraConfig* RailCamera::railCameraConfig() {
  if (!_railCameraConfig)
    if (engine::Scene* scene = sceneObject()->scene()) {
      auto found = scene->FindComponents<RailCameraConfig>(true);
      if (!found.empty()) _railCameraConfig = found.front();
    }
  return _railCameraConfig.get();
}

void RailCamera::Prune() {
  std::erase_if(followingObjects, [](const engine::Ref<engine::SceneObject>& o) { return !o; });
}

bool RailCamera::IsFollowing(const engine::SceneObject* characterObject) const {
  return characterObject && std::any_of(followingObjects.begin(), followingObjects.end(),
                                        [&](const auto& o) { return o.get() == characterObject; });
}

void RailCamera::FollowCharacter(engine::SceneObject* characterObject) {
  Prune();
  if (!characterObject || IsFollowing(characterObject)) return;
  followingObjects.emplace_back(characterObject);
}

void RailCamera::UnfollowCharacter(engine::SceneObject* characterObject) {
  Prune();
  if (!characterObject) return;
  std::erase_if(followingObjects, [&](const engine::Ref<engine::SceneObject>& o) { return o.get() == characterObject; });
}

std::vector<engine::SceneObject*> RailCamera::GetFollowedObjects() const {
  std::vector<engine::SceneObject*> out;
  for (const auto& o : followingObjects)
    if (o && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

void RailCamera::SetSpringParams(float spring, float damper) {
  if (engine::SpringJoint* joint = springJoint()) {
    joint->spring = spring;
    joint->damper = damper;
  }
}

std::optional<RailCamera::Rail> RailCamera::GetRail() {
  RailCameraConfig* config = railCameraConfig();
  engine::Transform* points = config ? config->railPointsParent.get() : nullptr;
  if (!points || points->childCount() < 2) {
    if (!_railErrorLogged)
      engine::Debug::LogError(
          "[RailCamera] The rail needs a RailCameraConfig whose railPointsParent has two children; the camera "
          "frames from where it stands");
    _railErrorLogged = true;
    return std::nullopt;
  }
  const Vector3 p0 = points->GetChild(0)->position();
  return Rail{p0, engine::Normalize(points->GetChild(1)->position() - p0)};
}

RailCamera::View RailCamera::GetView() {
  if (!_mainCamera) _mainCamera = FindMainCamera();
  const engine::Camera* camera = _mainCamera ? _mainCamera->GetComponent<engine::Camera>() : nullptr;
  const float fieldOfView = camera ? camera->fieldOfView : kDefaultFieldOfView;
  const int height = engine::Screen::height();
  const float aspect = camera ? camera->aspect() : height > 0 ? float(engine::Screen::width()) / float(height) : 1.0f;
  const float v = fieldOfView * engine::kDeg2Rad;
  const float h = 2.0f * std::atan(std::tan(v * 0.5f) * aspect);
  return View{h * (1.0f - horizontalMargin), v * (1.0f - verticalMargin)};
}

Vector3 RailCamera::GetPositionOnRail() {
  const std::optional<Rail> rail = GetRail();
  const Vector3 c = transform()->position();
  if (!rail) return c;
  const Vector3 fwd = transform()->forward();
  const Vector3 n = engine::Normalize(engine::Cross(fwd, rail->dir));
  const Vector3 proj = c + n * engine::Dot(n, rail->p0 - c);
  const Vector3 q = engine::Normalize(engine::Geometry::ProjectVectorOnPlane(fwd, rail->dir));
  const std::optional<Vector3> x = engine::Geometry::LinePlaneIntersection(rail->p0, rail->dir, q, proj);
  if (!x) return proj;
  return *x + minDistance * engine::Normalize(proj - *x);
}

Vector3 RailCamera::GetCameraPosition(const std::vector<engine::SceneObject*>& targets) {
  const Vector3 railPos = GetPositionOnRail();
  const std::optional<Rail> rail = GetRail();
  if (!rail) return railPos;
  std::vector<Vector3> positions;
  for (engine::SceneObject* target : targets)
    if (target && target->activeInHierarchy())
      positions.push_back(target->transform()->position());

  engine::Transform* own = transform();
  const Vector3 fwd = own->forward();
  const Vector3 up = own->up();
  const Vector3 right = own->right();
  const Vector3 r = rail->dir;

  const std::optional<Vector3> top = GetFarthestTarget(positions, up, right, railPos);
  const std::optional<Vector3> bottom = GetFarthestTarget(positions, -up, right, railPos);
  const std::optional<Vector3> rightMost = GetFarthestTarget(positions, right, up, railPos);
  const std::optional<Vector3> leftMost = GetFarthestTarget(positions, -right, up, railPos);
  if (!top || !bottom || !rightMost || !leftMost) return railPos;

  const View view = GetView();
  const Vector3 topRay = engine::Normalize(fwd + up * std::tan(view.v / 2.0f));
  const Vector3 bottomRay = engine::Normalize(fwd - up * std::tan(view.v / 2.0f));
  const Vector3 rightRay = engine::Normalize(fwd + right * std::tan(view.h / 2.0f));
  const Vector3 leftRay = engine::Normalize(fwd - right * std::tan(view.h / 2.0f));
  const Vector3 raisedTop = *top + engine::Vec3::up * characterHeight;

  const Vector3 candidate = railPos + kShiftOvershoot * GetDeltaOnPath(raisedTop, -right, up, topRay, r, railPos) +
                            kShiftOvershoot * GetDeltaOnPath(*bottom, right, -up, bottomRay, r, railPos) +
                            kShiftOvershoot * GetDeltaOnPath(*rightMost, up, right, rightRay, r, railPos) +
                            kShiftOvershoot * GetDeltaOnPath(*leftMost, -up, -right, leftRay, r, railPos);

  const Vector3 across = engine::Normalize(engine::Geometry::ProjectVectorOnPlane(fwd, r));
  const Vector3 xr = RailPointOnPlane(rail->p0, r, across, railPos);
  engine::DebugLines::DrawLine(railPos, xr, kRailLineColor);
  if (engine::Distance(xr, candidate) <= minDistance + kCandidateTolerance &&
      !IsSomebodyOut(*top, *bottom, *rightMost, *leftMost, candidate, view.h, view.v, characterHeight))
    return candidate;

  const Vector3 vVec = GetDistanceVector(raisedTop, *bottom, topRay, bottomRay, -right, railPos);
  const Vector3 vertical = up * engine::Dot(vVec, up);
  const Vector3 hVec = GetDistanceVector(*rightMost, *leftMost, rightRay, leftRay, up, railPos);
  const Vector3 wanted = vertical + right * engine::Dot(hVec, right);
  const Vector3 onRail = railPos + r * engine::Dot(r, wanted);
  const float hd = GetDeltaPosition(positions, view.h / 2.0f, up, right, railPos);
  const float vd = GetDeltaPosition(positions, view.v / 2.0f, -right, up, railPos);
  const float d = std::min(hd, vd);
  const float m = engine::Distance(xr, railPos);
  const float t = std::max(m - maxDistance, std::min(m - minDistance, d));
  return onRail + fwd * t;
}

std::optional<Vector3> RailCamera::GetFarthestTarget(const std::vector<Vector3>& targets, const Vector3& versor1,
                                                     const Vector3& versor2, const Vector3& cameraPosition) const {
  std::optional<Vector3> best;
  float bestAngle = std::numeric_limits<float>::max();
  const Vector3 reference = engine::Cross(versor2, versor1);
  for (const Vector3& target : targets) {
    const float angle = engine::Angle(engine::Cross(versor2, target - cameraPosition), reference);
    if (angle < bestAngle) {
      bestAngle = angle;
      best = target;
    }
  }
  return best;
}

Vector3 RailCamera::GetDeltaOnPath(const Vector3& targetPosition, const Vector3& versor1, const Vector3& versor2,
                                   const Vector3& fovVector, const Vector3& railVersor,
                                   const Vector3& cameraPosition) const {
  const Vector3 d = targetPosition - cameraPosition;
  if (engine::Dot(d, versor2) <= 0.0f) return engine::Vec3::zero;
  if (!(AngleRad(engine::Cross(versor1, d), versor2) > AngleRad(fovVector, transform()->forward())))
    return engine::Vec3::zero;
  const Vector3 edgeNormal = engine::Normalize(engine::Cross(versor1, fovVector));
  const std::optional<Vector3> onEdge =
      engine::Geometry::LinePlaneIntersection(targetPosition, railVersor, edgeNormal, cameraPosition);
  if (!onEdge) return engine::Vec3::zero;
  engine::DebugLines::DrawLine(targetPosition, *onEdge, kEdgeLineColor);
  return targetPosition - *onEdge;
}

bool RailCamera::IsSomebodyOut(const Vector3& top, const Vector3& bottom, const Vector3& right, const Vector3& left,
                               const Vector3& cameraPosition, float h, float v, float height) const {
  const engine::Transform* own = transform();
  const Vector3 axisUp = own->up();
  const Vector3 axisRight = own->right();
  const Vector3 raisedTop = top + engine::Vec3::up * height;
  return AngleRad(engine::Cross(raisedTop - cameraPosition, axisRight), axisUp) > v / 2.0f ||
         AngleRad(engine::Cross(bottom - cameraPosition, axisRight), axisUp) > v / 2.0f ||
         AngleRad(engine::Cross(axisUp, right - cameraPosition), axisRight) > h / 2.0f ||
         AngleRad(engine::Cross(axisUp, left - cameraPosition), axisRight) > h / 2.0f;
}

Vector3 RailCamera::GetDistanceVector(const Vector3& rightCharacterPosition, const Vector3& leftCharacterPosition,
                                      const Vector3& rightFovVector, const Vector3& leftFovVector,
                                      const Vector3& normalVersor, const Vector3& cameraPosition) const {
  const Vector3 a = engine::Cross(normalVersor, -rightFovVector);
  const Vector3 b = engine::Cross(normalVersor, -leftFovVector);
  const Vector3 line = engine::Cross(a, b);
  const Vector3 w = engine::Cross(b, line);
  const float den = engine::Dot(a, w);
  if (std::abs(den) <= kParallelEpsilon) return engine::Vec3::zero;
  const Vector3 pt = leftCharacterPosition + w * (engine::Dot(a, rightCharacterPosition - leftCharacterPosition) / den);
  const Vector3 f = cameraPosition - pt;
  const Vector3 u = engine::Normalize(engine::Cross(engine::Cross(f, line), line));
  return u * -engine::Dot(f, u);
}

float RailCamera::GetDeltaPosition(const std::vector<Vector3>& targets, float maxAngle, const Vector3& versor1,
                                   const Vector3& versor2, const Vector3& cameraPosition) const {
  std::optional<Vector3> farthest;
  float bestAngle = 0.0f;
  for (const Vector3& target : targets) {
    const float angle = engine::Angle(engine::Cross(versor1, target - cameraPosition), versor2);
    if (angle > bestAngle) {
      bestAngle = angle;
      farthest = target - cameraPosition;
    }
  }
  if (!farthest) return 0.0f;
  // A view narrowed to nothing by its margins has no edge to come nearer to.
  const float slope = std::tan(maxAngle);
  if (!(slope > 0.0f)) return 0.0f;
  return std::abs(engine::Dot(transform()->forward(), *farthest)) - std::abs(engine::Dot(versor2, *farthest)) / slope;
}

}  // namespace Tolvan::Blorins::BlorinsWorld
