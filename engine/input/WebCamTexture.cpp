#include "engine/input/WebCamTexture.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

const std::vector<WebCamDevice>& WebCamTexture::devices() {
  static const std::vector<WebCamDevice> list = {{"Front Camera", true}, {"Back Camera", false}};
  return list;
}

WebCamTexture::WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight)
    : deviceName_(deviceName.empty() ? devices().front().name : std::move(deviceName)),
      width_(std::max(1, requestedWidth)),
      height_(std::max(1, requestedHeight)),
      pixels_(size_t(width_) * size_t(height_) * 4, 0) {
  SetIdentity("", deviceName_);
}

const std::vector<uint8_t>& WebCamTexture::GetPixels32() {
  const long frame = Time::frameCount();
  if (state_ != State::Playing || frame == drawnFrame_) return pixels_;
  drawnFrame_ = frame;
  static const uint8_t bars[8][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                     {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const int bar = int(((long(x) + frame) % width_) * 8 / width_);
      uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
      p[0] = bars[bar][0];
      p[1] = bars[bar][1];
      p[2] = bars[bar][2];
      p[3] = 255;
    }
  return pixels_;
}

}  // namespace engine
