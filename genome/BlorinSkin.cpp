/*
 * Gives BlorinSkin its data keys, its comparison and its log output. Equals and GetHashCode work
 * on the same eleven fields, and a field added to or dropped from one has to be changed in the
 * other as well, or equal skins could hash differently. Assets are compared and hashed by
 * identity, not by content.
 */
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
  r.Field("bodyMaterial", &BlorinSkin::bodyMaterial);
  r.Field("arms", &BlorinSkin::arms);
  r.Field("faceMesh", &BlorinSkin::faceMesh);
  r.Field("facePalette", &BlorinSkin::facePalette);
  r.Field("faceTexture", &BlorinSkin::faceTexture);
  r.Field("ears", &BlorinSkin::ears);
  r.Field("propDefs", &BlorinSkin::propDefs);
  r.Field("animationOverrides", &BlorinSkin::animationOverrides);
  r.Field("sfxPack", &BlorinSkin::sfxPack);
  r.Field("danceAnimClipOverride", &BlorinSkin::danceAnimClipOverride);
}

namespace {

// An empty asset hashes to 0, which leaves the XOR in GetHashCode unchanged.
std::int32_t IdentityHash(const engine::Object* asset) {
  if (!asset) return 0;
  const std::uint64_t id = asset->GetInstanceID();
  // Folds the upper half of the id into the lower before cutting to 32 bits: an id of
  // 0x0000000200000005 gives 5 ^ 2 = 7.
  return static_cast<std::int32_t>(id ^ (id >> 32));
}

std::string NameOf(const engine::Object* asset) { return asset ? asset->name() : "none"; }

// Covers a slot list that is too short, an empty slot and a prop without a first model; each gives
// "none".
std::string PropName(const std::vector<engine::Ref<PropDef>>& props, PropType type) {
  const auto slot = static_cast<std::size_t>(type);
  const PropDef* prop = slot < props.size() ? props[slot].get() : nullptr;
  return NameOf(prop ? prop->templates[0].get() : nullptr);
}

}  // namespace

// Sub-type and genome are left out too, so two different genomes that resolve to the same assets
// count as the same look.
bool BlorinSkin::Equals(const BlorinSkin& other) const {
  return age == other.age && shape == other.shape && family == other.family && bodyMaterial == other.bodyMaterial &&
         arms == other.arms && faceMesh == other.faceMesh && facePalette == other.facePalette &&
         faceTexture == other.faceTexture && ears == other.ears && sfxPack == other.sfxPack &&
         danceAnimClipOverride == other.danceAnimClipOverride;
}

// XOR ignores order, so age 1 with shape 2 hashes like age 2 with shape 1. A matching hash
// therefore has to be confirmed with Equals.
std::int32_t BlorinSkin::GetHashCode() const {
  return static_cast<std::int32_t>(age) ^ static_cast<std::int32_t>(shape) ^ static_cast<std::int32_t>(family) ^
         IdentityHash(bodyMaterial.get()) ^ IdentityHash(arms.get()) ^ IdentityHash(faceMesh.get()) ^
         IdentityHash(facePalette.get()) ^ IdentityHash(faceTexture.get()) ^ IdentityHash(ears.get()) ^
         IdentityHash(sfxPack.get()) ^ IdentityHash(danceAnimClipOverride.get());
}

void BlorinSkin::Dump() const {
  engine::Debug::Log("Shape " + ToString(shape));
  engine::Debug::Log("Body material: " + NameOf(bodyMaterial.get()));
  engine::Debug::Log("Arms: " + NameOf(arms.get()));
  engine::Debug::Log("Face Mesh: " + NameOf(faceMesh.get()));
  engine::Debug::Log("Face Texture: " + NameOf(faceTexture.get()));
  engine::Debug::Log("Face Palette: " + NameOf(facePalette.get()));
  engine::Debug::Log("Ears: " + NameOf(ears.get()));
  engine::Debug::Log("Head Prop: " + PropName(propDefs, PropType::Head));
  engine::Debug::Log("Face Prop: " + PropName(propDefs, PropType::Face));
  engine::Debug::Log("Body Prop: " + PropName(propDefs, PropType::Body));
}

}  // namespace Tolvan::Blorins
