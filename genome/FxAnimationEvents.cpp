/*
 * Maps the keys of animation event files to fields and registers a loader for each kind of event
 * list. The event structs build on `FxAnimationEvent`, which supplies the state and the frame, and
 * the list classes build on `FxAnimationEvents` in the same way. Nothing here plays an event;
 * these are plain data for the code that runs the animations.
 */
#include "genome/FxAnimationEvents.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/Reflector.h"
#include "framework/core/DataAssetReader.h"

namespace Tolvan {

void FxAnimationEvent::Reflect(engine::Reflector& r) {
  r.Field("state", &FxAnimationEvent::state);
  // Counted in animation frames, not seconds: 45 means one and a half seconds after the state is
  // entered.
  r.Field("initialFrame", &FxAnimationEvent::initialFrame);
}

void EffectAnimationEvent::Reflect(engine::Reflector& r) {
  // The base call reads "state" and "initialFrame". Without it they would keep their defaults, an
  // empty name and frame 0, and the same holds for the other event structs below.
  FxAnimationEvent::Reflect(r);
  r.Field("effectLauncher", &EffectAnimationEvent::effectLauncher);
  r.Field("child", &EffectAnimationEvent::child);
  r.Field("killOnExit", &EffectAnimationEvent::killOnExit);
}

void SfxAnimationEvent::Reflect(engine::Reflector& r) {
  FxAnimationEvent::Reflect(r);
  r.Field("audioClip", &SfxAnimationEvent::audioClip);
  r.Field("bLoop", &SfxAnimationEvent::bLoop);
  r.Field("killOnExit", &SfxAnimationEvent::killOnExit);
  r.Field("resetOnResume", &SfxAnimationEvent::resetOnResume);
}

void SfxRandomAnimationEvent::Reflect(engine::Reflector& r) {
  FxAnimationEvent::Reflect(r);
  r.Field("audioRandomClips", &SfxRandomAnimationEvent::audioRandomClips);
}

void CustomSfxAnimationEvent::Reflect(engine::Reflector& r) {
  FxAnimationEvent::Reflect(r);
  r.Field("customSfx", &CustomSfxAnimationEvent::customSfx);
  r.Field("killOnExit", &CustomSfxAnimationEvent::killOnExit);
}

void MethodAnimationEvent::Reflect(engine::Reflector& r) {
  FxAnimationEvent::Reflect(r);
  r.Field("method", &MethodAnimationEvent::method);
}

void FaceAnimationEvent::Reflect(engine::Reflector& r) {
  FxAnimationEvent::Reflect(r);
  r.Field("face", &FaceAnimationEvent::face);
  r.Field("randomFrame", &FaceAnimationEvent::randomFrame);
}

void BlorinSfxAnimationEvent::Reflect(engine::Reflector& r) {
  FxAnimationEvent::Reflect(r);
  r.Field("blorinSfx", &BlorinSfxAnimationEvent::blorinSfx);
}

void FxAnimationEvents::Reflect(engine::Reflector& r) {
  // Each key holds an array with one element type, so a new sort of event needs its own struct,
  // list and line here.
  r.Field("effectEvents", &FxAnimationEvents::effectEvents);
  r.Field("sfxEvents", &FxAnimationEvents::sfxEvents);
  r.Field("sfxRandomEvents", &FxAnimationEvents::sfxRandomEvents);
  r.Field("customSfxEvents", &FxAnimationEvents::customSfxEvents);
  r.Field("methodEvents", &FxAnimationEvents::methodEvents);
}

ENGINE_REGISTER_LOADER(FxAnimationEvents, &DataAssetReader::Load<FxAnimationEvents>)

}  // namespace Tolvan

namespace Tolvan::Blorins {

void BlorinFxAnimationEvents::Reflect(engine::Reflector& r) {
  // Calls `FxAnimationEvents` directly, since `CharacterFxAnimationEvents` between them declares
  // no `Reflect` of its own. If it gains one, this call has to go through it, or its fields would
  // be skipped for creatures.
  FxAnimationEvents::Reflect(r);
  r.Field("faceEvents", &BlorinFxAnimationEvents::faceEvents);
  r.Field("blorinSfxEvents", &BlorinFxAnimationEvents::blorinSfxEvents);
}

// The character and virus kinds inherit `Reflect` unchanged and so read just the five common
// lists, yet each still needs its own registration to be loaded as its own type.
ENGINE_REGISTER_LOADER(CharacterFxAnimationEvents, &Tolvan::DataAssetReader::Load<CharacterFxAnimationEvents>)
ENGINE_REGISTER_LOADER(BlorinFxAnimationEvents, &Tolvan::DataAssetReader::Load<BlorinFxAnimationEvents>)
ENGINE_REGISTER_LOADER(VirusFxAnimationEvents, &Tolvan::DataAssetReader::Load<VirusFxAnimationEvents>)

}  // namespace Tolvan::Blorins
