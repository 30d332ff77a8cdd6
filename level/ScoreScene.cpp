/*
 * Fills a result scene with creature models. Show asks the derived class for the skins, has
 * PrepareBlorinSlots stand one model in each place of the chosen layout, and then activates the
 * scene object.
 */
#include "level/ScoreScene.h"

#include "engine/data/Reflector.h"
#include "engine/render/Camera.h"
#include "genome/BlorinsGenerator.h"
#include "progress/World.h"
#include "level/ScoreUIBase.h"

namespace Tolvan::Blorins::BlorinsWorld {

ScoreScene::ScoreScene() = default;
ScoreScene::~ScoreScene() = default;

void ScoreScene::Reflect(engine::Reflector& r) {
  r.Field("blorinsGenerator", &ScoreScene::blorinsGenerator);
  r.Field("blorinsSlots2Players", &ScoreScene::blorinsSlots2Players);
  r.Field("blorinsSlots3Players", &ScoreScene::blorinsSlots3Players);
  r.Field("blorinsSlots4Players", &ScoreScene::blorinsSlots4Players);
  r.Field("world", &ScoreScene::world);
  r.Field("scoreUI", &ScoreScene::scoreUI);
  r.Field("uiCamera", &ScoreScene::uiCamera);
  r.Field("test", &ScoreScene::test);
}

void ScoreScene::Show() {
  PrepareBlorinSlots(GetBlorinSkins());
  sceneObject()->SetActive(true);
}

void ScoreScene::PrepareBlorinSlots(const std::vector<BlorinSkin>& skins) {
  const int front = GetNumFrontSlots();
  // Counts of 2 and 3 have their own layout and any other count, such as 1 or 4, takes the
  // four-player one.
  auto& layout = front == 3 ? blorinsSlots3Players : front == 2 ? blorinsSlots2Players : blorinsSlots4Players;
  for (auto* candidate : {&blorinsSlots2Players, &blorinsSlots3Players, &blorinsSlots4Players}) {
    // A layout is switched through the parent of its first place, so the places of one layout need
    // a common parent of their own.
    if (candidate->empty() || !candidate->front()) continue;
    if (engine::Transform* parent = candidate->front()->parent()) parent->sceneObject()->SetActive(candidate == &layout);
  }
  // Clears the first child of each place, such as a placeholder, before the new model moves in.
  for (auto& place : layout)
    if (place && place->childCount() > 0) engine::Object::Destroy(place->GetChild(0)->sceneObject());
  // The shorter list sets the limit: 4 places and 3 skins fill places 0 to 2.
  for (size_t index = 0; index < layout.size() && index < skins.size(); ++index) {
    engine::Transform* place = layout[index].get();
    engine::SceneObject* model = CreateProceduralBlorin(skins[index], static_cast<int>(index));
    if (!place || !model) continue;
    engine::Transform* t = model->transform();
    t->SetParent(place, false);
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(glm::vec3(1.0f));
    blorins.emplace_back(model);
  }
}

}  // namespace Tolvan::Blorins::BlorinsWorld
