#pragma once
#include <vector>

namespace engine {

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

// Magnitudes of the spectrum of `samples` (any count of at least 2) after the window, into
// `magnitudes`: bin k covers frequency k × rate / (2 × bin count), from 0 up to the Nyquist
// frequency. There are half as many bins as samples; a full-scale sine gives about half its
// amplitude times the window's mean in its bin. It allocates nothing once `magnitudes` has its
// size; false, leaving `magnitudes` as it was, when there is no spectrum to take.
bool SpectrumMagnitudes(const std::vector<float>& samples, FFTWindow window, std::vector<float>& magnitudes);

// The window's weight at sample i of n.
float WindowWeight(FFTWindow window, int i, int n);

}  // namespace engine
