#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Asset;
}

namespace Tolvan {

// Sounds started from scene data (buttons, animation events), played through the audio module as
// one-shot effects. A missing clip does nothing.
class AudioPlayer : public engine::Behaviour {
  ENGINE_TYPE(AudioPlayer, engine::Behaviour)

 public:
  void PlayAudioClip(engine::Asset* clip);
  void StopAudioClip(engine::Asset* clip);
};

}  // namespace Tolvan
