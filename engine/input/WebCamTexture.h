#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

struct WebCamDevice {
  std::string name;
  bool isFrontFacing = false;
};

// A camera of the device as a texture. No camera is attached here: while playing, every frame's
// picture is a generated test pattern (colour bars that scroll with the frame count).
class WebCamTexture : public Asset {
 public:
  ENGINE_TYPE(WebCamTexture, Asset)
  static const std::vector<WebCamDevice>& devices();

  WebCamTexture(std::string deviceName = "", int requestedWidth = 640, int requestedHeight = 480);

  void Play() { state_ = State::Playing; }
  void Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
  }
  void Stop() { state_ = State::Stopped; }
  bool isPlaying() const { return state_ == State::Playing; }
  const std::string& deviceName() const { return deviceName_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The picture in RGBA bytes, rows from the bottom; refreshed while playing.
  const std::vector<uint8_t>& GetPixels32();

 private:
  enum class State { Stopped, Playing, Paused };
  State state_ = State::Stopped;
  std::string deviceName_;
  int width_, height_;
  long drawnFrame_ = -1;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
