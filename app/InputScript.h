#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class ScriptedInput;
}  // namespace engine

namespace blorins {

// The player's input for a run, one event a line: "FRAME KIND ARGS", blank lines and "#"
// comments allowed. Kinds:
//   tap CONTROL                 (play) the control's widget pressed at FRAME, let go at the next
//   swipe CONTROL DIRECTION     (play) the control's swipe pad swiped to DIRECTION (0 to 3)
//   spin CONTROL DELTA FRAMES   (play) the control's speed slider held for FRAMES frames, turned by
//                               DELTA each frame, then let go
//   touch down|move|up X Y [ID] a finger at screen pixel X Y (from the bottom left), ID 0 unless given
//   press PATH                  a finger down at the centre of the UI element at the scene path
//                               (which may hold spaces), up in the next frame
//   drag PATH DX DY FRAMES      from the element's centre, DX DY pixels over FRAMES frames, then up
//   tilt X Y Z                  the device's resting acceleration, in g
//   shake                       a shake: a few frames of jolts
//   key CODE down|up            a key or pad button by the engine's key code
//   axis NAME VALUE             a named input axis
//   permission NAME yes|no      the player's answer to the permission's dialog, open or to come
//   focus yes|no                the app regains or loses the focus (told from the next frame on)
//   pause yes|no                the app is paused (sent to the background) or resumed
class InputScript {
 public:
  struct Tap {
    long frame;
    int control;
  };
  struct Swipe {
    long frame;
    int control;
    int direction;
  };
  // Held from `frame` for `frames` frames, let go in the frame after.
  struct Spin {
    long frame;
    int control;
    float delta;
    long frames;
  };

  // No events yet.
  InputScript();

  // Reads the file; nothing, with error "FILE:LINE: what is wrong", on the first bad line.
  static std::optional<InputScript> Load(const std::string& path, int screenWidth, int screenHeight, bool allowTaps,
                                         std::string& error);

  const std::vector<Tap>& taps() const { return taps_; }
  const std::vector<Swipe>& swipes() const { return swipes_; }
  const std::vector<Spin>& spins() const { return spins_; }
  // The frames of the device's shakes.
  const std::vector<long>& shakes() const { return shakes_; }
  // Feeds the device from the engine's next frame on; `frameOffset` is the engine frame that
  // counts as the script's frame 0.
  void Install(engine::Engine& engine, long frameOffset) const;
  // The device events of the run by script frame; the runner adds the fingers that play the
  // trap widgets.
  engine::ScriptedInput& source() const { return *source_; }

 private:
  std::shared_ptr<engine::ScriptedInput> source_;
  std::vector<Tap> taps_;
  std::vector<Swipe> swipes_;
  std::vector<Spin> spins_;
  std::vector<long> shakes_;
};

// "WxH" with both at least 1; false when the text is not that.
bool ParseScreenSize(const std::string& text, int& width, int& height);

}  // namespace blorins
