#pragma once
#include <vector>

#include "engine/data/Reflector.h"

namespace engine {

// Lists of flags: std::vector<bool> hands out proxies, not bool references, so it has a codec of
// its own. Kept out of Reflector.h so that only the fields that need it pull it in; without it a
// flag list does not compile, so no field can be read two ways.
template <>
struct FieldCodec<std::vector<bool>> {
  static nlohmann::json Write(const std::vector<bool>& v, Reflector& r) {
    nlohmann::json out = nlohmann::json::array();
    for (bool e : v) out.push_back(FieldCodec<bool>::Write(e, r));
    return out;
  }
  static void Read(const nlohmann::json& j, std::vector<bool>& v, Reflector& r) {
    if (!j.is_array()) {
      r.Error("expected an array");
      return;
    }
    v.assign(j.size(), false);
    for (size_t i = 0; i < j.size(); ++i) {
      bool e = false;
      FieldCodec<bool>::Read(j[i], e, r);
      v[i] = e;
    }
  }
};

}  // namespace engine
