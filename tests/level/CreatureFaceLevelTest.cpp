#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ContentLevel.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "genome/AnimationFaceSetter.h"

namespace leveltest {
namespace {

// A creature of a real level and the face state machine on its face mesh.
struct Face {
  BlorinInGame* creature = nullptr;
  engine::Animator* body = nullptr;
  engine::Animator* face = nullptr;
  engine::Renderer* renderer = nullptr;

  bool BodyIn(const char* state) const { return body->GetCurrentAnimatorStateInfo(0).IsName(state); }
  bool FaceIn(const char* state) const { return face->GetCurrentAnimatorStateInfo(0).IsName(state); }
  // The material drawn now: the grid shading swaps it for copies and back.
  engine::Material* material() const { return renderer->material(); }
  glm::vec2 Offset() const { return material()->GetTextureOffset("_MainTex"); }
};

class CreatureFaceLevel : public ContentLevelTest {
 protected:
  static std::vector<Face> Faces() {
    std::vector<Face> faces;
    for (BlorinInGame* b : engine::SceneManager::GetActiveScene()->FindComponents<BlorinInGame>(false)) {
      auto* setter = b->sceneObject()->GetComponentInChildren<AnimationFaceSetter>();
      auto* renderer = setter ? setter->GetComponent<engine::Renderer>() : nullptr;
      if (!renderer || !renderer->material()) continue;
      faces.push_back({b, b->sceneObject()->GetComponentInChildren<engine::Animator>(), setter->GetComponent<engine::Animator>(),
                       renderer});
    }
    return faces;
  }
};

// The creature states change the face: a creature smiles (atlas cell 1) while it comes out of its
// start tube and shows its plain face (cell 0) once it walks; each cell fills the face.
TEST_F(CreatureFaceLevel, ACreatureSmilesOutOfItsTubeAndLooksPlainWhileWalking) {
  Boot();
  ASSERT_TRUE(engine::SceneManager::LoadScene("Move_01"));
  Face first;
  ASSERT_TRUE(RunSecondsUntil(
      [&] {
        for (const Face& f : Faces())
          if (f.BodyIn("AppearPipe") && f.FaceIn("face_happy") && f.Offset() == AnimationFaceSetter::CellOffset(2, 1))
            first = f;
        return first.creature != nullptr;
      },
      20.0f))
      << "no creature smiled out of its tube";
  EXPECT_EQ(first.material()->GetTextureScale("_MainTex"), glm::vec2(0.5f));
  ASSERT_NE(first.material()->mainTexture(), nullptr) << "the creature's own face texture, set by its look";

  const engine::Ref<BlorinInGame> creature(first.creature);
  ASSERT_TRUE(RunSecondsUntil([&] { return !creature || first.BodyIn("walk"); }, 10.0f));
  ASSERT_TRUE(creature);
  engine_.RunFrames(2);
  EXPECT_TRUE(first.FaceIn("face_idle"));
  EXPECT_EQ(first.Offset(), AnimationFaceSetter::CellOffset(2, 0));
}

}  // namespace
}  // namespace leveltest
