#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "level/ItemEnums.h"

namespace engine {
class Scene;
}

namespace Tolvan::Blorins::BlorinsWorld {
class ItemSpawnerBase;
}  // namespace Tolvan::Blorins::BlorinsWorld

namespace blorins {

// The level's items for the runner's event lines: each item spawned, caught and used, what the
// power-ups and the parasite did, and the seeds for the closing summary.
class ItemReporter {
 public:
  using Line = std::function<void(const std::string&)>;

  explicit ItemReporter(Line line);
  ~ItemReporter();
  ItemReporter(const ItemReporter&) = delete;
  ItemReporter& operator=(const ItemReporter&) = delete;

  // Spawners show their items inside their own steps; one look a frame tells each new one.
  void AfterFrame();
  // "seeds: rescued=R/T in save=S unlockable=WORLDS" once the level's result was saved.
  static std::string Summary();

 private:
  struct Watched {
    engine::Ref<Tolvan::Blorins::BlorinsWorld::ItemSpawnerBase> spawner;
    Tolvan::Blorins::BlorinsWorld::ItemState last;
  };

  Line line_;
  const engine::Scene* scene_ = nullptr;
  std::vector<Watched> spawners_;
};

}  // namespace blorins
