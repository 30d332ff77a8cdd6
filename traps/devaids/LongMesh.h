/*
 * Declares the data that the long-mesh tools leave on scene objects, with no behaviour of its own
 * beyond reflection. The configurations derive from LongMesh, while the markers at the end derive
 * straight from Tolvan::EditorBehaviour, so code that looks for LongMesh does not meet them. None
 * of the classes overrides a lifecycle method, so what they do at run time comes from that shared
 * base.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "framework/core/EditorBehaviour.h"

namespace engine {
class Reflector;
}

namespace Tolvan::Blorins::BlorinsWorld {

// Level-building configurations of the editor's long-mesh tools (belts, elevator rails, piston
// paths). Scenes carry them; they remove themselves when the game runs.
class LongMesh : public Tolvan::EditorBehaviour {
  ENGINE_TYPE(LongMesh, Tolvan::EditorBehaviour)
};

class LongMeshPath : public LongMesh {
  ENGINE_TYPE(LongMeshPath, LongMesh)
  static void Reflect(engine::Reflector& r);

  engine::Vector3 colliderOffset{-1.0f, -0.5f, -1.0f};
  // With the default centre below, this size spans -1 to 1 in x and z and -1 to 0 in y, so the top
  // of the box lies at height 0.
  engine::Vector3 colliderSize{2.0f, 1.0f, 2.0f};
  engine::Vector3 colliderCenter{0.0f, -0.5f, 0.0f};
};

class LongMeshConveyorBelt : public LongMeshPath {
  ENGINE_TYPE(LongMeshConveyorBelt, LongMeshPath)
  static void Reflect(engine::Reflector& r);

  // Templates of the first and the last belt piece.
  engine::Ref<engine::SceneObject> startPieceTemplate;
  engine::Ref<engine::SceneObject> endPieceTemplate;
};

class LongMeshElevator : public LongMesh {
  ENGINE_TYPE(LongMeshElevator, LongMesh)
  static void Reflect(engine::Reflector& r);

  // The three transforms start empty and nothing here fills them, so a reader has to test each
  // one.
  engine::Ref<engine::Transform> elevatorPlatform;
  engine::Ref<engine::Transform> elevatorStart;
  engine::Ref<engine::Transform> elevatorEnd;
  bool onStart = false;
};

class TrapConfigLongPiston : public LongMesh {
  ENGINE_TYPE(TrapConfigLongPiston, LongMesh)

  enum class PistonPathType : int32_t { Small = 0, Large = 1 };

  static void Reflect(engine::Reflector& r);

  engine::Ref<engine::Transform> firstPathParent;
  engine::Ref<engine::Transform> secondPathParent;
  // On by default although secondPathParent starts empty, so the flag alone does not prove that a
  // second parent exists.
  bool useSecondPath = true;
  engine::Ref<engine::SceneObject> largePathTemplate;
  engine::Ref<engine::SceneObject> smallPathTemplate;
  // Independent of rotations: nothing in this class ties the two lengths together, so code that
  // pairs them by index has to check both.
  std::vector<PistonPathType> pathTypes;
  std::vector<float> rotations;
};

// Markers of the editor's tools.
class LongMeshPiecesParent : public Tolvan::EditorBehaviour {
  // Carries no fields; its presence on an object is all the information it gives.
  ENGINE_TYPE(LongMeshPiecesParent, Tolvan::EditorBehaviour)
};

class LongMeshPiecesChild : public Tolvan::EditorBehaviour {
  ENGINE_TYPE(LongMeshPiecesChild, Tolvan::EditorBehaviour)
};

class AutoSnapParent : public Tolvan::EditorBehaviour {
  ENGINE_TYPE(AutoSnapParent, Tolvan::EditorBehaviour)
};

class WhiteboxMesh : public Tolvan::EditorBehaviour {
  ENGINE_TYPE(WhiteboxMesh, Tolvan::EditorBehaviour)
};

}  // namespace Tolvan::Blorins::BlorinsWorld
