#include "genome/BlorinSkin.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/data/Reflector.h"

namespace Tolvan::Blorins {

void BlorinSkin::Reflect(engine::Reflector& r) {
  r.Field("age", &BlorinSkin::age);
  r.Field("shape", &BlorinSkin::shape);
  r.Field("family", &BlorinSkin::family);
  r.Field("subType", &BlorinSkin::subType);
  r.Field("blorinDNA", &BlorinSkin::blorinDNA);
  r.Field("propDefs", &BlorinSkin::propDefs);
  r.Field("animationOverrides", &BlorinSkin::animationOverrides);
  r.Field("danceAnimClipOverride", &BlorinSkin::danceAnimClipOverride);
}

namespace {

std::string PropName(const std::vector<engine::Ref<PropDef>>& props, PropType type) {
  const auto slot = static_cast<std::size_t>(type);
  const PropDef* prop = slot < props.size() ? props[slot].get() : nullptr;
  const engine::SceneObject* model = prop ? prop->templates[0].get() : nullptr;
  return model ? model->name() : "none";
}

}  // namespace

void BlorinSkin::Dump() const {
  engine::Debug::Log("Shape " + ToString(shape));
  engine::Debug::Log("Head Prop: " + PropName(propDefs, PropType::Head));
  engine::Debug::Log("Face Prop: " + PropName(propDefs, PropType::Face));
  engine::Debug::Log("Body Prop: " + PropName(propDefs, PropType::Body));
}

}  // namespace Tolvan::Blorins
