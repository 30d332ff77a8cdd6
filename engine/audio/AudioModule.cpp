#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
AudioListener* FindListener(SceneObject* o) {
  if (!o->activeInHierarchy()) return nullptr;
  if (auto* l = o->GetComponent<AudioListener>(); l && l->enabled()) return l;
  for (auto& child : o->children())
    if (AudioListener* l = FindListener(child.get())) return l;
  return nullptr;
}
}  // namespace

AudioModule& AudioModule::Get() { return Engine::Current().OwnedModule<AudioModule>(); }

glm::vec3 AudioModule::listenerPosition() const {
  Engine& e = Engine::Current();
  std::vector<Scene*> scenes;
  if (Scene* active = e.activeScene()) scenes.push_back(active);
  if (e.dontDestroyScene) scenes.push_back(e.dontDestroyScene.get());
  for (Scene* s : scenes)
    for (SceneObject* root : s->GetRootGameObjects())
      if (AudioListener* l = FindListener(root)) return l->transform()->position();
  return glm::vec3(0.0f);
}

void AudioModule::Track(AudioSource* source) { sources_.push_back(source); }

void AudioModule::Untrack(AudioSource* source) {
  std::erase_if(sources_, [source](const Ref<AudioSource>& r) { return !r || r.get() == source; });
}

void AudioModule::Render() {
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
  if (paused) return;
  const float dt = Time::unscaledDeltaTime();
  for (const Ref<AudioSource>& r : std::vector<Ref<AudioSource>>(sources_))
    if (AudioSource* s = r.get(); s && s->sceneObject()->activeInHierarchy()) s->Advance(dt);
}

}  // namespace engine
