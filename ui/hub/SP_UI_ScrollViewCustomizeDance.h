#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "genome/BlorinEnums.h"
#include "genome/BlorinMenu.h"
#include "ui/framework/UI_Button.h"
#include "ui/hub/SP_UI_ScrollViewCustomize.h"

namespace engine {
class Reflector;
}  // namespace engine

namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI {

// The dances list: one button per dance of the creature's shape. A pressed dance makes the
// creature dance it, to the dance's song.
class SP_UI_ScrollViewCustomizeDance : public SP_UI_ScrollViewCustomize {
  ENGINE_TYPE(SP_UI_ScrollViewCustomizeDance, SP_UI_ScrollViewCustomize)

 public:
  struct DanceAndName {
    engine::Ref<engine::AnimationClip> animationClip;
    std::string danceName;
    static void Reflect(engine::Reflector& r);
  };
  using DanceList = std::vector<DanceAndName>;

  static void Reflect(engine::Reflector& r);

  // The buttons for the creature's shape, made when the shape changes; the current dance pressed.
  void Fill();
  const DanceList& GetCurrentDanceAnimsList(const BlorinHub* creature) const;
  static int GetCurrentDanceIndex(const BlorinHub* creature, const DanceList& list);
  std::vector<engine::Ref<engine::AnimationClip>> GetDanceAnimationsOfShape(BlorinShape shape) const;
  // An index without a song plays nothing.
  void PlayMusicOfClip(int index);
  void PlayMusicOfClip(const BlorinHub* creature);
  void ChangeDance(BlorinHub* creature, engine::AnimationClip* clip);

  DanceList squareDanceClips;
  DanceList triangleDanceClips;
  DanceList sphereDanceClips;
  std::vector<engine::Ref<engine::AudioClip>> danceAudioClips;

 protected:
  void Awake() override;

 private:
  void OnEntryClicked(Tolvan::UI::UI_Button* entry);

  engine::Ref<engine::SceneObject> buttonTemplate;
  std::array<const DanceList*, 3> allDanceClips{};
  std::vector<engine::Ref<Tolvan::UI::UI_Button>> buttons;
  int builtForShape = -1;
};

}  // namespace Tolvan::Blorins::BlorinsWorld::SinglePlayer::UI
