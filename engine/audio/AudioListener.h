#pragma once
#include "engine/core/Component.h"

namespace engine {

// Where sounds are heard from: the first enabled listener on an active object. The master volume
// (0..1) scales every source.
class AudioListener : public Component {
 public:
  ENGINE_TYPE(AudioListener, Component)

  static float volume();
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
