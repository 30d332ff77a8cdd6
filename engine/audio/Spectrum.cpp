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

namespace {

// The transform set-up, the window's weights and the working buffers for one size and window,
// made once: a spectrum is asked for every frame, and building them costs more than the transform.
struct Plan {
  int n = 0;
  FFTWindow window = FFTWindow::Rectangular;
  std::unique_ptr<std::remove_pointer_t<kiss_fftr_cfg>, ConfigFree> cfg;
  std::vector<kiss_fft_scalar> weights;
  std::vector<kiss_fft_scalar> in;
  std::vector<kiss_fft_cpx> out;
};

Plan* PlanFor(int n, FFTWindow window) {
  thread_local std::vector<Plan> plans;
  for (Plan& p : plans)
    if (p.n == n && p.window == window) return &p;
  Plan p;
  p.n = n;
  p.window = window;
  p.cfg.reset(kiss_fftr_alloc(n, 0, nullptr, nullptr));
  if (!p.cfg) return nullptr;
  p.weights.resize(size_t(n));
  for (int i = 0; i < n; ++i) p.weights[size_t(i)] = WindowWeight(window, i, n);
  p.in.resize(size_t(n));
  p.out.resize(size_t(n / 2 + 1));
  plans.push_back(std::move(p));
  return &plans.back();
}

}  // namespace

bool SpectrumMagnitudes(const std::vector<float>& samples, FFTWindow window, std::vector<float>& magnitudes) {
  // kiss_fftr needs an even count.
  const int n = int(samples.size() & ~size_t(1));
  if (n < 2) return false;
  Plan* plan = PlanFor(n, window);
  if (!plan) return false;
  for (int i = 0; i < n; ++i) plan->in[size_t(i)] = samples[size_t(i)] * plan->weights[size_t(i)];
  kiss_fftr(plan->cfg.get(), plan->in.data(), plan->out.data());
  magnitudes.resize(size_t(n / 2));
  for (int k = 0; k < n / 2; ++k)
    magnitudes[size_t(k)] = std::hypot(plan->out[size_t(k)].r, plan->out[size_t(k)].i) / float(n);
  return true;
}

}  // namespace engine
