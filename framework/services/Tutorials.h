#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/services/MainSystemModule.h"
#include "framework/services/Tutorial.h"

namespace Tolvan {

// The tutorial registry module of the root service object: every Tutorial under its object, in
// hierarchy order. A tutorial's index here is its index in the save record's completion flags.
class Tutorials : public MainSystemModule<Tutorials> {
  ENGINE_TYPE(Tutorials, MainSystemModule<Tutorials>)

  void Init() override;
  // True once the list of tutorials exists.
  bool IsInitialized() const override;

  template <class T>
  void LaunchTutorial() {
    LaunchTutorial(T::StaticType());
  }
  void LaunchTutorial(const engine::TypeInfo& type);

  bool IsTutorialActive() const;

  template <class T>
  bool IsTutorialCompleted() {
    return IsTutorialCompleted(T::StaticType());
  }
  bool IsTutorialCompleted(const engine::TypeInfo& type);

  template <class T>
  T* GetTutorial() {
    return static_cast<T*>(GetTutorial(T::StaticType()));
  }
  // The tutorial of exactly this type (subclasses do not match); empty, after an error line, when
  // the registry holds none.
  Tutorial* GetTutorial(const engine::TypeInfo& type);
  template <class T>
  int GetTutorialIdx() {
    return GetTutorialIdx(T::StaticType());
  }
  int GetTutorialIdx(const engine::TypeInfo& type);

  int numTutorials() const;

 protected:
  void OnDestroy() override;

 private:
  void OnActiveTutorialFinished();
  // The current save record's completion flags, grown to numTutorials; empty without a record.
  std::vector<bool>* CompletedFlags();

  std::optional<std::vector<engine::Ref<Tutorial>>> _tutorials;
  engine::Ref<Tutorial> _activeTutorial;
};

}  // namespace Tolvan
