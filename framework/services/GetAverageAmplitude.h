#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Reduces a music channel's spectrum to eight bands and three band groups every frame, each
// relative to the loudest level seen so far. A value whose maximum is still 0 (silence so far)
// reads 0, never a quotient of zeros.
class GetAverageAmplitude : public engine::Behaviour {
  ENGINE_TYPE(GetAverageAmplitude, engine::Behaviour)

 public:
  static constexpr int kSamples = 512;
  static constexpr int kBands = 8;

  // Bands 0..7, by their upper sample count: 2, 6, 14, 30, 62, 126, 254, 512.
  static void FrequencyBands(const std::vector<float>& left, const std::vector<float>& right, std::vector<float>& bands);
  // Runs every step after the spectrum is read; public so that a synthetic spectrum can be fed.
  void Analyse();

  engine::Ref<engine::AudioSource> _audioSource;
  std::vector<float> _samplesLeft = std::vector<float>(kSamples, 0.0f);
  std::vector<float> _samplesRight = std::vector<float>(kSamples, 0.0f);
  std::vector<float> _freqBand = std::vector<float>(kBands, 0.0f);
  std::vector<float> _bandBuffer = std::vector<float>(kBands, 0.0f);
  std::vector<float> _bufferDecrease = std::vector<float>(kBands, 0.0f);
  std::vector<float> _freqBandHighest = std::vector<float>(kBands, 0.0f);
  std::vector<float> _audioBand = std::vector<float>(kBands, 0.0f);
  std::vector<float> _audioBandBuffer = std::vector<float>(kBands, 0.0f);

  float _AmplitudeL = 0, _AmplitudeM = 0, _AmplitudeH = 0;
  float _amplitudeBufferL = 0, _amplitudeBufferM = 0, _amplitudeBufferH = 0;
  float _Amplitude1 = 0, _Amplitude2 = 0, _Amplitude3 = 0, _Amplitude4 = 0;
  float _Amplitude5 = 0, _Amplitude6 = 0, _Amplitude7 = 0, _Amplitude8 = 0;
  float _amplitudeBuffer1 = 0, _amplitudeBuffer2 = 0, _amplitudeBuffer3 = 0, _amplitudeBuffer4 = 0;
  float _amplitudeBuffer5 = 0, _amplitudeBuffer6 = 0, _amplitudeBuffer7 = 0, _amplitudeBuffer8 = 0;
  float _AmplitudeHighestL = 0, _AmplitudeHighestM = 0, _AmplitudeHighestH = 0;
  float _AmplitudeHighest1 = 0, _AmplitudeHighest2 = 0, _AmplitudeHighest3 = 0, _AmplitudeHighest4 = 0;
  float _AmplitudeHighest5 = 0, _AmplitudeHighest6 = 0, _AmplitudeHighest7 = 0, _AmplitudeHighest8 = 0;

  // The eleven values in the order L, M, H, 1..8: direct, slow, running maximum; and their bands.
  struct Value {
    float GetAverageAmplitude::*direct;
    float GetAverageAmplitude::*slow;
    float GetAverageAmplitude::*highest;
    int firstBand;
    int lastBand;
  };
  static const Value kValues[11];

 protected:
  void Update() override;
};
