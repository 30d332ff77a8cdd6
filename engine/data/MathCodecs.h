#pragma once
#include <cmath>
#include <limits>

#include "engine/data/Reflector.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

// Curves in files:
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, [1, 1], [2, 0, 0, 0]],
//    "preWrapMode": 0, "postWrapMode": 0}
// A key is an object (tangents optional) or an array of time and value with optional tangents.
// Step keys have infinite tangents, which JSON has no number for: they are "inf" and "-inf".

namespace detail {
inline nlohmann::json CurveNumber(float v) {
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return v;
}
inline bool ReadCurveNumber(const nlohmann::json& j, float& out) {
  if (j.is_number()) {
    out = j.get<float>();
    return true;
  }
  if (j == "inf" || j == "-inf") {
    out = j == "inf" ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return true;
  }
  return false;
}
}  // namespace detail

template <>
struct FieldCodec<Keyframe> {
  static nlohmann::json Write(const Keyframe& k, Reflector&) {
    return {{"time", detail::CurveNumber(k.time)},
            {"value", detail::CurveNumber(k.value)},
            {"inTangent", detail::CurveNumber(k.inTangent)},
            {"outTangent", detail::CurveNumber(k.outTangent)}};
  }
  static void Read(const nlohmann::json& j, Keyframe& k, Reflector& r) {
    Keyframe key;
    float* parts[4] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
    if (j.is_array() && (j.size() == 2 || j.size() == 4)) {
      for (size_t i = 0; i < j.size(); ++i)
        if (!detail::ReadCurveNumber(j[i], *parts[i])) return r.Error("expected a number in a key");
      k = key;
      return;
    }
    if (!j.is_object()) return r.Error("expected a key: an object, or [time, value] with optional tangents");
    static const char* names[4] = {"time", "value", "inTangent", "outTangent"};
    for (auto it = j.begin(); it != j.end(); ++it) {
      int found = -1;
      for (int i = 0; i < 4; ++i)
        if (it.key() == names[i]) found = i;
      if (found < 0) return r.Error("unknown key field '" + it.key() + "'");
      if (!detail::ReadCurveNumber(*it, *parts[found])) return r.Error("key field '" + it.key() + "': expected a number");
    }
    if (!j.contains("time") || !j.contains("value")) return r.Error("a key needs \"time\" and \"value\"");
    k = key;
  }
};

template <>
struct FieldCodec<AnimationCurve> {
  static nlohmann::json Write(const AnimationCurve& c, Reflector& r) {
    return {{"keys", FieldCodec<std::vector<Keyframe>>::Write(c.keys, r)},
            {"preWrapMode", static_cast<int>(c.preWrapMode)},
            {"postWrapMode", static_cast<int>(c.postWrapMode)}};
  }
  static void Read(const nlohmann::json& j, AnimationCurve& c, Reflector& r) {
    if (!j.is_object()) return r.Error("expected a curve: {\"keys\": [...]}");
    AnimationCurve curve;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "keys") {
        size_t before = r.faults().size();
        FieldCodec<std::vector<Keyframe>>::Read(*it, curve.keys, r);
        if (r.faults().size() != before) return;
      } else if (it.key() == "preWrapMode" || it.key() == "postWrapMode") {
        const std::optional<int> mode = WholeNumber<int>(*it);
        if (!mode || *mode < 0 || *mode > 2)
          return r.ErrorAt(it.key(), "expected 0 (clamp), 1 (loop) or 2 (ping-pong)");
        (it.key() == "preWrapMode" ? curve.preWrapMode : curve.postWrapMode) = static_cast<WrapMode>(*mode);
      } else {
        return r.Error("unknown curve field '" + it.key() + "'");
      }
    }
    curve.SortKeys();
    c = std::move(curve);
  }
};

}  // namespace engine
