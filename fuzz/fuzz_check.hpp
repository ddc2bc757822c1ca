#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A broken property stops the fuzzer with the input that broke it.
#define FUZZ_CHECK(condition, detail)                                                              \
  do {                                                                                             \
    if (!(condition)) {                                                                            \
      std::fprintf(stderr, "property failed: %s (%s)\n", #condition, std::string(detail).c_str()); \
      std::abort();                                                                                \
    }                                                                                              \
  } while (false)
