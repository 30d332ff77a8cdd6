#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/JsonObjectReader.h"
#include "engine/data/AssetDatabase.h"

namespace engine {

namespace {

AnimationCurve ReadKeys(const nlohmann::json& keys, const JsonObjectReader& owner) {
  struct Read {
    Keyframe key;
    bool straight;
  };
  std::vector<Read> read;
  for (const auto& k : keys) {
    if (!k.is_array() || (k.size() != 2 && k.size() != 4))
      owner.Fail("a key must be [time, value] or [time, value, inTangent, outTangent]");
    for (const auto& n : k)
      if (!n.is_number()) owner.Fail("a key holds numbers only");
    Keyframe key(k[0].get<float>(), k[1].get<float>());
    if (k.size() == 4) {
      key.inTangent = k[2].get<float>();
      key.outTangent = k[3].get<float>();
    }
    read.push_back({key, k.size() == 2});
  }
  std::stable_sort(read.begin(), read.end(), [](const Read& a, const Read& b) { return a.key.time < b.key.time; });
  for (size_t i = 1; i < read.size(); ++i)
    if (read[i].key.time == read[i - 1].key.time) owner.Fail("two keys at the same time");
  // Keys given without tangents join their neighbours with straight segments.
  auto slope = [&](size_t a, size_t b) {
    return (read[b].key.value - read[a].key.value) / (read[b].key.time - read[a].key.time);
  };
  AnimationCurve curve;
  for (size_t i = 0; i < read.size(); ++i) {
    Keyframe key = read[i].key;
    if (read[i].straight) {
      key.inTangent = i > 0 ? slope(i - 1, i) : 0.0f;
      key.outTangent = i + 1 < read.size() ? slope(i, i + 1) : 0.0f;
    }
    curve.keys.push_back(key);
  }
  return curve;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop) : length(length), loop(loop) {
  SetIdentity({}, std::move(name));
}

void AnimationClip::AddEvent(AnimationEvent event) {
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, std::move(event));
}

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const std::string& where) {
  JsonObjectReader r(json, where);
  r.Raw("kind");
  auto clip = std::make_unique<AnimationClip>();
  clip->SetIdentity({}, r.String("name"));
  clip->length = r.Float("length", 1.0f);
  clip->loop = r.Bool("loop", false);
  clip->frameRate = r.Float("frameRate", 30.0f);
  if (!(clip->length >= 0.0f)) r.Fail("'length' must not be negative");

  const auto& events = r.Array("events");
  for (size_t i = 0; i < events.size(); ++i) {
    JsonObjectReader e(events[i], r.ElementPlace("events", i));
    AnimationEvent ev;
    ev.time = e.Float("time", 0.0f);
    ev.functionName = e.String("function");
    if (ev.functionName.empty()) e.Fail("an event needs a 'function' name");
    ev.floatParameter = e.Float("float", 0.0f);
    ev.intParameter = e.Int("int", 0);
    ev.stringParameter = e.String("string");
    std::string object = e.String("object");
    if (!object.empty()) {
      Asset* target = AssetDatabase::Get().Load(object);
      if (!target) e.Fail("the event's object '" + object + "' cannot be loaded");
      ev.objectReferenceParameter = target;
    }
    e.Finish();
    clip->AddEvent(std::move(ev));
  }

  const auto& curves = r.Array("curves");
  for (size_t i = 0; i < curves.size(); ++i) {
    JsonObjectReader c(curves[i], r.ElementPlace("curves", i));
    ClipCurve curve;
    curve.path = c.String("path");
    curve.type = c.String("type");
    curve.field = c.String("field");
    curve.setter = c.String("setter");
    if (curve.setter.empty() && (curve.type.empty() || curve.field.empty()))
      c.Fail("a curve drives either a 'setter' or a component 'type' and 'field'");
    curve.curve = ReadKeys(c.Array("keys"), c);
    c.Finish();
    clip->curves.push_back(std::move(curve));
  }
  r.Finish();
  return clip;
}

std::unique_ptr<Asset> AnimationClip::Load(const std::string& path, const nlohmann::json& data, std::string& error) {
  return LoadAnimationAsset(path, error, [&]() -> std::unique_ptr<Asset> { return FromJson(data, {}); });
}

}  // namespace engine

namespace engine {
ENGINE_REGISTER_LOADER(AnimationClip, &AnimationClip::Load)
}  // namespace engine
