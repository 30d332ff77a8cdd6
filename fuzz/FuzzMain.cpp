// A libFuzzer program for the reader named by BLORINS_FUZZ_TARGET.
#include <cstdio>
#include <cstdlib>

#include "fuzz/entries/FuzzTargets.h"

extern "C" void blorins_register_linked_types();

namespace {
const blorins::fuzz::FuzzTarget* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  blorins_register_linked_types();
  target = blorins::fuzz::FindFuzzTarget(BLORINS_FUZZ_TARGET);
  if (!target) {
    std::fprintf(stderr, "no fuzz target %s\n", BLORINS_FUZZ_TARGET);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->entry({data, size});
  return 0;
}
