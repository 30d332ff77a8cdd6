#include "framework/services/GetAverageAmplitude.h"

#include <algorithm>

ENGINE_REGISTER(GetAverageAmplitude)

namespace {

using G = GetAverageAmplitude;

float Ratio(float value, float highest) { return highest > 0.0f ? value / highest : 0.0f; }

}  // namespace

const GetAverageAmplitude::Value GetAverageAmplitude::kValues[11] = {
    {&G::_AmplitudeL, &G::_amplitudeBufferL, &G::_AmplitudeHighestL, 0, 1},
    {&G::_AmplitudeM, &G::_amplitudeBufferM, &G::_AmplitudeHighestM, 2, 4},
    {&G::_AmplitudeH, &G::_amplitudeBufferH, &G::_AmplitudeHighestH, 5, 7},
    {&G::_Amplitude1, &G::_amplitudeBuffer1, &G::_AmplitudeHighest1, 0, 0},
    {&G::_Amplitude2, &G::_amplitudeBuffer2, &G::_AmplitudeHighest2, 1, 1},
    {&G::_Amplitude3, &G::_amplitudeBuffer3, &G::_AmplitudeHighest3, 2, 2},
    {&G::_Amplitude4, &G::_amplitudeBuffer4, &G::_AmplitudeHighest4, 3, 3},
    {&G::_Amplitude5, &G::_amplitudeBuffer5, &G::_AmplitudeHighest5, 4, 4},
    {&G::_Amplitude6, &G::_amplitudeBuffer6, &G::_AmplitudeHighest6, 5, 5},
    {&G::_Amplitude7, &G::_amplitudeBuffer7, &G::_AmplitudeHighest7, 6, 6},
    {&G::_Amplitude8, &G::_amplitudeBuffer8, &G::_AmplitudeHighest8, 7, 7},
};

void GetAverageAmplitude::FrequencyBands(const std::vector<float>& left, const std::vector<float>& right,
                                         std::vector<float>& bands) {
  bands.assign(kBands, 0.0f);
  size_t k = 0;
  for (int i = 0; i < kBands; ++i) {
    // The last band also takes the two samples left over.
    const size_t count = size_t(1) << (i + 1);
    const size_t end = i == kBands - 1 ? size_t(kSamples) : k + count;
    float sum = 0.0f;
    for (; k < end; ++k) {
      const float l = k < left.size() ? left[k] : 0.0f;
      const float r = k < right.size() ? right[k] : 0.0f;
      sum += (l + r) * float(k + 1);
    }
    bands[size_t(i)] = 10.0f * sum / float(k);
  }
}

void GetAverageAmplitude::Analyse() {
  FrequencyBands(_samplesLeft, _samplesRight, _freqBand);
  for (size_t i = 0; i < size_t(kBands); ++i) {
    if (_freqBand[i] > _bandBuffer[i]) {
      _bandBuffer[i] = _freqBand[i];
      _bufferDecrease[i] = 0.005f;
    } else if (_freqBand[i] < _bandBuffer[i]) {
      // The growing step would carry a silent band's slow level far below zero within a second:
      // it falls to the band's level and no further.
      _bandBuffer[i] = std::max(_bandBuffer[i] - _bufferDecrease[i], _freqBand[i]);
      _bufferDecrease[i] *= 1.2f;
    }
    if (_freqBand[i] > _freqBandHighest[i]) _freqBandHighest[i] = _freqBand[i];
    _audioBand[i] = Ratio(_freqBand[i], _freqBandHighest[i]);
    _audioBandBuffer[i] = Ratio(_bandBuffer[i], _freqBandHighest[i]);
  }
  for (const Value& v : kValues) {
    float a = 0.0f, b = 0.0f;
    for (int i = v.firstBand; i <= v.lastBand; ++i) {
      a += _audioBand[size_t(i)];
      b += _audioBandBuffer[size_t(i)];
    }
    if (a > this->*v.highest) this->*v.highest = a;
    this->*v.direct = Ratio(a, this->*v.highest);
    this->*v.slow = Ratio(b, this->*v.highest);
  }
}

void GetAverageAmplitude::Update() {
  if (_audioSource) _audioSource->GetSpectrumData(_samplesLeft, _samplesRight, engine::FFTWindow::Blackman);
  Analyse();
}
