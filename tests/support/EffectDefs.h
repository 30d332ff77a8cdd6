#pragma once
#include <initializer_list>
#include <string>

#include "engine/core/SceneObject.h"
#include "framework/services/Effect.h"
#include "framework/services/EffectPack.h"
#include "framework/services/EffectsManager.h"

// Gives the manager a definition per name, each its own template (an inactive object with an
// Effect), pooled `copies` times.
inline void LoadTestEffects(EffectsManager* effects, std::initializer_list<std::string> names, int copies = 1) {
  Tolvan::EffectPack pack;
  for (const std::string& name : names) {
    auto* def = engine::SceneObject::Create(name);
    def->SetActive(false);
    def->AddComponent<Effect>()->effectTemplate = def;
    pack.effectResources.push_back({def, copies});
  }
  effects->LoadPack(&pack);
}
