#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldError.h"
#include "engine/platform/WholeNumber.h"

namespace engine {

class Reflector;

// Resolves references while a file or a template copy is read, and names them while one is written.
class ReferenceContext {
 public:
  virtual ~ReferenceContext() = default;
  // "@id" inside the same file, or "asset:path"; null when it cannot be resolved (the context
  // reports why).
  virtual Object* Resolve(const std::string& text, const std::string& field) = 0;
  // The text that names `target` in the file being written (empty when it cannot be named).
  virtual std::string Name(const Object* target) = 0;
  // What stands for a resolved object in a reference that expects another type: none unless the
  // context says so (data assets let a template stand for its root object).
  virtual Object* StandIn(Object*) { return nullptr; }
};

// Converts one field type to and from its JSON form. Specialise for further types.
template <class F, class Enable = void>
struct FieldCodec;

// Visits the settings of a component or a plain record, by the game's own field names, to read
// them from JSON, write them to JSON, or copy them.
class Reflector {
 public:
  enum class Mode { Read, Write };

  Reflector(Mode mode, nlohmann::json& json, ReferenceContext* refs)
      : mode_(mode), in_(&json), out_(&json), refs_(refs) {}
  // Reads only: the data is never written.
  Reflector(const nlohmann::json& json, ReferenceContext* refs) : mode_(Mode::Read), in_(&json), refs_(refs) {}

  Mode mode() const { return mode_; }
  bool reading() const { return mode_ == Mode::Read; }
  ReferenceContext* refs() const { return refs_; }

  // Target of the visit: a component, or a plain record of exactly the reflected type.
  void SetTarget(Component* component) { component_ = component, record_ = nullptr; }
  void SetRecord(void* record) { record_ = record, component_ = nullptr; }

  template <class C, class F>
  void Field(const char* name, F C::*member) {
    F& value = Target<C>()->*member;
    seen_.insert(name);
    if (mode_ == Mode::Write) {
      (*out_)[name] = FieldCodec<F>::Write(value, *this);
    } else if (auto it = in_->find(name); it != in_->end()) {
      std::string saved = path_;
      path_ = path_.empty() ? name : path_ + "." + name;
      FieldCodec<F>::Read(*it, value, *this);
      path_ = saved;
    }
  }

  // Errors while reading, at the field being read, or at a part of it.
  void Error(const std::string& message) { faults_.push_back({path_, message}); }
  void ErrorAt(const std::string& part, const std::string& message) {
    faults_.push_back({FieldError::Join(path_, part), message});
  }
  const std::vector<FieldError>& faults() const { return faults_; }
  // The faults in their log form.
  std::vector<std::string> errors() const;
  // A nested plain record, read strictly; its faults join these under the current field.
  void ReadRecord(const nlohmann::json& j, void* record, void (*reflect)(Reflector&));
  const std::set<std::string>& seen() const { return seen_; }
  const std::string& path() const { return path_; }
  void ClearSeen() { seen_.clear(); }

 private:
  template <class C>
  C* Target() {
    if constexpr (std::is_base_of_v<Component, C>)
      return static_cast<C*>(component_);
    else
      return static_cast<C*>(record_);
  }

  Mode mode_;
  const nlohmann::json* in_;
  nlohmann::json* out_ = nullptr;
  ReferenceContext* refs_;
  Component* component_ = nullptr;
  void* record_ = nullptr;
  std::set<std::string> seen_;
  std::vector<FieldError> faults_;
  std::string path_;
};

// --- codecs of the common field types ---

template <>
struct FieldCodec<bool> {
  static nlohmann::json Write(const bool& v, Reflector&) { return v; }
  static void Read(const nlohmann::json& j, bool& v, Reflector& r) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_integer()) v = j != 0;
    else r.Error("expected a boolean");
  }
};

namespace detail {
// A JSON number into a floating-point field; one beyond the field's range is an error.
template <class F>
inline bool ReadFloatingPoint(const nlohmann::json& j, F& out, Reflector& r) {
  const double number = j.get<double>();
  if (!(std::fabs(number) <= double(std::numeric_limits<F>::max()))) {
    r.Error("the number " + j.dump() + " is too large for a float field");
    return false;
  }
  out = static_cast<F>(number);
  return true;
}
}  // namespace detail

