#pragma once

#include <cstdlib>

// An invariant of a fuzz target: when it does not hold, the run stops and libFuzzer keeps the input.
inline void check(bool condition) {
    if (!condition)
        std::abort();
}
