#include "framework/services/Tutorial.h"

#include "engine/core/Time.h"
#include "engine/data/Reflector.h"
#include "framework/core/HDebug.h"
#include "framework/services/TutorialScreen.h"

namespace Tolvan {

void Tutorial::Reflect(engine::Reflector& r) { r.Field("_trace", &Tutorial::_trace); }

Tutorial::Tutorial() { onTutorialFinishedEvent.Add(static_cast<const void*>(this), [] {}); }

void Tutorial::OnTutorialFinished() {
  onTutorialFinishedEvent.Raise();
  if (_trace) HDebug::LogWithClassFuncionHeader("Tutorial finished");
}

bool Tutorial::MustWaitToNextStep() {
  ITutorialScreen* screen = TutorialScreen::Current();
  return screen != nullptr && screen->MustWaitToNextStep();
}

void Tutorial::OnEnable() {
  engine::Behaviour::OnEnable();
  _phasesQueue.assign(_phases.begin(), _phases.end());
  _currentPhaseIndex = -1;
  _currentStep = -1;
  _stepTimer = 0.0f;
  OnLaunched();
  // A tutorial without phases has nothing to show; it finishes on its first frame.
  if (!_phasesQueue.empty()) PopPhase();
}

void Tutorial::PopPhase() {
  _currentPhase = std::move(_phasesQueue.front());
  _phasesQueue.pop_front();
  ++_currentPhaseIndex;
  for (const auto& action : _currentPhase._actions)
    if (action) action();
  if (_trace) HDebug::LogWithClassFuncionHeader("Phase " + std::to_string(_currentPhaseIndex));
}

void Tutorial::Update() {
  if (_currentPhaseIndex < 0 || !_currentPhase._completeCondition || _currentPhase._completeCondition()) {
    UnperformStep();
    _currentStep = -1;
    if (!_phasesQueue.empty())
      PopPhase();
    else
      OnTutorialFinished();
    return;
  }

  if (_currentStep >= 0) {
    const float limit = _currentPhase._steps[static_cast<std::size_t>(_currentStep)]._unperformAfterSeconds;
    if (_stepTimer < limit) _stepTimer += engine::Time::deltaTime();
    if (limit >= 0.0f && limit <= _stepTimer) UnperformStep();
  }

  int preferred = -1;
  for (std::size_t i = 0; i < _currentPhase._steps.size(); ++i) {
    const auto& condition = _currentPhase._steps[i]._showCondition;
    if (condition && condition()) {
      preferred = static_cast<int>(i);
      break;
    }
  }
  if (preferred == _currentStep) return;
  if (preferred < 0) {
    UnperformStep();
    _currentStep = -1;
    return;
  }
  if (MustWaitToNextStep()) return;
  PerformStep(preferred);
}

void Tutorial::PerformStep(int index) {
  _currentStep = index;
  const TutorialStep& step = _currentPhase._steps[static_cast<std::size_t>(index)];
  if (_trace) HDebug::LogWithClassFuncionHeader("Step Type: TutorialStep" + (step._textIds.empty() ? std::string() : "\n" + step._textIds));
  for (const auto& action : step._actions)
    if (action) action();
  if (ITutorialScreen* screen = TutorialScreen::Current()) {
    screen->ShowTutorialMessage(step._textIds, false);
    if (engine::SceneObject* button = step._highlightedButton.get()) screen->HighlightButton(button);
  }
  _stepTimer = 0.0f;
}

void Tutorial::UnperformStep() {
  if (ITutorialScreen* screen = TutorialScreen::Current()) {
    screen->RevertHighlight();
    screen->HideTutorialMessage();
  }
}

ENGINE_REGISTER(Tutorial)

}  // namespace Tolvan
