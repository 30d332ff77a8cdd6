/*
 * Builds a button for each dance of the creature's shape and applies the dance whose button is
 * pressed. Fill chooses the list by shape, rebuilds the buttons when the shape differs from the
 * last build, and presses the current dance. A press reaches OnEntryClicked and then ChangeDance,
 * which stores the clip in the creature's skin, starts the animation and plays the song. Dances,
 * buttons and songs are matched by position, so their orders must agree.
 */
#include "ui/hub/SP_UI_ScrollViewCustomizeDance.h"

#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Reflector.h"
#include "engine/ui/ScrollRect.h"
#include "framework/services/AudioManager.h"
#include "framework/services/HashBlorins.h"
#include "framework/services/MainSystem.h"
#include "ui/hub/SP_HubBlorins.h"

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

void SP_UI_ScrollViewCustomizeDance::DanceAndName::Reflect(engine::Reflector& r) {
  r.Field("animationClip", &DanceAndName::animationClip);
  r.Field("danceName", &DanceAndName::danceName);
}

void SP_UI_ScrollViewCustomizeDance::Reflect(engine::Reflector& r) {
  SP_UI_ScrollViewCustomize::Reflect(r);
  r.Field("buttonTemplate", &SP_UI_ScrollViewCustomizeDance::buttonTemplate);
  r.Field("squareDanceClips", &SP_UI_ScrollViewCustomizeDance::squareDanceClips);
  r.Field("triangleDanceClips", &SP_UI_ScrollViewCustomizeDance::triangleDanceClips);
  r.Field("sphereDanceClips", &SP_UI_ScrollViewCustomizeDance::sphereDanceClips);
  r.Field("danceAudioClips", &SP_UI_ScrollViewCustomizeDance::danceAudioClips);
}

void SP_UI_ScrollViewCustomizeDance::Awake() {
  SP_UI_ScrollViewCustomize::Awake();
  // Indexed by the numeric value of BlorinShape, so this order must follow the enum. The pointers
  // refer to members of this object and see later changes to the lists.
  allDanceClips = {&squareDanceClips, &triangleDanceClips, &sphereDanceClips};
}

const SP_UI_ScrollViewCustomizeDance::DanceList& SP_UI_ScrollViewCustomizeDance::GetCurrentDanceAnimsList(
    const BlorinHub* creature) const {
  const ProceduralBase* look = SP_HubBlorins::Creature(creature);
  const auto shape = size_t(look ? look->shape() : BlorinShape::Square);
  // A creature without a look counts as square. The square list also serves a shape outside the
  // table, and calls made before Awake has filled it.
  return shape < allDanceClips.size() && allDanceClips[shape] ? *allDanceClips[shape] : squareDanceClips;
}

// Gives the position of the creature's current dance in the list, or -1 if there is no look or no
// match.
int SP_UI_ScrollViewCustomizeDance::GetCurrentDanceIndex(const BlorinHub* creature, const DanceList& list) {
  const ProceduralBase* look = SP_HubBlorins::Creature(creature);
  if (!look) return -1;
  // Entries without a clip are passed over, so a creature with no dance set does not match an
  // empty entry.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].animationClip && list[i].animationClip == look->_skin.danceAnimClipOverride) return int(i);
  return -1;
}

// Unlike GetCurrentDanceAnimsList there is no square fallback: a shape outside the table gives an
// empty result. Empty clips are kept, so positions still match the source list.
std::vector<engine::Ref<engine::AnimationClip>> SP_UI_ScrollViewCustomizeDance::GetDanceAnimationsOfShape(
    BlorinShape shape) const {
  std::vector<engine::Ref<engine::AnimationClip>> clips;
  const auto i = size_t(shape);
  if (i < allDanceClips.size() && allDanceClips[i])
    for (const DanceAndName& dance : *allDanceClips[i]) clips.push_back(dance.animationClip);
  return clips;
}

