/*
 * Gives static access to the creature modules held by the root service object, so callers need no
 * reference to the root.
 */
#include "genome/MainSystemBlorins.h"

#include "engine/data/Reflector.h"

namespace Tolvan::Blorins {

namespace {
// Looked up and cast on every call, so nothing is cached; null when the root is absent or of
// another class, which the accessors turn into a null module.
MainSystemBlorins* Root() { return dynamic_cast<MainSystemBlorins*>(MainSystem::GetMainSystem()); }
}  // namespace

void MainSystemBlorins::Reflect(engine::Reflector& r) {
  // This Reflect hides the base's, so the base's must be called by name.
  MainSystem::Reflect(r);
  r.Field("_blorinsFactory", &MainSystemBlorins::_blorinsFactory);
  r.Field("_blorinsEvolver", &MainSystemBlorins::_blorinsEvolver);
  r.Field("_blorinsGenerator", &MainSystemBlorins::_blorinsGenerator);
}

BlorinsFactory* MainSystemBlorins::blorinsFactory() {
  auto* root = Root();
  return root ? root->_blorinsFactory.get() : nullptr;
}
BlorinsEvolver* MainSystemBlorins::blorinsEvolver() {
  auto* root = Root();
  return root ? root->_blorinsEvolver.get() : nullptr;
}
BlorinsGenerator* MainSystemBlorins::blorinsGenerator() {
  auto* root = Root();
  return root ? root->_blorinsGenerator.get() : nullptr;
}

ENGINE_REGISTER(MainSystemBlorins)
namespace BlorinsWorld {
ENGINE_REGISTER(MainSystemBlorinsWorld)
}

}  // namespace Tolvan::Blorins
