#include "framework/services/MessagesTutorial.h"

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"

namespace Tolvan {

void MessagesTutorial::Reflect(engine::Reflector& r) {
  Tutorial::Reflect(r);
  r.Field("_messages", &MessagesTutorial::_messages);
  r.Field("_secondsPerMessage", &MessagesTutorial::_secondsPerMessage);
}

void MessagesTutorial::InitSteps() {
  _phases.clear();
  for (const std::string& ids : _messages) {
    TutorialPhase phase;
    TutorialStep step;
    step._showCondition = [] { return true; };
    step._textIds = ids;
    phase._steps.push_back(std::move(step));
    phase._actions.push_back([this] { _phaseStart = engine::Time::time(); });
    phase._completeCondition = [this] { return engine::Time::time() - _phaseStart >= _secondsPerMessage; };
    _phases.push_back(std::move(phase));
  }
}

void MessagesTutorial::OnLaunched() { _phaseStart = engine::Time::time(); }

ENGINE_REGISTER(MessagesTutorial)

}  // namespace Tolvan
