// fuzz_permo.cpp - libFuzzer target: arbitrary bytes become the poem and the
// form (see fuzz_checks.h for the split), the program runs on them in memory,
// and any broken check aborts.
#include <cstdio>
#include <cstdlib>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const char* failure = permo::fuzzing::checkInputs(permo::fuzzing::splitInput(data, size))) {
    std::fprintf(stderr, "permo check failed: %s\n", failure);
    std::abort();
  }
  return 0;
}