// Whole numbers must be whole in the file and fit the field: 2.7 or 4294967302 in a 32-bit field
// is an error, not a rounded or wrapped value.
template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_integral_v<F> && !std::is_same_v<F, bool>>> {
  static nlohmann::json Write(const F& v, Reflector&) { return v; }
  static void Read(const nlohmann::json& j, F& v, Reflector& r) {
    if (const std::optional<F> number = WholeNumber<F>(j)) v = *number;
    else r.Error(WholeNumberProblem<F>(j));
  }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static nlohmann::json Write(const F& v, Reflector&) { return v; }
  static void Read(const nlohmann::json& j, F& v, Reflector& r) {
    if (!j.is_number()) return r.Error("expected a number");
    detail::ReadFloatingPoint(j, v, r);
  }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_enum_v<F>>> {
  using Underlying = std::underlying_type_t<F>;
  static nlohmann::json Write(const F& v, Reflector&) { return static_cast<int64_t>(v); }
  static void Read(const nlohmann::json& j, F& v, Reflector& r) {
    if (const std::optional<Underlying> number = WholeNumber<Underlying>(j)) v = static_cast<F>(*number);
    else r.Error("expected an enumeration value: " + WholeNumberProblem<Underlying>(j));
  }
};

template <>
struct FieldCodec<std::string> {
  static nlohmann::json Write(const std::string& v, Reflector&) { return v; }
  static void Read(const nlohmann::json& j, std::string& v, Reflector& r) {
    if (j.is_string()) v = j.get<std::string>();
    else if (j.is_null()) v.clear();
    else r.Error("expected a text");
  }
};

namespace detail {
template <int N>
inline bool ReadFloats(const nlohmann::json& j, float* out, Reflector& r) {
  if (!j.is_array() || j.size() != N) {
    r.Error("expected an array of " + std::to_string(N) + " numbers");
    return false;
  }
  for (int i = 0; i < N; ++i) {
    if (!j[i].is_number()) {
      r.Error("expected an array of " + std::to_string(N) + " numbers");
      return false;
    }
    if (!ReadFloatingPoint(j[i], out[i], r)) return false;
  }
  return true;
}
}  // namespace detail

template <>
struct FieldCodec<glm::vec2> {
  static nlohmann::json Write(const glm::vec2& v, Reflector&) { return {v.x, v.y}; }
  static void Read(const nlohmann::json& j, glm::vec2& v, Reflector& r) { detail::ReadFloats<2>(j, &v.x, r); }
};
template <>
struct FieldCodec<glm::vec3> {
  static nlohmann::json Write(const glm::vec3& v, Reflector&) { return {v.x, v.y, v.z}; }
  static void Read(const nlohmann::json& j, glm::vec3& v, Reflector& r) { detail::ReadFloats<3>(j, &v.x, r); }
};
// Colours are vec4 (r, g, b, a).
template <>
struct FieldCodec<glm::vec4> {
  static nlohmann::json Write(const glm::vec4& v, Reflector&) { return {v.x, v.y, v.z, v.w}; }
  static void Read(const nlohmann::json& j, glm::vec4& v, Reflector& r) { detail::ReadFloats<4>(j, &v.x, r); }
};
// Quaternions as [x, y, z, w].
template <>
struct FieldCodec<glm::quat> {
  static nlohmann::json Write(const glm::quat& q, Reflector&) { return {q.x, q.y, q.z, q.w}; }
  static void Read(const nlohmann::json& j, glm::quat& q, Reflector& r) {
    float f[4];
    if (detail::ReadFloats<4>(j, f, r)) q = glm::quat(f[3], f[0], f[1], f[2]);
  }
};

// References: "@id" for an object or component of the same file, "asset:path" for an asset, null.
template <class T>
struct FieldCodec<Ref<T>> {
  static nlohmann::json Write(const Ref<T>& v, Reflector& r) {
    if (!v || !r.refs()) return nullptr;
    std::string name = r.refs()->Name(dynamic_cast<const Object*>(v.get()));
    return name.empty() ? nlohmann::json(nullptr) : nlohmann::json(name);
  }
  static void Read(const nlohmann::json& j, Ref<T>& v, Reflector& r) {
    if (j.is_null()) {
      v = nullptr;
      return;
    }
    if (!j.is_string()) {
      r.Error("expected a reference (\"@id\" or \"asset:path\")");
      return;
    }
    if (!r.refs()) return;
    Object* o = r.refs()->Resolve(j.get<std::string>(), r.path());
    if (!o) return;
    T* t = dynamic_cast<T*>(o);
    if (!t)
      if (Object* standIn = r.refs()->StandIn(o)) t = dynamic_cast<T*>(standIn);
    if (!t) {
      r.Error("reference " + j.get<std::string>() + " is a " + o->GetType().shortName + ", not the expected type");
      return;
    }
    v = t;
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static nlohmann::json Write(const std::vector<T>& v, Reflector& r) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& e : v) out.push_back(FieldCodec<T>::Write(e, r));
    return out;
  }
  static void Read(const nlohmann::json& j, std::vector<T>& v, Reflector& r) {
    if (!j.is_array()) {
      r.Error("expected an array");
      return;
    }
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], v[i], r);
  }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
  static nlohmann::json Write(const std::array<T, N>& v, Reflector& r) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& e : v) out.push_back(FieldCodec<T>::Write(e, r));
    return out;
  }
  static void Read(const nlohmann::json& j, std::array<T, N>& v, Reflector& r) {
    if (!j.is_array() || j.size() > N) {
      r.Error("expected an array of at most " + std::to_string(N) + " elements");
      return;
    }
    for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], v[i], r);
  }
};

// An optional value is null when empty, so that an array of records may hold holes.
template <class T>
struct FieldCodec<std::optional<T>> {
  static nlohmann::json Write(const std::optional<T>& v, Reflector& r) {
    return v ? FieldCodec<T>::Write(*v, r) : nlohmann::json(nullptr);
  }
  static void Read(const nlohmann::json& j, std::optional<T>& v, Reflector& r) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    v.emplace();
    FieldCodec<T>::Read(j, *v, r);
  }
};

// Plain records that declare `static void Reflect(engine::Reflector&)` are nested JSON objects.
template <class T>
concept ReflectedRecord = !std::is_base_of_v<Component, T> && requires(Reflector& r) { T::Reflect(r); };

template <ReflectedRecord T>
struct FieldCodec<T> {
  static nlohmann::json Write(const T& v, Reflector& r) {
    nlohmann::json out = nlohmann::json::object();
    Reflector nested(Reflector::Mode::Write, out, r.refs());
    nested.SetRecord(const_cast<T*>(&v));
    T::Reflect(nested);
    return out;
  }
  static void Read(const nlohmann::json& j, T& v, Reflector& r) { r.ReadRecord(j, &v, &T::Reflect); }
};

}  // namespace engine
