/*
 * Evaluates a gradient by blending its colour keys and its alpha keys separately, so the two lists
 * may differ in length and times. Both go through one template, which takes the value for an empty
 * list and a getter for the blended field.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/data/Reflector.h"

namespace engine {

namespace {
template <class Key, class Value, class Get>
Value Blend(const std::vector<Key>& keys, float t, Value none, Get get) {
  if (keys.empty()) return none;
  std::vector<Key> sorted = keys;
  // Sorts a copy, so keys may be listed in any order. The stable sort keeps keys of equal time in
  // listed order, which makes them a hard step: the first ends the blend before it, the last
  // starts the one after.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  if (t <= sorted.front().time) return get(sorted.front());
  for (size_t i = 1; i < sorted.size(); ++i)
    if (t <= sorted[i].time) {
      const float span = sorted[i].time - sorted[i - 1].time;
      // With keys at 0.2 and 0.6, t = 0.3 gives k = 0.1 / 0.4 = 0.25.
      const float k = span > 0.0f ? (t - sorted[i - 1].time) / span : 1.0f;
      return get(sorted[i - 1]) + (get(sorted[i]) - get(sorted[i - 1])) * k;
    }
  return get(sorted.back());
}
}  // namespace

void GradientColorKey::Reflect(Reflector& r) {
  r.Field("color", &GradientColorKey::color);
  r.Field("time", &GradientColorKey::time);
}

void GradientAlphaKey::Reflect(Reflector& r) {
  r.Field("alpha", &GradientAlphaKey::alpha);
  r.Field("time", &GradientAlphaKey::time);
}

void Gradient::Reflect(Reflector& r) {
  r.Field("colorKeys", &Gradient::colorKeys);
  r.Field("alphaKeys", &Gradient::alphaKeys);
}

glm::vec4 Gradient::Evaluate(float time) const {
  const glm::vec3 c = Blend(colorKeys, time, glm::vec3(1.0f), [](const GradientColorKey& k) { return k.color; });
  const float a = Blend(alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return glm::vec4(c, a);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  colorKeys = std::move(colors);
  alphaKeys = std::move(alphas);
}

}  // namespace engine