// The songs are shared by position across shapes: the dance at index 2 has the same song in each
// shape's list.
void SP_UI_ScrollViewCustomizeDance::PlayMusicOfClip(int index) {
  if (index < 0 || index >= int(danceAudioClips.size()) || !danceAudioClips[size_t(index)]) return;
  engine::AudioClip* song = danceAudioClips[size_t(index)].get();
  AudioManager* audio = MainSystem::audioManager();
  // A song that is already playing is not started over.
  if (audio && !audio->IsPlayingMusicClip(song)) audio->PlayMusic(song, -1.0f, true, 0.0f, false);
}

void SP_UI_ScrollViewCustomizeDance::PlayMusicOfClip(const BlorinHub* creature) {
  // A creature with no known dance gives -1, which the overload above turns away.
  PlayMusicOfClip(GetCurrentDanceIndex(creature, GetCurrentDanceAnimsList(creature)));
}

// The chosen dance becomes the creature's own for this visit; the save keeps no dance.
void SP_UI_ScrollViewCustomizeDance::ChangeDance(BlorinHub* creature, engine::AnimationClip* clip) {
  ProceduralBase* look = SP_HubBlorins::Creature(creature);
  if (!look || !clip) return;
  // Must be stored before the music call at the end, which finds the song by looking this clip up
  // in the list.
  look->_skin.danceAnimClipOverride = clip;
  // Without an animator or controller the dance is still stored and its song still played.
  if (engine::Animator* body = look->_bodyAnimator.get(); body && body->controller()) {
    body->SetBool(HashBlorins::_hashDance, true);
    body->Play("dance");
  }
  PlayMusicOfClip(creature);
}

void SP_UI_ScrollViewCustomizeDance::Fill() {
  const ProceduralBase* look = SP_HubBlorins::Creature(blorin.get());
  const int shape = int(look ? look->shape() : BlorinShape::Square);
  engine::ScrollRect* rect = scrollRect();
  engine::Transform* content = rect && rect->content ? rect->content->transform() : nullptr;
  // Returns before builtForShape is changed, so a later call can still build the list once the
  // parts are there.
  if (!content || !buttonTemplate || !scrollButtonGroup) return;
  // builtForShape starts at -1, which no real shape equals, so the first call builds.
  if (shape != builtForShape) {
    builtForShape = shape;
    for (auto& button : buttons)
      if (button) engine::Object::DestroyImmediate(button->sceneObject());
    buttons.clear();
    for (const DanceAndName& dance : GetCurrentDanceAnimsList(blorin.get())) {
      engine::SceneObject* object = engine::Instantiate(buttonTemplate.get(), content);
      auto* button = object ? object->GetComponent<Tolvan::UI::UI_Button>() : nullptr;
      if (!button) continue;
      object->SetName(dance.danceName);
      button->SetContentText(dance.danceName);
      button->onClickEvent.Add(this, &SP_UI_ScrollViewCustomizeDance::OnEntryClicked);
      buttons.emplace_back(button);
    }
    scrollButtonGroup->RefreshButtons();
  }
  const int current = GetCurrentDanceIndex(blorin.get(), GetCurrentDanceAnimsList(blorin.get()));
  // The dance's position doubles as the button's position in the group; with no current dance the
  // group's selection is left alone.
  if (current >= 0) scrollButtonGroup->SetActiveButtonAndContent(current, false);
}

// Pairs the pressed button with the dance at the same position. The list is looked up from the
// current creature, so Fill must have run since the creature's shape changed, or the positions
// belong to another list.
void SP_UI_ScrollViewCustomizeDance::OnEntryClicked(Tolvan::UI::UI_Button* entry) {
  const DanceList& dances = GetCurrentDanceAnimsList(blorin.get());
  for (size_t i = 0; i < buttons.size() && i < dances.size(); ++i)
    if (buttons[i].get() == entry) ChangeDance(blorin.get(), dances[i].animationClip.get());
}

ENGINE_REGISTER(SP_UI_ScrollViewCustomizeDance)

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
