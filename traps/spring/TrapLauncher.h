#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "traps/base/Trap.h"
#include "traps/spring/LauncherVertex.h"

namespace Tolvan::Blorins::BlorinsWorld {

class CharacterCountingTrigger;

// The base of the traps that throw every creature standing on them in a ballistic arc to a
// landing target ahead in its walking direction, as high as the compression allows.
class TrapLauncher : public Trap {
  ENGINE_TYPE(TrapLauncher, Trap)

  static void Reflect(engine::Reflector& r);

  // Throws every creature on the launcher; nothing below the minimum compression.
  virtual void Launch();
  // The highest target within 45 degrees of planarDirection and below maxHeight, else the last
  // default target within 45 degrees; none when neither qualifies.
  LauncherVertex* GetBestVertex(float maxHeight, const engine::Vector3& planarDirection, Character* character);

  float normalizedCompression() const { return _normalizedCompression; }

  // At full compression the vertical launch speed is sqrt(K / mass).
  float K = 1.0f;
  // Parent of every landing target.
  engine::Ref<engine::Transform> vertexTransforms;
  // Fallback targets, one or more per walking direction.
  std::vector<engine::Ref<LauncherVertex>> defaultVertices;
  std::vector<engine::Ref<LauncherVertex>> allVertices;
  // A release below it launches nothing.
  float minCompression = 0.2f;
  // The greatest offset among the targets, at least 0.
  float highestVertexHight = 0.0f;
  // The creatures on the launcher.
  engine::Ref<CharacterCountingTrigger> charaterCounting;

 protected:
  // Collects the targets below vertexTransforms.
  void Awake() override;

  // Of the current pull, 0 to 1.
  float _normalizedCompression = 0.0f;

 private:
  void Throw(Character* character, float compression);
};

}  // namespace Tolvan::Blorins::BlorinsWorld
