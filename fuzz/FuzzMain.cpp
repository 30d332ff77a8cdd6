// A libFuzzer program for the entry BLORINS_FUZZ_ENTRY.
#include <cstddef>
#include <cstdint>

#include "fuzz/entries/FuzzTargets.h"

extern "C" void blorins_register_linked_types();

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  blorins_register_linked_types();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  blorins::fuzz::BLORINS_FUZZ_ENTRY({data, size});
  return 0;
}
