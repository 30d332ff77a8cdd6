#pragma once
#include "engine/core/Behaviour.h"

// Opens the makers' API plug-in class on start and calls its test method.
class SpotifyWrapper : public engine::Behaviour {
  ENGINE_TYPE(SpotifyWrapper, engine::Behaviour)

  static constexpr const char* kPluginClass = "APIPluginClass";

 protected:
  void Start() override;

 private:
  static inline bool m_nativeFeaturesClass = false;
};
