#pragma once
#include <string>
#include <vector>

#include "framework/services/Tutorial.h"

namespace Tolvan {

// A tutorial of messages from scene data: one phase per term key, each showing its message for a
// while of game time.
class MessagesTutorial : public Tutorial {
  ENGINE_TYPE(MessagesTutorial, Tutorial)

  static void Reflect(engine::Reflector& r);

  void InitSteps() override;
  void OnLaunched() override;

  std::vector<std::string> _messages;
  float _secondsPerMessage = 4.0f;

 private:
  double _phaseStart = 0.0;
};

}  // namespace Tolvan
