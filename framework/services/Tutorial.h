#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Reflector;
}

namespace Tolvan {

// One message a tutorial phase may show; the first step whose condition holds is preferred.
struct TutorialStep {
  std::function<bool()> _showCondition;
  std::string _textIds;
  // The button to highlight; empty for none.
  engine::Ref<engine::SceneObject> _highlightedButton;
  std::vector<std::function<void()>> _actions;
  // Seconds after which the message and highlight are taken back; negative for never.
  float _unperformAfterSeconds = -1.0f;
};

struct TutorialPhase {
  std::vector<TutorialStep> _steps;
  std::function<bool()> _completeCondition;
  std::vector<std::function<void()>> _actions;
};

// A guided tutorial on its own scene object: its phases run while the object is on. Concrete
// tutorials fill _phases in InitSteps.
class Tutorial : public engine::Behaviour {
  ENGINE_TYPE(Tutorial, engine::Behaviour)

  using TutorialDelegate = std::function<void()>;

  static void Reflect(engine::Reflector& r);

  virtual void InitSteps() = 0;
  virtual void OnLaunched() = 0;
  // Raises onTutorialFinishedEvent.
  virtual void OnTutorialFinished();
  // True while the tutorial screen asks the next step to wait.
  virtual bool MustWaitToNextStep();

  bool _trace = false;
  engine::Event<> onTutorialFinishedEvent;

  // The index in _phases of the running phase, -1 before the first one.
  int currentPhaseIndex() const { return _currentPhaseIndex; }
  // The index in the running phase of the shown step, -1 for none.
  int currentStepIndex() const { return _currentStep; }

 protected:
  Tutorial();
  void OnEnable() override;
  void Update() override;

  std::vector<TutorialPhase> _phases;

 private:
  void PopPhase();
  void PerformStep(int index);
  void UnperformStep();

  TutorialPhase _currentPhase;
  int _currentPhaseIndex = -1;
  std::deque<TutorialPhase> _phasesQueue;
  int _currentStep = -1;
  float _stepTimer = 0.0f;
};

}  // namespace Tolvan
