/*
 * Turns a text file of player input into events bound to frames. Load splits each line into words,
 * lets a LineReader check them, and files the result in one of two ways: device events become
 * lambdas queued on the shared ScriptedInput, while tap, swipe and spin stay plain records,
 * because the runner can only find their widgets once the frame comes. Install then sets the frame
 * offset and makes that source the one the engine's InputState reads.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Core.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "framework/platform/NativePluginHost.h"

namespace blorins {

namespace {

// The finger that presses and drags UI elements, apart from the script's own touches.
constexpr int kPressFinger = 10;

// Words first to last (exclusive) with single spaces: a scene path may hold spaces.
std::string Join(const std::vector<std::string>& words, size_t first, size_t last) {
  std::string out;
  // Load splits on whitespace, so a run of several spaces in a path comes back as a single one.
  for (size_t i = first; i < last; ++i) out += (i == first ? "" : " ") + words[i];
  return out;
}

// The whole text must be the number: "12" passes, but "12x", " 12", "+12" and an empty text fail,
// since std::from_chars skips no spaces and takes no plus sign. A false answer may still have
// changed value: "12x" leaves 12 in it.
bool ToLong(const std::string& text, long& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ToFloat(const std::string& text, float& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// The centre of the UI element at the scene path, in screen pixels; logs and answers false
// when the active scene has none there.
bool ElementCentre(const std::string& path, glm::vec2& centre) {
  // The active scene's element, else one of those kept across scene loads (the loading screen).
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  engine::SceneObject* object = scene ? scene->Find(path) : nullptr;
  if (!object) object = engine::SceneManager::dontDestroyOnLoadScene()->Find(path);
  auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  // True for a missing object as well as for one without a RectTransform. The callers then leave
  // their shared position empty, which turns the later steps of the same press or drag into
  // nothing.
  if (!rect) {
    engine::Debug::LogWarning("input script: no UI element at '" + path + "'; the press is skipped.");
    return false;
  }
  auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 are opposite each other, so their mean is the middle: (100, 40) and (300, 80)
  // give (200, 60).
  centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
  return true;
}

// Checks the words of one line and keeps the message of the last failed check. The checks index
// words_ without a bounds test, so a caller runs Arity first and chains the others behind it with
// ||, which stops at the first failure.
class LineReader {
 public:
  LineReader(std::vector<std::string> words, int width, int height) : words_(std::move(words)), width_(width), height_(height) {}
  const std::string& error() const { return error_; }
  size_t count() const { return words_.size(); }
  const std::string& word(size_t i) const { return words_[i]; }

  bool Arity(size_t least, size_t most, const char* usage) {
    if (words_.size() >= least && words_.size() <= most) return true;
    return Fail(std::string("expected ") + usage);
  }
  bool Number(size_t i, float& v, const char* what) {
    if (ToFloat(words_[i], v)) return true;
    return Fail(std::string(what) + " must be a number, not '" + words_[i] + "'");
  }
  bool Whole(size_t i, long& v, long low, long high, const char* what) {
    // The bounds are inclusive. v is written before they are tested, so it holds a usable value
    // only when the answer is true.
    if (ToLong(words_[i], v) && v >= low && v <= high) return true;
    return Fail(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                std::to_string(high) + ", not '" + words_[i] + "'");
  }
  bool Point(size_t i, glm::vec2& p) {
    if (!Number(i, p.x, "X") || !Number(i + 1, p.y, "Y")) return false;
    // The far edges count as on the screen: 1280 720 is accepted on a 1280x720 screen, 1281 720 is
    // not.
    if (p.x < 0 || p.y < 0 || p.x > float(width_) || p.y > float(height_))
      return Fail("point " + words_[i] + " " + words_[i + 1] + " is off the " + std::to_string(width_) + "x" +
                  std::to_string(height_) + " screen");
    return true;
  }
  // Answers false in every case, so a check can record its message and fail in one return
  // statement.
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

 private:
  std::vector<std::string> words_;
  int width_, height_;
  std::string error_;
};

}  // namespace

// Made here so that Load, source() and Install can dereference it without a test. Copies of a
// script share this one source and its events.
InputScript::InputScript() : source_(std::make_shared<engine::ScriptedInput>()) {}

bool ParseScreenSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  long w = 0, h = 0;
  // "1280x720" splits at index 4 into "1280" and "720". A missing side is an empty text, which
  // ToLong refuses, and so is a second x, as in "1280x720x2".
  if (x == std::string::npos || !ToLong(text.substr(0, x), w) || !ToLong(text.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > 100000 || h > 100000) return false;
  // Written only after both sides have passed, so a refused text leaves the caller's size as it
  // was.
  width = int(w);
  height = int(h);
  return true;
}

std::optional<InputScript> InputScript::Load(const std::string& path, int screenWidth, int screenHeight,
                                             bool allowTaps, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  InputScript script;
  // The source lives on the heap behind the shared pointer, so it stays in place when the script
  // is moved out to the caller.
  engine::ScriptedInput& source = *script.source_;
  // A fresh InputState, used only to ask which axis names exist, so that a wrong name fails at
  // load and not in the middle of a run.
  const engine::InputState axes;
  std::string text;
  int lineNumber = 0;
  while (std::getline(file, text)) {
    ++lineNumber;
    // The cut comes before the split, so a # ends the line wherever it stands, even inside a scene
    // path.
    if (const size_t hash = text.find('#'); hash != std::string::npos) text.resize(hash);
    std::istringstream split(text);
    std::vector<std::string> words;
    for (std::string w; split >> w;) words.push_back(w);
    if (words.empty()) continue;
    LineReader line(words, screenWidth, screenHeight);
    // Reads line.error() when called, so the failing check or an explicit Fail must come first.
    auto bad = [&] {
      error = path + ":" + std::to_string(lineNumber) + ": " + line.error();
      return std::nullopt;
    };
    long frame = 0;
    // Frame 0 is the moment before the first step, so events start at 1. The upper limit leaves
    // room in a long for the sums below, such as frame + frames + 1.
    if (!line.Whole(0, frame, 1, 100000000, "FRAME")) return bad();
    if (words.size() < 2) {
      line.Fail("FRAME KIND ARGS: a kind after the frame");
      return bad();
    }
    const std::string& kind = words[1];
    if (kind == "tap") {
      long control = 0;
      if (!line.Arity(3, 3, "FRAME tap CONTROL") || !line.Whole(2, control, 0, INT16_MAX, "CONTROL")) return bad();
      // Only the play command sends these records to widgets, so a run of a plain scene refuses
      // them here; swipe and spin do the same.
      if (!allowTaps) {
        line.Fail("tap needs a level: it is for play");
        return bad();
      }
      script.taps_.push_back({frame, int(control)});
    } else if (kind == "swipe") {
      long control = 0, direction = 0;
      if (!line.Arity(4, 4, "FRAME swipe CONTROL DIRECTION") || !line.Whole(2, control, 0, INT16_MAX, "CONTROL") ||
          !line.Whole(3, direction, 0, 3, "DIRECTION"))
        return bad();
      if (!allowTaps) {
        line.Fail("swipe needs a level: it is for play");
        return bad();
      }
      script.swipes_.push_back({frame, int(control), int(direction)});
    } else if (kind == "spin") {
      long control = 0, frames = 0;
      float delta = 0;
      if (!line.Arity(5, 5, "FRAME spin CONTROL DELTA FRAMES") || !line.Whole(2, control, 0, INT16_MAX, "CONTROL") ||
          !line.Number(3, delta, "DELTA") || !line.Whole(4, frames, 1, 100000, "FRAMES"))
        return bad();
      // std::from_chars also reads "inf" and "nan", which Number lets through.
      if (!std::isfinite(delta)) {
        line.Fail("DELTA must be a finite number, not '" + words[3] + "'");
        return bad();
      }
      if (!allowTaps) {
        line.Fail("spin needs a level: it is for play");
        return bad();
      }
      script.spins_.push_back({frame, int(control), delta, frames});
    } else if (kind == "touch") {
      glm::vec2 p;
      long id = 0;
      if (!line.Arity(5, 6, "FRAME touch down|move|up X Y [ID]") || !line.Point(3, p)) return bad();
      // IDs end at 9 to keep the script's touches apart from kPressFinger and from the higher
      // fingers the runner uses for cards and widgets.
      if (words.size() == 6 && !line.Whole(5, id, 0, 9, "ID")) return bad();
      const std::string& phase = words[2];
      const int finger = int(id);
      if (phase == "down")
        source.At(frame, [=](engine::InputState& s) { s.TouchDown(finger, p); });
      else if (phase == "move")
        source.At(frame, [=](engine::InputState& s) { s.TouchMove(finger, p); });
      else if (phase == "up")
        source.At(frame, [=](engine::InputState& s) { s.TouchUp(finger, p); });
      else {
        line.Fail("touch needs down, move or up, not '" + phase + "'");
        return bad();
      }
    } else if (kind == "press") {
      // The upper limit is the line's own length, so a path may have any number of words.
      if (!line.Arity(3, words.size(), "FRAME press PATH")) return bad();
      // Shared by the two events below. The element is looked up when the frame runs, as its scene
      // need not be loaded yet; the release reuses the stored point even if the element has moved
      // since.
      auto at = std::make_shared<std::optional<glm::vec2>>();
      source.At(frame, [path = Join(words, 2, words.size()), at](engine::InputState& s) {
        glm::vec2 centre;
        if (!ElementCentre(path, centre)) return;
        *at = centre;
        s.TouchDown(kPressFinger, centre);
      });
      source.At(frame + 1, [at](engine::InputState& s) {
        if (*at) s.TouchUp(kPressFinger, **at);
      });
    } else if (kind == "drag") {
      float dx = 0, dy = 0;
      long frames = 0;
      // The three numbers are counted from the end because the path may hold spaces. In "40 drag
      // Canvas/My Slider 100 0 10" n is 7, DX is word 4, and words 2 and 3 form the path.
      const size_t n = words.size();
      if (!line.Arity(6, std::max<size_t>(n, 6), "FRAME drag PATH DX DY FRAMES") || !line.Number(n - 3, dx, "DX") ||
          !line.Number(n - 2, dy, "DY") || !line.Whole(n - 1, frames, 1, 100000, "FRAMES"))
        return bad();
      auto from = std::make_shared<std::optional<glm::vec2>>();
      source.At(frame, [path = Join(words, 2, n - 3), from](engine::InputState& s) {
        glm::vec2 centre;
        if (!ElementCentre(path, centre)) return;
        *from = centre;
        s.TouchDown(kPressFinger, centre);
      });
      const glm::vec2 by(dx, dy);
      // One move a frame, each measured from the start point so that no rounding adds up. With
      // frame 40 and FRAMES 10 the finger goes down at 40, moves from 41 to 50, is halfway at 45
      // (t = 0.5) and lifts at 51.
      for (long k = 1; k <= frames; ++k)
        source.At(frame + k, [from, by, t = float(k) / float(frames)](engine::InputState& s) {
          if (*from) s.TouchMove(kPressFinger, **from + by * t);
        });
      source.At(frame + frames + 1, [from, by](engine::InputState& s) {
        if (*from) s.TouchUp(kPressFinger, **from + by);
      });
    } else if (kind == "tilt") {
      glm::vec3 a;
      if (!line.Arity(5, 5, "FRAME tilt X Y Z") || !line.Number(2, a.x, "X") || !line.Number(3, a.y, "Y") ||
          !line.Number(4, a.z, "Z"))
        return bad();
      source.At(frame, [a](engine::InputState& s) { s.SetAcceleration(a); });
    } else if (kind == "shake") {
      if (!line.Arity(2, 2, "FRAME shake")) return bad();
      source.At(frame, [](engine::InputState& s) { s.Shake(); });
      // The event above shakes the device; this record only lets the runner print a line for that
      // frame.
      script.shakes_.push_back(frame);
    } else if (kind == "key") {
      long code = 0;
      if (!line.Arity(4, 4, "FRAME key CODE down|up") || !line.Whole(2, code, 1, engine::KeyCode::kLast, "CODE"))
        return bad();
      const int key = int(code);
      if (words[3] == "down")
        source.At(frame, [key](engine::InputState& s) { s.KeyDown(key); });
      else if (words[3] == "up")
        source.At(frame, [key](engine::InputState& s) { s.KeyUp(key); });
      else {
        line.Fail("key needs down or up, not '" + words[3] + "'");
        return bad();
      }
    } else if (kind == "axis") {
      float value = 0;
      if (!line.Arity(4, 4, "FRAME axis NAME VALUE") || !line.Number(3, value, "VALUE")) return bad();
      if (!axes.HasAxis(words[2])) {
        line.Fail("no input axis named '" + words[2] + "'");
        return bad();
      }
      source.At(frame, [name = words[2], value](engine::InputState& s) { s.SetAxis(name, value); });
    } else if (kind == "permission") {
      if (!line.Arity(4, 4, "FRAME permission NAME yes|no")) return bad();
      if (words[3] != "yes" && words[3] != "no") {
        line.Fail("permission needs yes or no, not '" + words[3] + "'");
        return bad();
      }
      source.At(frame, [name = words[2], grant = words[3] == "yes"](engine::InputState&) {
        namespace native = Tolvan::Platform::Android::NativeFeatures;
        // Only a DesktopPluginHost takes answers; with any other host the cast gives null and the
        // event does nothing.
        if (auto* host = dynamic_cast<native::DesktopPluginHost*>(&native::NativePluginHost::Current()))
          host->AnswerRequests(name, grant);
      });
    } else if (kind == "focus" || kind == "pause") {
      const bool focus = kind == "focus";
      if (!line.Arity(3, 3, focus ? "FRAME focus yes|no" : "FRAME pause yes|no")) return bad();
      if (words[2] != "yes" && words[2] != "no") {
        line.Fail(kind + " needs yes or no, not '" + words[2] + "'");
        return bad();
      }
      source.At(frame, [focus, yes = words[2] == "yes"](engine::InputState&) {
        if (focus)
          engine::Application::ReportFocus(yes);
        else
          engine::Application::ReportPause(yes);
      });
    } else {
      // The list in this message is written by hand, so a new kind needs its name added here too.
      line.Fail("unknown kind '" + kind +
                "' (tap, swipe, spin, touch, press, drag, tilt, shake, key, axis, permission, focus, pause)");
      return bad();
    }
  }
  return script;
}

void InputScript::Install(engine::Engine& engine, long frameOffset) const {
  // Set before the source is handed over. With an offset of 2, the script's frame 1 is the
  // engine's frame 3.
  source_->frameOffset = frameOffset;
  engine.OwnedModule<engine::InputState>().SetSource(source_);
}

}  // namespace blorins
