#include "engine/audio/Spectrum.h"

#include <cmath>
#include <cstdlib>
#include <complex>
#include <kiss_fftr.h>
#include <memory>

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;

struct ConfigFree {
  void operator()(kiss_fftr_cfg cfg) const { kiss_fftr_free(cfg); }
};
}  // namespace

float WindowWeight(FFTWindow window, int i, int n) {
  if (n < 2) return 1.0f;
  const double x = double(i) / double(n - 1);
  switch (window) {
    case FFTWindow::Rectangular:
      return 1.0f;
    case FFTWindow::Triangle:
      return float(1.0 - std::fabs(2.0 * x - 1.0));
    case FFTWindow::Hamming:
      return float(0.54 - 0.46 * std::cos(kTwoPi * x));
    case FFTWindow::Hanning:
      return float(0.5 - 0.5 * std::cos(kTwoPi * x));
    case FFTWindow::Blackman:
      return float(0.42 - 0.5 * std::cos(kTwoPi * x) + 0.08 * std::cos(2.0 * kTwoPi * x));
    case FFTWindow::BlackmanHarris:
      return float(0.35875 - 0.48829 * std::cos(kTwoPi * x) + 0.14128 * std::cos(2.0 * kTwoPi * x) -
                   0.01168 * std::cos(3.0 * kTwoPi * x));
  }
  return 1.0f;
}

std::vector<float> SpectrumMagnitudes(const std::vector<float>& samples, FFTWindow window) {
  // kiss_fftr needs an even count.
  const int n = int(samples.size() & ~size_t(1));
  if (n < 2) return {};
  std::unique_ptr<std::remove_pointer_t<kiss_fftr_cfg>, ConfigFree> cfg(kiss_fftr_alloc(n, 0, nullptr, nullptr));
  if (!cfg) return {};
  std::vector<kiss_fft_scalar> in(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) in[size_t(i)] = samples[size_t(i)] * WindowWeight(window, i, n);
  std::vector<kiss_fft_cpx> out(size_t(n / 2 + 1));
  kiss_fftr(cfg.get(), in.data(), out.data());
  std::vector<float> magnitudes(size_t(n / 2));
  for (int k = 0; k < n / 2; ++k)
    magnitudes[size_t(k)] = std::hypot(out[size_t(k)].r, out[size_t(k)].i) / float(n);
  return magnitudes;
}

}  // namespace engine
