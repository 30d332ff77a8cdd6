#include "engine/math/VectorMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace engine {

namespace {

template <typename V>
V NormalizeOrZero(const V& v) {
  float magnitude = glm::length(v);
  if (magnitude > kVectorEpsilon) return v / magnitude;
  return V(0.0f);
}

template <typename V>
float UnsignedAngle(const V& from, const V& to) {
  float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < kAngleEpsilon) return 0.0f;
  float cosine = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * kRad2Deg;
}

template <typename V>
V SmoothDampVector(const V& current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V change = current - target;
  V originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  float maxChangeSq = maxChange * maxChange;
  float sqDistance = glm::dot(change, change);
  if (sqDistance > maxChangeSq) {
    float magnitude = std::sqrt(sqDistance);
    change = change / magnitude * maxChange;
  }
  target = current - change;
  V temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  V output = target + (change + temp) * decay;
  if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
    // Overshoot: stop on the target with no velocity left, also on a paused frame.
    output = originalTarget;
    velocity = V(0.0f);
  }
  return output;
}

std::string Format(std::initializer_list<float> values) {
  std::string text = "(";
  char buffer[32];
  bool first = true;
  for (float value : values) {
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    if (!first) text += ", ";
    text += buffer;
    first = false;
  }
  text += ")";
  return text;
}

}  // namespace

Vector3 Normalize(const Vector3& v) { return NormalizeOrZero(v); }
Vector2 Normalize(const Vector2& v) { return NormalizeOrZero(v); }

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  Vector3 toTarget = target - current;
  float sqDistance = glm::dot(toTarget, toTarget);
  if (sqDistance == 0.0f || (maxDistance >= 0.0f && sqDistance <= maxDistance * maxDistance)) return target;
  float distance = std::sqrt(sqDistance);
  return current + toTarget / distance * maxDistance;
}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxLength) {
  const float currentLength = glm::length(current), targetLength = glm::length(target);
  if (currentLength <= kVectorEpsilon || targetLength <= kVectorEpsilon) return MoveTowards(current, target, maxLength);
  const Vector3 from = current / currentLength, to = target / targetLength;
  const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
  const float delta = targetLength - currentLength;
  const float length = currentLength + (delta > 0 ? std::min(delta, maxLength) : -std::min(-delta, maxLength));
  if (cosine > 1.0f - 1e-6f) return MoveTowards(current, target, maxLength);
  Vector3 axis = glm::cross(from, to);
  // Opposite directions: any axis at right angles will do.
  if (cosine < -1.0f + 1e-6f)
    axis = std::fabs(from.x) < 0.9f ? glm::cross(from, Vector3(1, 0, 0)) : glm::cross(from, Vector3(0, 1, 0));
  axis = glm::normalize(axis);
  const float turn = std::min(maxRadians, std::acos(cosine));
  const Vector3 turned = from * std::cos(turn) + glm::cross(axis, from) * std::sin(turn) + axis * glm::dot(axis, from) * (1.0f - std::cos(turn));
  return turned * length;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  float sqMagnitude = glm::dot(v, v);
  if (sqMagnitude > maxLength * maxLength) return v / std::sqrt(sqMagnitude) * maxLength;
  return v;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
  float sqMagnitude = glm::dot(onNormal, onNormal);
  if (sqMagnitude < kEpsilon) return Vec3::zero;
  return onNormal * glm::dot(v, onNormal) / sqMagnitude;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  float sqMagnitude = glm::dot(planeNormal, planeNormal);
  if (sqMagnitude < kEpsilon) return v;
  return v - planeNormal * glm::dot(v, planeNormal) / sqMagnitude;
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
  return -2.0f * glm::dot(normal, direction) * normal + direction;
}

float Angle(const Vector3& from, const Vector3& to) { return UnsignedAngle(from, to); }

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return UnsignedAngle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float Angle(const Vector2& from, const Vector2& to) { return UnsignedAngle(from, to); }

float SignedAngle(const Vector2& from, const Vector2& to) {
  return UnsignedAngle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

bool ApproxEqual(const Vector3& a, const Vector3& b) { return SqrMagnitude(a - b) < 1e-10f; }
bool ApproxEqual(const Vector2& a, const Vector2& b) { return SqrMagnitude(a - b) < 1e-10f; }

std::string ToString(const Vector2& v) { return Format({v.x, v.y}); }
std::string ToString(const Vector3& v) { return Format({v.x, v.y, v.z}); }
std::string ToString(const Vector4& v) { return Format({v.x, v.y, v.z, v.w}); }

}  // namespace engine
