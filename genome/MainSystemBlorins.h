#pragma once
#include "engine/core/Ref.h"
#include "framework/services/MainSystem.h"
#include "genome/BlorinsEvolver.h"
#include "genome/BlorinsFactory.h"
#include "genome/BlorinsGenerator.h"

namespace Tolvan::Blorins {

// The root service object with the creature modules.
class MainSystemBlorins : public Tolvan::MainSystem {
  ENGINE_TYPE(MainSystemBlorins, Tolvan::MainSystem)

  static void Reflect(engine::Reflector& r);

  // The root viewed as a MainSystemBlorins; empty when the root is of another class.
  static BlorinsFactory* blorinsFactory();
  static BlorinsEvolver* blorinsEvolver();
  static BlorinsGenerator* blorinsGenerator();

  engine::Ref<BlorinsFactory> _blorinsFactory;
  engine::Ref<BlorinsEvolver> _blorinsEvolver;
  engine::Ref<BlorinsGenerator> _blorinsGenerator;
};

namespace BlorinsWorld {
// The game's root object.
class MainSystemBlorinsWorld : public MainSystemBlorins {
  ENGINE_TYPE(MainSystemBlorinsWorld, MainSystemBlorins)
};
}  // namespace BlorinsWorld

}  // namespace Tolvan::Blorins
