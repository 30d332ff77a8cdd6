#pragma once
#include <vector>

namespace engine {

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

// Magnitudes of the spectrum of `samples` (any count of at least 2) after the window: bin k of
// the result covers frequency k × rate / (2 × result size), from 0 up to the Nyquist frequency.
// The result has half as many bins as there are samples; a full-scale sine gives about half
// its amplitude times the window's mean in its bin.
std::vector<float> SpectrumMagnitudes(const std::vector<float>& samples, FFTWindow window);

// The window's weight at sample i of n.
float WindowWeight(FFTWindow window, int i, int n);

}  // namespace engine
