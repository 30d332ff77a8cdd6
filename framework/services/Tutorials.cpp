#include "framework/services/Tutorials.h"

#include "framework/core/HDebug.h"
#include "framework/platform/PlatformManager.h"
#include "framework/platform/TutorialGate.h"

namespace Tolvan {

void Tutorials::Init() {
  std::vector<engine::Ref<Tutorial>> found;
  for (Tutorial* tutorial : GetComponentsInChildren<Tutorial>(true)) found.emplace_back(tutorial);
  _tutorials = std::move(found);
  for (const auto& tutorial : *_tutorials) {
    tutorial->InitSteps();
    tutorial->sceneObject()->SetActive(false);
  }
  // The save manager writes nothing while a tutorial runs.
  Platform::TutorialGate::Install(
      [self = engine::Ref<Tutorials>(this)] { return self && self->IsTutorialActive(); });
}

bool Tutorials::IsInitialized() const { return _tutorials.has_value(); }

void Tutorials::OnDestroy() {
  MainSystemModule<Tutorials>::OnDestroy();
  if (_tutorials) Platform::TutorialGate::Install({});
}

void Tutorials::LaunchTutorial(const engine::TypeInfo& type) {
  InitIfNeeded();
  if (IsTutorialActive()) return;
  Tutorial* tutorial = GetTutorial(type);
  if (tutorial == nullptr) return;
  // Taken out first, so a tutorial launched again still reports its finish once.
  tutorial->onTutorialFinishedEvent.Remove(this, &Tutorials::OnActiveTutorialFinished);
  tutorial->onTutorialFinishedEvent.Add(this, &Tutorials::OnActiveTutorialFinished);
  tutorial->sceneObject()->SetActive(true);
  _activeTutorial = tutorial;
}

bool Tutorials::IsTutorialActive() const { return static_cast<bool>(_activeTutorial); }

bool Tutorials::IsTutorialCompleted(const engine::TypeInfo& type) {
  const int index = GetTutorialIdx(type);
  if (index < 0) return false;
  const std::vector<bool>* flags = CompletedFlags();
  return flags != nullptr && (*flags)[static_cast<std::size_t>(index)];
}

Tutorial* Tutorials::GetTutorial(const engine::TypeInfo& type) {
  const int index = GetTutorialIdx(type);
  return index < 0 ? nullptr : (*_tutorials)[static_cast<std::size_t>(index)].get();
}

int Tutorials::GetTutorialIdx(const engine::TypeInfo& type) {
  InitIfNeeded();
  for (std::size_t i = 0; i < _tutorials->size(); ++i) {
    const Tutorial* tutorial = (*_tutorials)[i].get();
    if (tutorial != nullptr && &tutorial->GetType() == &type) return static_cast<int>(i);
  }
  HDebug::LogErrorWithClassFuncionHeader("Tutorial of type " + type.shortName + " not found");
  return -1;
}

int Tutorials::numTutorials() const { return _tutorials ? static_cast<int>(_tutorials->size()) : 0; }

void Tutorials::OnActiveTutorialFinished() {
  Tutorial* finished = _activeTutorial.get();
  if (finished == nullptr) return;
  finished->sceneObject()->SetActive(false);
  const int index = GetTutorialIdx(finished->GetType());
  _activeTutorial = nullptr;
  if (std::vector<bool>* flags = CompletedFlags(); flags != nullptr && index >= 0)
    (*flags)[static_cast<std::size_t>(index)] = true;
  Platform::PlatformManager* front = Platform::PlatformManager::instance.get();
  if (Platform::ISaveManager* saveManager = front ? front->SaveManager() : nullptr) saveManager->AutoSave(false);
}

std::vector<bool>* Tutorials::CompletedFlags() {
  Platform::PlatformManager* front = Platform::PlatformManager::instance.get();
  Platform::ISaveHandler* handler = front ? front->CurrentSaveHandler() : nullptr;
  std::vector<bool>* flags = handler ? handler->TutorialsCompleted() : nullptr;
  // A record written before a tutorial was added holds fewer flags.
  if (flags != nullptr && flags->size() < static_cast<std::size_t>(numTutorials()))
    flags->resize(static_cast<std::size_t>(numTutorials()), false);
  return flags;
}

ENGINE_REGISTER(Tutorials)

}  // namespace Tolvan
