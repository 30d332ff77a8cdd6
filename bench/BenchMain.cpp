#include <benchmark/benchmark.h>

// Every type the benchmark links is registered before it loads data.
extern "C" void blorins_register_linked_types();

int main(int argc, char** argv) {
  blorins_register_linked_types();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
