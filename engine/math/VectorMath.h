#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {

inline float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
inline float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
// The plain component formula: Cross(right, up) == forward in this frame.
inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

inline float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
inline float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
inline float Magnitude(const Vector3& v) { return glm::length(v); }
inline float Magnitude(const Vector2& v) { return glm::length(v); }
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
inline float Distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }

// Zero for a vector of magnitude kVectorEpsilon or less.
Vector3 Normalize(const Vector3& v);
Vector2 Normalize(const Vector2& v);

Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);

// A step of at most maxDistance toward target; never passes it for a positive maxDistance.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// current turned toward target by at most maxRadians, its length moved toward target's by at
// most maxLength (0 keeps it).
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxLength);

// v projected on the line along onNormal (any length); zero for a zero onNormal.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
// v with its component along planeNormal (any length) removed; v itself for a zero normal.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// direction mirrored by the plane of the unit normal.
Vector3 Reflect(const Vector3& direction, const Vector3& normal);

// Unsigned angle in degrees, 0..180; 0 when the product of the lengths is below kAngleEpsilon.
float Angle(const Vector3& from, const Vector3& to);
// Angle(from, to), negative when Cross(from, to) points against axis (a zero cross is positive).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
float Angle(const Vector2& from, const Vector2& to);
// Angle(from, to), negative when from.x * to.y - from.y * to.x < 0.
float SignedAngle(const Vector2& from, const Vector2& to);

// v with y set to 0.
inline Vector3 Planar(const Vector3& v) { return {v.x, 0.0f, v.z}; }
// The 2D form (x, z).
inline Vector2 To2D(const Vector3& v) { return {v.x, v.z}; }

// The vector form of SmoothDamp(float ...): the speed limit applies to the whole vector.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

// The engine's vector equality: the squared distance is below 1e-10.
bool ApproxEqual(const Vector3& a, const Vector3& b);
bool ApproxEqual(const Vector2& a, const Vector2& b);

// The default text form, "(x.xx, y.yy, z.zz)", for log lines.
std::string ToString(const Vector2& v);
std::string ToString(const Vector3& v);
std::string ToString(const Vector4& v);

}  // namespace engine
